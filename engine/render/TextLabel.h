#pragma once
// A text in the world: UTF-8 with '\n' line breaks, drawn in one font. Sizes:
//   em (world units, before the object's scale) = characterSize x fontSize / 10
// so characterSize 1 at the default fontSize 10 gives letters one unit high per em. Lines are
// lineSpacing x the font's line height apart. The anchor says which point of the text block
// sits on the object's position; alignment places the lines within the block.
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"

namespace engine {

class TextLabel : public Drawable {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  enum class Alignment { Left, Center, Right };
  // Font used when none is set: it covers Latin, Cyrillic and Han.
  static constexpr const char* kDefaultFont = "Fonts/WqyMicroHei";

  struct Line {
    std::string text;
    float left = 0;   // local x of the line's left end
    float top = 0;    // local y of the line's top
    float width = 0;  // local units
  };
  struct Layout {
    Rect block{0, 0, 0, 0};  // the text block in local units
    float em = 0;           // em size in local units
    float lineAdvance = 0;  // from one line's top to the next, local units
    std::vector<Line> lines;
  };

  static void Describe(FieldBuilder<TextLabel>& f);
  TextLabel() : Drawable(Kind::Text) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // The font set, else the default font (none when neither loads).
  const Font* GetFont() const;
  void SetFont(std::shared_ptr<const Font> font) { _font = std::move(font); }
  // The font set on the label; none when it draws with the default font.
  const std::shared_ptr<const Font>& FontResource() const { return _font; }
  float CharacterSize() const { return _characterSize; }
  void SetCharacterSize(float size) { _characterSize = size; }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
  Anchor GetAnchor() const { return _anchor; }
  void SetAnchor(Anchor anchor) { _anchor = anchor; }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment alignment) { _alignment = alignment; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  // Lines and block of the current text, measured with the font; recomputed after a change.
  const Layout& GetLayout() const;
  // Width and height of the text block in world units before the object's scale.
  Vec2 MeasuredSize() const;
  Rect LocalRect() const override { return GetLayout().block; }

 private:
  struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    float em = 0, lineSpacing = 0;
    Anchor anchor = Anchor::UpperLeft;
    Alignment alignment = Alignment::Left;
  };
  std::string _text;
  std::shared_ptr<const Font> _font;
  float _characterSize = 1;
  int _fontSize = 10;
  float _lineSpacing = 1;
  Anchor _anchor = Anchor::UpperLeft;
  Alignment _alignment = Alignment::Left;
  Color _color = Color::White();
  mutable LayoutKey _layoutKey;
  mutable Layout _layout;
  mutable bool _measured = false;
};

// A label with centred lines on a new child of parent at a local position, drawn at order in
// font (or the default one): the overlays' captions, countdowns and rows.
TextLabel* AddChildLabel(SceneObject& parent, const char* name, Vec3 at, const std::string& text, float size,
                         TextLabel::Anchor anchor, Color color, int order, std::shared_ptr<const Font> font);

}  // namespace engine

BT_ENUM_NAMES(engine::TextLabel::Anchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
BT_ENUM_NAMES(engine::TextLabel::Alignment, "Left", "Center", "Right");
