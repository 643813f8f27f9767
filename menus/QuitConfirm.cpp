/*
 * Builds the quit question as an overlay entirely in code and waits for one answer. Open creates
 * the dimming sheet, the band and two lines of text, then attaches this component, whose OnFrame
 * reads the input. Pressing back again requests the quit; confirm keys or a pointer press close
 * the overlay. The overlay's name links Open with Shown, which searches the world for it.
 */
#include "menus/QuitConfirm.h"

#include "engine/Input.h"
#include "engine/Overlay.h"
#include "engine/QuitRequest.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "language/Texts.h"

namespace Orvane::UI::Menu {
namespace {
using engine::Input;
using engine::Key;
using engine::PadButton;
using Orvane::Language::Texts;

constexpr const char* kName = "QuitConfirm";
constexpr const char* kFont = "Fonts/DejaVuSans-Bold";
constexpr const char* kBacking = "Sprites/Shapes/Square";
// The layers are stacked around this number: the dimming sheet at 219, the band at 220 and the
// text at 221.
constexpr int kOrder = 220;

// A line of the text table in the label template its row is measured for (the overlay's view
// has the menus' size), or a plain label when the template is missing.
void AddText(engine::SceneObject& parent, const char* name, const char* labelTemplate, Texts::TEXTS text, float y,
             engine::Color color) {
  const auto tmpl = engine::Template::Load(std::string("Prefabs/Language/") + labelTemplate);
  engine::SceneObject* object = tmpl ? tmpl->Instantiate(&parent) : engine::CreateObject(name, &parent);
  object->SetName(name);
  object->SetLocalPosition({0, y, engine::Overlay::kDepth});
  auto* label = object->GetComponent<engine::TextLabel>();
  // Covers both the plain object and a template that carries no label of its own.
  if (!label) label = object->AddComponent<engine::TextLabel>();
  // The label's own font is offered first and kFont only when it has none; Texts::GetFont has the
  // last word, as the font depends on the text.
  label->SetFont(Texts::GetFont(text, label->FontResource() ? label->FontResource()
                                                             : engine::Resources::Load<engine::Font>(kFont)));
  label->SetLineSpacing(Texts::GetFontSpacing(text));
  label->SetCharacterSize(Texts::GetSize(text));
  label->SetColor(color);
  label->SetSortingOrder(kOrder + 1);
  label->SetText(Texts::Get(text));
}
}  // namespace

void QuitConfirm::Describe(engine::FieldBuilder<QuitConfirm>& f) { f.State("_state", &QuitConfirm::_state); }

QuitConfirm* QuitConfirm::Open() {
  engine::Overlay* overlay = engine::Overlay::Open(kName);
  // Without an overlay nothing is built and the caller gets null, so the result must be checked
  // before use.
  if (!overlay) return nullptr;
  engine::SceneObject& root = overlay->Object();
  // A dark band across the middle; the menu stays visible, dimmed, above and below it.
  engine::SceneObject* band = engine::CreateObject("Band", &root);
  band->SetLocalPosition({0, 0, engine::Overlay::kDepth});
  // Four half-widths are twice the full width of the view: a half-width of 5 gives a scale of 20.
  band->SetLocalScale({4 * overlay->HalfWidth(), 2.2f, 1});
  auto* back = band->AddComponent<engine::SpriteRenderer>();
  back->SetSprite(engine::Resources::Load<engine::Sprite>(kBacking));
  back->SetColor({0.08f, 0.1f, 0.16f, 0.94f});
  back->SetSortingOrder(kOrder);
  engine::SceneObject* dim = engine::CreateObject("Dim", &root);
  dim->SetLocalPosition({0, 0, engine::Overlay::kDepth + 1});
  dim->SetLocalScale({4 * overlay->HalfWidth(), 4 * engine::Overlay::kHalfHeight, 1});
  auto* shade = dim->AddComponent<engine::SpriteRenderer>();
  shade->SetSprite(engine::Resources::Load<engine::Sprite>(kBacking));
  shade->SetColor({0, 0, 0, 0.5f});
  shade->SetSortingOrder(kOrder - 1);
  AddText(root, "Question", "BannerLabel", Texts::TEXTS::QUIT_GAME, 0.35f, {1, 0.92f, 0.02f, 1});
  AddText(root, "Keys", "HintLabel", Texts::TEXTS::QUIT_KEYS, -0.5f, {1, 1, 1, 1});
  overlay->Adopt();
  return root.AddComponent<QuitConfirm>();
}

bool QuitConfirm::Shown() {
  const engine::World* world = engine::World::Current();
  const engine::SceneObject* object = world ? world->FindObject(kName) : nullptr;
  // An object already marked as destroyed can still be found by name, so it counts as not shown.
  return object && !object->IsDestroyed();
}

void QuitConfirm::OnFrame() {
  engine::Overlay* overlay = Object().GetComponent<engine::Overlay>();
  // Once an answer is given the state leaves ASKING, and later frames ignore further presses.
  // Input is also left alone until the overlay says it may be read.
  if (_state != STATE::ASKING || !overlay || !overlay->ReadsInput()) return;
  // Back is tested first, so it wins when a confirm key goes down in the same frame.
  if (engine::Overlay::BackPressed()) {
    _state = STATE::QUITTING;
    engine::RequestQuit();
    return;
  }
  // Return, Space, pad button A and a pointer press anywhere all mean staying in the game.
  const bool stay = Input::Unfiltered::KeyPressed(Key::Return) || Input::Unfiltered::KeyPressed(Key::Space) ||
                    Input::Unfiltered::PadPressed(PadButton::A) || Input::Unfiltered::PointerDown();
  if (!stay) return;
  // Set before Close, so a further frame of this component cannot take a second answer.
  _state = STATE::STAYING;
  overlay->Close();
}

}  // namespace Orvane::UI::Menu
