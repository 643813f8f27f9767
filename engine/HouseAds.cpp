/*
 * Shows the game's own ads as full-view cards and reports to the caller how each one ended. Show
 * picks the next ad in turn, builds its card on an overlay and hands the completion to a
 * HouseAdCard, which counts down frame by frame until it finishes, is skipped or is destroyed.
 * Results go out through ServiceCompletions rather than by a direct call. For the rewarded
 * placement, finished views are counted per day in the settings store, and that count decides
 * whether another may be shown.
 */
#include "engine/HouseAds.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Overlay.h"
#include "engine/Resources.h"
#include "engine/ServiceCompletions.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// The card stacks upward from here: backing at 200, picture at 201, labels at 202.
constexpr int kOrder = 200;  // above every screen of the game

Camera* FirstCamera(World& world) {
  for (SceneObject* root : world.Roots())
    if (!root->IsDestroyed())
      if (Camera* camera = root->GetComponentInChildren<Camera>()) return camera;
  return nullptr;
}

TextLabel* AddLabel(SceneObject& parent, const char* name, Vec3 at, const std::string& text, float size,
                    const std::string& font, Color color, TextLabel::Anchor anchor) {
  return AddChildLabel(parent, name, at, text, size, anchor, color, kOrder + 2,
                       font.empty() ? nullptr : Resources::Load<Font>(font));
}

// Whole days since the clock's epoch, so the day turns at midnight UTC and not at local midnight:
// hour 47 is still day 1, hour 48 is day 2.
int Today() {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<hours>(Time::UtcNow().time_since_epoch()).count() / 24);
}

// Rewarded videos finished today, as the settings store counts them.
int FinishedToday() {
  // A count stored under another day reads as 0, so nothing has to reset it when the day changes.
  return Settings::GetInt(HouseAdsClient::kRewardedDayKey, -1) == Today()
             ? Settings::GetInt(HouseAdsClient::kRewardedCountKey, 0)
             : 0;
}

void CountFinished() {
  // Read before the day key is written. With 3 stored for yesterday this gives 0 + 1 = 1; once the
  // key said today, the old 3 would pass for today's and give 4.
  const int count = FinishedToday() + 1;
  Settings::SetInt(HouseAdsClient::kRewardedDayKey, Today());
  Settings::SetInt(HouseAdsClient::kRewardedCountKey, count);
  Settings::Flush();
}

}  // namespace

bool HouseAdsClient::CappedToday() const {
  // A negative limit means no cap, and 0 blocks every rewarded view.
  return _settings.rewardedPerDay >= 0 && FinishedToday() >= _settings.rewardedPerDay;
}

bool HouseAdsClient::IsReady(const std::string& placement) const {
  World* world = World::Current();
  if (!world || !FirstCamera(*world)) return false;
  if (placement == _settings.rewardedPlacement && CappedToday()) return false;
  for (const HouseAd& ad : _settings.ads)
    if (Resources::Load<Sprite>(ad.picture)) return true;
  return false;
}

void HouseAdsClient::Show(const std::string& placement, Completion onResult) {
  // Captures by reference, so it sends whatever onResult holds when it is called, including the
  // counting wrapper below. It moves the completion out, so Show must return straight after.
  auto fail = [&] {
    ServiceCompletions::Post([onResult = std::move(onResult)] {
      if (onResult) onResult(AdResult::Failed);
    });
  };
  World* world = World::Current();
  if (!world || !FirstCamera(*world) || _settings.ads.empty()) return fail();
  if (placement == _settings.rewardedPlacement) {
    if (CappedToday()) return fail();
    // Counts only a finished view, and does so before the caller hears of it, so a caller that
    // asks IsReady from its completion already sees the new total.
    onResult = [inner = std::move(onResult)](AdResult result) {
      if (result == AdResult::Finished) CountFinished();
      if (inner) inner(result);
    };
  }
  // The turn is used up even if the picture then fails to load, so the next call moves on to the
  // following ad.
  const std::size_t index = _next++ % _settings.ads.size();
  const HouseAd& ad = _settings.ads[index];
  const HouseAdWords words = _settings.words ? _settings.words() : HouseAdWords{};
  // Captions are matched to ads by position; a missing or empty one falls back to the ad's own.
  const std::string caption = index < words.captions.size() && !words.captions[index].empty() ? words.captions[index] : ad.caption;
  const std::string font = words.font.empty() ? _settings.font : words.font;
  auto picture = Resources::Load<Sprite>(ad.picture);
  if (!picture) return fail();

  // The card fills the view of an overlay of its own, above every screen of the scene.
  Overlay* overlay = Overlay::Open("HouseAd");
  if (!overlay) return fail();
  SceneObject* card = &overlay->Object();
  const float depth = Overlay::kDepth;
  const float halfH = Overlay::kHalfHeight, halfW = overlay->HalfWidth();
  SceneObject* backing = CreateObject("Backing", card);
  backing->SetLocalPosition({0, 0, depth});
  backing->SetLocalScale({4 * halfW, 4 * halfH, 1});
  auto* back = backing->AddComponent<SpriteRenderer>();
  if (!_settings.backing.empty()) back->SetSprite(Resources::Load<Sprite>(_settings.backing));
  back->SetColor({0.08f, 0.1f, 0.16f, 0.96f});
  back->SetSortingOrder(kOrder);
  SceneObject* art = CreateObject("Picture", card);
  art->SetLocalPosition({0, 0.12f * halfH, depth});
  // Scales the picture so that its half height is 0.55 of the view's. At 400 pixels and 100 pixels
  // per unit its half height is 2, giving a scale of 0.275 * halfH. The floor of 0.01 prevents a
  // division by zero.
  const float artScale = 0.55f * halfH / std::max(0.01f, picture->PixelHeight() / picture->PixelsPerUnit() / 2);
  art->SetLocalScale({artScale, artScale, 1});
  auto* artRenderer = art->AddComponent<SpriteRenderer>();
  artRenderer->SetSprite(picture);
  artRenderer->SetSortingOrder(kOrder + 1);
  const Color white{1, 1, 1, 1};
  AddLabel(*card, "Caption", {0, -0.7f * halfH, depth}, caption, 0.45f, font, {1, 0.92f, 0.02f, 1},
           TextLabel::Anchor::MiddleCenter);
  TextLabel* countdown = AddLabel(*card, "Countdown", {-halfW + 0.6f, halfH - 0.4f, depth}, "", 0.35f, font, white,
                                  TextLabel::Anchor::UpperLeft);
  TextLabel* skip = AddLabel(*card, "Skip", {halfW - 0.5f, -halfH + 0.5f, depth},
                             words.skip.empty() ? "Skip >" : words.skip, 0.4f, font, white, TextLabel::Anchor::LowerRight);
  // Hidden until OnFrame finds the skip time reached.
  skip->Object().SetActive(false);
  overlay->Adopt();
  auto* component = card->AddComponent<HouseAdCard>();
  component->Begin(placement, _settings.seconds, _settings.skippableAfter, std::move(onResult), countdown,
                   &skip->Object(), words.countdown.empty() ? "Ad ends in %d" : words.countdown);
}

