/*
 * Shows one promotion at a time and replaces it when its duration is up. RefreshItem takes an item
 * from the service and starts a change, which closes the curtain, swaps the pictures and opens it
 * again, then starts the wait that leads to the next refresh. Start, change, slide and wait each
 * keep their own state, which OnFrame advances by polling the service or the unscaled clock.
 * _transition blocks a refresh while a change runs.
 */
#include "services/CrossPromoUi.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Tamberlyn {
namespace {

float Now() { return engine::Time::UnscaledTime(); }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

CrossPromoService* FindService() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (engine::SceneObject* root : world->Roots())
    if (auto* service = root->GetComponentInChildren<CrossPromoService>()) return service;
  return nullptr;
}

}  // namespace

void CrossPromoUi::Describe(engine::FieldBuilder<CrossPromoUi>& f) {
  f.Field("hideWhileLoading", &CrossPromoUi::hideWhileLoading)
      .Field("transitionFade", &CrossPromoUi::transitionFade)
      .Field("transitionColor", &CrossPromoUi::transitionColor)
      .Field("rootUnit", &CrossPromoUi::rootUnit)
      .Field("rootAdLabel", &CrossPromoUi::rootAdLabel)
      .Field("rootLoading", &CrossPromoUi::rootLoading)
      .Field("imgBack", &CrossPromoUi::imgBack)
      .Field("imgFront", &CrossPromoUi::imgFront)
      .Field("imgOverlay", &CrossPromoUi::imgOverlay)
      .Field("imgFadeTransition", &CrossPromoUi::imgFadeTransition)
      .Field("button", &CrossPromoUi::button)
      .State("_itemApp", &CrossPromoUi::_itemApp)
      .State("_transition", &CrossPromoUi::_transition)
      .State("_scale", &CrossPromoUi::_scale)
      .State("_start", &CrossPromoUi::_start)
      .State("_change", &CrossPromoUi::_change)
      .State("_sliding", &CrossPromoUi::_sliding)
      .State("_waiting", &CrossPromoUi::_waiting);
}

void CrossPromoUi::OnCreate() {
  if (!button) button = engine::Ref<Orvane::UI::Touch>(Object().GetComponent<Orvane::UI::Touch>());
  // The handler holds a bare this, so OnDestroyed has to unsubscribe it.
  if (Orvane::UI::Touch* touch = button.Get()) _click = touch->OnUp.Subscribe([this](int) { OnClick(); });
}

void CrossPromoUi::OnDestroyed() {
  if (Orvane::UI::Touch* touch = button.Get()) touch->OnUp.Unsubscribe(_click);
}

// The start routine: find the client, show its ready item, or wait for the first one to load.
void CrossPromoUi::OnFirstFrame() {
  _service = engine::Ref<CrossPromoService>(FindService());
  if (engine::SpriteRenderer* curtain = imgFadeTransition.Get()) curtain->SetColor(transitionColor);
  _rtme = engine::Ref<engine::BoxVolume>(Object().GetComponent<engine::BoxVolume>());
  _started = true;
  if (_service && !_service->IsConfigured()) {
    // No promotion service set up: the panel stays out of sight and the client stays idle.
    Show(rootUnit, false);
    Show(rootLoading, false);
    return;
  }
  // Matters even when no item is ready: the call makes the service start preparing one, which the
  // loading check below then waits for.
  if (RefreshItem()) {
    Show(rootLoading, false);
    return;
  }
  onLoading.Raise();
  if (hideWhileLoading) Show(rootUnit, false);
  Show(rootLoading, true);
  _start = START::WAITING_FOR_LOAD;
  // With nothing under way no item will arrive, so the start ends now instead of waiting.
  if (!_service || !_service->IsLoading()) FinishStart();
}

