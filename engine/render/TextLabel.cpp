/*
 * Turns a label's text into positioned lines and a surrounding block in local units, with y
 * pointing up. Setters only store values; GetLayout compares them with the key of the last
 * measurement and measures again on a mismatch, so size and bounds queries between changes share
 * one result.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void TextLabel::Describe(FieldBuilder<TextLabel>& f) {
  f.Field("text", &TextLabel::_text)  // '\n' breaks lines
      .Field("font", &TextLabel::_font)
      .Field("characterSize", &TextLabel::_characterSize)  // em = characterSize x fontSize / 10 world units
      .Range(0, 1000)
      .Field("fontSize", &TextLabel::_fontSize)  // points the glyphs are made at
      .Range(1, 500)
      .Field("lineSpacing", &TextLabel::_lineSpacing)  // multiple of the font's line height
      .Field("anchor", &TextLabel::_anchor)
      .Field("alignment", &TextLabel::_alignment)
      .Field("color", &TextLabel::_color);
}

const Font* TextLabel::GetFont() const {
  if (_font) return _font.get();
  return Resources::Load<Font>(kDefaultFont).get();
}

// Every input that affects measuring must be in the key, or stale lines come back; colour is
// absent because it moves nothing. The returned reference is to the label's own cache, which the
// next measurement overwrites.
const TextLabel::Layout& TextLabel::GetLayout() const {
  const Font* font = GetFont();
  const float em = _characterSize * static_cast<float>(_fontSize) / 10.0f;
  const LayoutKey& k = _layoutKey;
  if (_measured && k.text == _text && k.font == font && k.em == em && k.lineSpacing == _lineSpacing &&
      k.anchor == _anchor && k.alignment == _alignment)
    return _layout;
  _layoutKey = {_text, font, em, _lineSpacing, _anchor, _alignment};
  _measured = true;
  Layout& l = _layout;
  l = Layout{};
  // This empty, zero-sized result is cached like any other.
  if (!font || _text.empty()) return l;
  l.em = _layoutKey.em;
  l.lineAdvance = font->LineSkip() * l.em * _lineSpacing;

  float width = 0;
  // A trailing break still yields a line: "a\n" gives "a" and an empty one. So there is at least
  // one line, and size() - 1 below cannot wrap.
  for (std::size_t start = 0;;) {
    const std::size_t end = _text.find('\n', start);
    Line line;
    line.text = _text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    line.width = font->LineWidth(line.text) * l.em;
    width = std::max(width, line.width);
    l.lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const float height = font->Height() * l.em + static_cast<float>(l.lines.size() - 1) * l.lineAdvance;
  // Relies on Anchor listing three columns per row: MiddleRight is 5, so column 2, row 1, giving
  // left = -width and top = height / 2.
  const int column = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
  const float left = -width * static_cast<float>(column) / 2, top = height * static_cast<float>(row) / 2;
  l.block = {left, top - height, width, height};
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    Line& line = l.lines[i];
    // With width 10 and a line of 6, slack is 4: the line shifts by 0, 2 or 4.
    const float slack = width - line.width;
    line.left = left + (_alignment == Alignment::Left ? 0 : _alignment == Alignment::Center ? slack / 2 : slack);
    line.top = top - static_cast<float>(i) * l.lineAdvance;
  }
  return l;
}

Vec2 TextLabel::MeasuredSize() const {
  const Rect& b = GetLayout().block;
  return {b.width, b.height};
}

// The font size stays at its default 10, so size is the em itself in local units.
TextLabel* AddChildLabel(SceneObject& parent, const char* name, Vec3 at, const std::string& text, float size,
                         TextLabel::Anchor anchor, Color color, int order, std::shared_ptr<const Font> font) {
  SceneObject* object = CreateObject(name, &parent);
  object->SetLocalPosition(at);
  auto* label = object->AddComponent<TextLabel>();
  label->SetText(text);
  label->SetCharacterSize(size);
  label->SetAnchor(anchor);
  label->SetAlignment(TextLabel::Alignment::Center);
  label->SetColor(color);
  label->SetSortingOrder(order);
  if (font) label->SetFont(std::move(font));
  return label;
}

}  // namespace engine
