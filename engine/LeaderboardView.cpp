#include "engine/LeaderboardView.h"

#include <algorithm>

#include "engine/Overlay.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {

// The board's measures in overlay units (the view is 2 x Overlay::kHalfHeight = 10 high), from
// the panel's top edge down. The panel grows with the rows; ten rows, the title above them and the
// hint below take about 8 units. The board is centred and scaled to the view.
constexpr float kMinPanelWidth = 6.8f;
constexpr float kPlateY = 0.05f, kPlateHeight = 1.05f, kMinPlateWidth = 3.8f;
constexpr float kFirstRowY = -1.05f, kRowPitch = 0.56f, kRowHeight = 0.5f;
constexpr std::size_t kEmptyRows = 3;  // the room an empty board keeps for its one line
constexpr float kCloseBelowRows = 0.85f, kPanelBelowClose = 0.55f;
constexpr float kRankRight = -1.9f;   // the ranks' dots line up on this x
constexpr float kScoreMargin = 0.7f;  // from the panel's right edge to the scores' right ends
constexpr float kTitleSize = 0.5f, kRowSize = 0.38f, kEmptySize = 0.42f, kCloseSize = 0.32f;
constexpr float kViewMargin = 0.94f;  // of the view's width and height the board may take

constexpr Color kDim{0.04f, 0.05f, 0.09f, 0.8f};
constexpr Color kPanelTint{0.16f, 0.2f, 0.3f, 1};
constexpr Color kStripe{1, 1, 1, 0.07f};
constexpr Color kInk{0.1f, 0.15f, 0.3f, 1};     // dark letters on the light plate
constexpr Color kCream{0.95f, 0.92f, 0.83f, 1};  // light letters on the dark panel
constexpr Color kGold{0.96f, 0.77f, 0.19f, 1};
constexpr Color kMuted{0.72f, 0.77f, 0.88f, 1};

enum Order { kBackingOrder = 205, kPanelOrder, kStripeOrder, kTextOrder = 210 };

// A sprite stretched to width x height centred on (x, y); none when the resource is empty or missing.
void AddSprite(SceneObject& parent, const char* name, const std::string& resource, float x, float y, float width,
               float height, Color color, int order) {
  if (resource.empty()) return;
  std::shared_ptr<const Sprite> sprite = Resources::Load<Sprite>(resource);
  if (!sprite) return;
  const Vec2 size = sprite->WorldSize();
  if (size.x <= 0 || size.y <= 0) return;
  SceneObject* object = CreateObject(name, &parent);
  object->SetLocalPosition({x, y, 0});
  object->SetLocalScale({width / size.x, height / size.y, 1});
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetColor(color);
  renderer->SetSortingOrder(order);
}

TextLabel* AddLabel(SceneObject& parent, const char* name, const std::string& text, float x, float y, float size,
                    TextLabel::Anchor anchor, Color color, const std::shared_ptr<const Font>& font) {
  return AddChildLabel(parent, name, {x, y, 0}, text, size, anchor, color, kTextOrder, font);
}

}  // namespace

void DrawLeaderboard(Overlay& overlay, const LeaderboardWords& words, const LeaderboardLook& look,
                     const std::vector<std::int64_t>& scores) {
  SceneObject& screen = overlay.Object();
  const std::shared_ptr<const Font> font = words.font.empty() ? nullptr : Resources::Load<Font>(words.font);

  // The screen beneath is dimmed, so the panel reads over any backdrop.
  SceneObject* backing = CreateObject("Backing", &screen);
  backing->SetLocalPosition({0, 0, Overlay::kDepth});
  backing->SetLocalScale({4 * overlay.HalfWidth(), 4 * Overlay::kHalfHeight, 1});
  auto* dim = backing->AddComponent<SpriteRenderer>();
  if (!look.backing.empty()) dim->SetSprite(Resources::Load<Sprite>(look.backing));
  dim->SetColor(kDim);
  dim->SetSortingOrder(kBackingOrder);

  SceneObject* board = CreateObject("Board", &screen);
  const float lastRowY = kFirstRowY - kRowPitch * static_cast<float>(std::max(scores.size(), kEmptyRows) - 1);
  const float closeY = lastRowY - kCloseBelowRows, panelBottom = closeY - kPanelBelowClose;

  const bool plated = !look.plate.empty();
  TextLabel* title = AddLabel(*board, "Title", words.title, 0, kPlateY, kTitleSize, TextLabel::Anchor::MiddleCenter,
                              plated ? kInk : kCream, font);
  TextLabel* close =
      AddLabel(*board, "Close", words.close, 0, closeY, kCloseSize, TextLabel::Anchor::MiddleCenter, kMuted, font);
  // A long title or hint (some languages' words are long) widens the panel rather than overflowing it.
  const float plateWidth = std::max(kMinPlateWidth, title->MeasuredSize().x + 1.0f);
  const float panelWidth = std::max({kMinPanelWidth, plateWidth + 1.6f, close->MeasuredSize().x + 0.8f});
  AddSprite(*board, "Panel", look.panel, 0, panelBottom / 2, panelWidth, -panelBottom, kPanelTint, kPanelOrder);
  AddSprite(*board, "TitlePlate", look.plate, 0, kPlateY, plateWidth, kPlateHeight, Color::White(), kStripeOrder);

  SceneObject* list = CreateObject("List", board);
  const float scoreRight = panelWidth / 2 - kScoreMargin;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    SceneObject* row = CreateObject("Row" + std::to_string(i + 1), list);
    row->SetLocalPosition({0, kFirstRowY - kRowPitch * static_cast<float>(i), 0});
    // Every other row lies on a faint band, so the eye follows a rank to its score.
    if (i % 2 == 0)
      AddSprite(*row, "Stripe", look.plate, 0, 0, panelWidth - 0.8f, kRowHeight, kStripe, kStripeOrder);
    const Color value = i == 0 ? kGold : kCream;
    AddLabel(*row, "Rank", std::to_string(i + 1) + ".", kRankRight, 0, kRowSize, TextLabel::Anchor::MiddleRight, kGold,
             font);
    AddLabel(*row, "Score", std::to_string(scores[i]), scoreRight, 0, kRowSize, TextLabel::Anchor::MiddleRight, value,
             font);
  }
  if (scores.empty())
    AddLabel(*board, "Empty", words.empty, 0, (kFirstRowY + lastRowY) / 2, kEmptySize, TextLabel::Anchor::MiddleCenter,
             kCream, font);

  // The board is centred in the view; a narrow view (a phone held upright) scales it down to fit.
  const float top = kPlateY + kPlateHeight / 2;
  const float fit = std::min({1.0f, kViewMargin * 2 * overlay.HalfWidth() / panelWidth,
                              kViewMargin * 2 * Overlay::kHalfHeight / (top - panelBottom)});
  board->SetLocalScale({fit, fit, 1});
  board->SetLocalPosition({0, -fit * (top + panelBottom) / 2, Overlay::kDepth});
}

}  // namespace engine