void CrossPromoUi::FinishStart() {
  _start = START::DONE;
  Show(rootLoading, false);
  // Loading has ended either way, and a ready item tells success from failure. After a failure
  // rootUnit stays hidden if hideWhileLoading hid it.
  if (_service && _service->IsPromoReady()) {
    onLoadingComplete.Raise();
    RefreshItem();
    if (hideWhileLoading) Show(rootUnit, true);
  } else {
    onLoadingFailed.Raise();
  }
}

void CrossPromoUi::OnEnabled() {
  // Before the first frame the service has not been looked up yet; OnFirstFrame does the first
  // refresh itself.
  if (!_started || !_service) return;
  // OnDisabled may have cut a change short with _transition still set, and RefreshItem would then
  // refuse.
  _transition = false;
  RefreshItem();
}

// Routines end with the panel, as they would with its object.
void CrossPromoUi::OnDisabled() {
  _start = START::DONE;
  _change = CHANGE::IDLE;
  _sliding = false;
  _waiting = false;
}

void CrossPromoUi::OnFrame() {
  // Set before StepSlide, which multiplies its distance by it. A panel twice BASE_WIDTH wide gives
  // 2, and one without a box gives 1.
  _scale = PanelWidth() / BASE_WIDTH;
  const engine::Vec3 scale{_scale, _scale, _scale};
  for (const auto* img : {&imgBack, &imgFront, &imgOverlay})
    if (engine::SpriteRenderer* r = img->Get()) r->Object().SetLocalScale(scale);
  if (_start == START::WAITING_FOR_LOAD && (!_service || !_service->IsLoading())) FinishStart();
  StepChange();
  StepSlide();
  if (_waiting && Now() - _waitFrom >= Duration()) {
    _waiting = false;
    RefreshItem();
  }
}

float CrossPromoUi::PanelWidth() const {
  const engine::BoxVolume* box = _rtme.Get();
  return box ? box->Size().x : BASE_WIDTH;
}

float CrossPromoUi::Duration() const { return _item ? static_cast<float>(_item->duration) : 0.f; }

bool CrossPromoUi::RefreshItem() {
  if (_transition) return false;
  if (!_service) {
    engine::Log(NO_CLIENT_ERROR);
    return false;
  }
  const bool hadItem = _item != nullptr;
  _item = _service->DisplayCachedPromo();
  _itemApp = _item ? _item->tmAppid : std::string();
  if (!_item) return false;
  // Stops the old item's slide and wait, since Duration already answers for the new one.
  _sliding = false;
  _waiting = false;
  StartChange(hadItem);
  return true;
}

void CrossPromoUi::OnClick() {
  if (_item && _service) _service->ClickPromo(*_item);
}

void CrossPromoUi::SetImage(engine::SpriteRenderer* img, std::shared_ptr<const engine::Picture> texture,
                            engine::Vec2 pivot) {
  if (!img) return;
  img->Object().SetActive(texture != nullptr);
  if (!texture) return;
  const engine::Sprite* current = img->GetSprite();
  if (current && current->GetPicture() == texture) return;
  // A sprite carries its pivot, so the same picture used with another pivot needs a sprite of its
  // own.
  for (const auto& sprite : _sprites)
    if (sprite->GetPicture() == texture && sprite->Pivot() == pivot) return img->SetSprite(sprite);
  // Read before texture is moved from below. Scale 2 gives 0.5 pixels per unit, so a pixel covers
  // 2 units; a scale under 1 counts as 1.
  const float pixelsPerUnit = 1 / std::max(texture->scale, 1.0f);
  auto sprite = engine::Sprite::FromPicture(std::move(texture), pixelsPerUnit, pivot);
  if (!sprite) return;
  _sprites.insert(_sprites.begin(), sprite);
  // New sprites go in at the front, so the oldest made is dropped; reuse does not move a sprite
  // forward.
  if (_sprites.size() > CrossPromoService::KEPT_PICTURES) _sprites.pop_back();
  img->SetSprite(std::move(sprite));
}