void HouseAdCard::Describe(FieldBuilder<HouseAdCard>& f) {
  f.Field("_placement", &HouseAdCard::_placement)
      .Field("_timeToFinish", &HouseAdCard::_timeToFinish)
      .Field("_timeToSkippable", &HouseAdCard::_timeToSkippable)
      .Field("_state", &HouseAdCard::_state);
}

// Turns the two durations into absolute times on the unscaled clock, which OnFrame compares with
// the current time.
void HouseAdCard::Begin(std::string placement, float seconds, float skippableAfter, AdsClient::Completion onResult,
                        Ref<TextLabel> countdown, Ref<SceneObject> skipButton, std::string countdownText) {
  _placement = std::move(placement);
  _countdownText = std::move(countdownText);
  const float now = Time::UnscaledTime();
  _timeToFinish = now + seconds;
  _timeToSkippable = now + skippableAfter;
  _onResult = std::move(onResult);
  _countdown = countdown;
  _skipButton = skipButton;
}

void HouseAdCard::OnFrame() {
  if (_state != STATE::PLAYING) return;
  const float now = Time::UnscaledTime();
  if (TextLabel* label = _countdown.Get()) {
    // Rounded up, so 4.2 seconds left shows as 5, and 0 appears only once the time is over.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, _timeToFinish - now))));
    std::string text = _countdownText;
    const std::size_t at = text.find("%d");
    // The number is put in by plain text replacement, so wording without "%d" still works and gets
    // the number at its end.
    if (at == std::string::npos)
      text += " " + seconds;
    else
      text.replace(at, 2, seconds);
    label->SetText(text);
  }
  const bool skippable = now >= _timeToSkippable;
  if (SceneObject* skip = _skipButton.Get()) skip->SetActive(skippable);
  // The card holds the input: it reads its own skip, and nothing beneath it sees one.
  const Vec2 pointer = Input::Unfiltered::PointerPosition();
  const bool skipPressed =
      Overlay::BackPressed() || (Input::Unfiltered::PointerDown() && pointer.x > 0.75f && pointer.y < 0.25f);
  // Finishing is tested first, so a skip pressed on the last frame still counts as Finished. A
  // press before the skip time is dropped, not remembered.
  if (now >= _timeToFinish)
    Answer(AdResult::Finished);
  else if (skippable && skipPressed)
    Answer(AdResult::Skipped);
}

void HouseAdCard::OnDestroyed() {
  // A card removed while still playing answers Failed, so its caller is not left waiting.
  if (_state == STATE::PLAYING) Answer(AdResult::Failed);
}

void HouseAdCard::Answer(AdResult result) {
  // Set before the overlay is closed, because the card's destruction leads to OnDestroyed, which
  // would otherwise answer a second time.
  _state = STATE::ANSWERED;
  ServiceCompletions::Post([onResult = std::move(_onResult), result] {
    if (onResult) onResult(result);
  });
  _onResult = nullptr;
  if (Overlay* overlay = Object().GetComponent<Overlay>())
    overlay->Close();
  else if (!Object().IsDestroyed())
    Destroy(&Object());
}

}  // namespace engine
