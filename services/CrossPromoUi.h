#pragma once
// The on-screen panel of the promotion client: asks it for the ready item, shows the item's
// background, front and overlay pictures with a short fade through a curtain colour, slides the
// front picture across for the item's duration, shows the "ad" label when the item wants it,
// replaces the item when its duration is over and opens the item's link when its button is
// released. Every wait is in real time, so the panel keeps running while the game is paused.
//
// The panel's own object carries a box volume: its width (in the panel's local units) is the
// panel's width, and the pictures are laid out for a panel 300 units wide.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/volumes/BoxVolume.h"
#include "services/CrossPromoService.h"
#include "ui/Touch.h"

namespace Tamberlyn {

class CrossPromoUi : public engine::Component {
 public:
  static constexpr float BASE_WIDTH = 300;     // panel width the pictures are made for
  static constexpr float SLIDE_DISTANCE = 212;  // how far the front picture travels at that width
  static constexpr float FADE_SECONDS = 0.25f;  // each half of the curtain's fade
  static constexpr const char* NO_CLIENT_ERROR =
      "Tamberlyn component not found. Are you sure the component is added to the startup scene?";

  enum class START { DONE = 0, WAITING_FOR_LOAD = 1 };
  enum class CHANGE { IDLE = 0, FADING_OUT = 1, FADING_IN = 2 };

  static void Describe(engine::FieldBuilder<CrossPromoUi>& f);

  // Shows the next ready item; false while a change runs, without a client or without an item.
  bool Refresh() { return RefreshItem(); }
  bool RefreshItem();
  // The panel's button was released: the client reports the click and opens the item's link.
  void OnClick();
  // The image's object is active exactly when there is a picture; the image shows it, as large
  // as the picture was sent however far it was scaled down.
  void SetImage(engine::SpriteRenderer* img, std::shared_ptr<const engine::Picture> texture,
                engine::Vec2 pivot = {0.5f, 0.5f});

  const CrossPromoItem* Item() const { return _item.get(); }
  bool InTransition() const { return _transition; }
  float Scale() const { return _scale; }

  bool hideWhileLoading = true;
  bool transitionFade = true;
  engine::Color transitionColor = engine::Color::Black();
  engine::Event<> onLoading, onLoadingComplete, onLoadingFailed, onTransition, onDisplayAd;
  engine::Ref<engine::SceneObject> rootUnit;
  engine::Ref<engine::SceneObject> rootAdLabel;
  engine::Ref<engine::SceneObject> rootLoading;
  engine::Ref<engine::SpriteRenderer> imgBack, imgFront, imgOverlay;
  engine::Ref<engine::SpriteRenderer> imgFadeTransition;
  engine::Ref<Orvane::UI::Touch> button;

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  float PanelWidth() const;
  void FinishStart();
  void StartChange(bool fadeOut);
  void StepChange();
  void ShowItem();
  void EndChange();
  void StartSlide();
  void StepSlide();
  void StartRefreshWait();
  void SetCurtain(float opacity);
  float Duration() const;

  engine::Ref<CrossPromoService> _service;
  std::shared_ptr<const CrossPromoItem> _item;
  // Sprites of the pictures shown lately, so a picture shown again is not made into a texture again.
  std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
  std::string _itemApp;  // the app of the item on screen, for inspection
  bool _transition = false;
  engine::Ref<engine::BoxVolume> _rtme;
  float _scale = 1;
  bool _started = false;  // the start routine has found (or looked for) the client

  START _start = START::DONE;
  CHANGE _change = CHANGE::IDLE;
  float _changeFrom = 0;  // unscaled time the current fade half began
  bool _sliding = false;
  float _slideFrom = 0;
  bool _waiting = false;
  float _waitFrom = 0;
  engine::Event<int>::Token _click = 0;
};

}  // namespace Tamberlyn

BT_ENUM_NAMES(Tamberlyn::CrossPromoUi::START, "DONE", "WAITING_FOR_LOAD");
BT_ENUM_NAMES(Tamberlyn::CrossPromoUi::CHANGE, "IDLE", "FADING_OUT", "FADING_IN");