// The change routine: fade to the curtain (not for the first item), swap, fade back in.
void CrossPromoUi::StartChange(bool fadeOut) {
  // Held until the change has ended; a refresh before then returns false.
  _transition = true;
  if (fadeOut) {
    onTransition.Raise();
    if (transitionFade && imgFadeTransition) {
      imgFadeTransition->Object().SetActive(true);
      SetCurtain(0);
      _change = CHANGE::FADING_OUT;
      _changeFrom = Now();
      return;
    }
  }
  ShowItem();
  EndChange();
}

void CrossPromoUi::StepChange() {
  if (_change == CHANGE::IDLE) return;
  // Fraction of the current fade, 0 at its start. From 1 on the fade is complete, however late the
  // frame comes.
  const float t = (Now() - _changeFrom) / FADE_SECONDS;
  if (_change == CHANGE::FADING_OUT) {
    if (t < 1) {
      SetCurtain(t);
      return;
    }
    SetCurtain(1);
    // The swap happens under a fully opaque curtain, and EndChange restarts the clock for the way
    // back.
    ShowItem();
    EndChange();
    return;
  }
  if (t < 1) {
    SetCurtain(1 - t);
    return;
  }
  SetCurtain(0);
  _change = CHANGE::IDLE;
  // The wait starts after the fade but the slide started at the swap, so the front picture comes
  // to rest before the next refresh.
  StartRefreshWait();
  _transition = false;
}

// Reads _item unchecked: RefreshItem starts a change only with an item, and _transition keeps that
// item in place until the swap.
void CrossPromoUi::ShowItem() {
  SetImage(imgBack.Get(), _item->imageTexture);
  SetImage(imgFront.Get(), _item->imageEffectTexture, {0, 0.5f});
  SetImage(imgOverlay.Get(), _item->imageOverlayTexture);
  Show(rootAdLabel, _item->adLabel);
  StartSlide();
  onDisplayAd.Raise();
}

// After the swap: at once without a fade, otherwise the curtain lifts over the new item.
void CrossPromoUi::EndChange() {
  if (!transitionFade || !imgFadeTransition) {
    if (imgFadeTransition) imgFadeTransition->Object().SetActive(false);
    _change = CHANGE::IDLE;
    StartRefreshWait();
    _transition = false;
    return;
  }
  imgFadeTransition->Object().SetActive(true);
  SetCurtain(1);
  _change = CHANGE::FADING_IN;
  _changeFrom = Now();
}

// Takes only the colour from transitionColor; its own alpha is not used here.
void CrossPromoUi::SetCurtain(float opacity) {
  if (engine::SpriteRenderer* curtain = imgFadeTransition.Get())
    curtain->SetColor({transitionColor.r, transitionColor.g, transitionColor.b, std::clamp(opacity, 0.f, 1.f)});
}

// The slide routine: the front picture travels from the panel's left over the item's duration.
void CrossPromoUi::StartSlide() {
  engine::SpriteRenderer* front = imgFront.Get();
  if (front) {
    const engine::Vec3 p = front->Object().LocalPosition();
    front->Object().SetLocalPosition({0, 0, p.z});
  }
  // Without a front picture there is nothing to move, and StepSlide stays idle.
  _sliding = front && _item && _item->imageEffectTexture;
  _slideFrom = Now();
}

void CrossPromoUi::StepSlide() {
  if (!_sliding) return;
  engine::SpriteRenderer* front = imgFront.Get();
  if (!front) {
    _sliding = false;
    return;
  }
  const float duration = Duration();
  // After 2 of 8 seconds a quarter of the distance is covered. A duration of 0 goes straight to
  // the end and avoids the division.
  const float t = duration > 0 ? std::min((Now() - _slideFrom) / duration, 1.f) : 1.f;
  if (t >= 1) _sliding = false;
  const engine::Vec3 p = front->Object().LocalPosition();
  front->Object().SetLocalPosition({t * SLIDE_DISTANCE * _scale, 0, p.z});
}

void CrossPromoUi::StartRefreshWait() {
  _waiting = true;
  _waitFrom = Now();
}

}  // namespace Tamberlyn
