#pragma once
// The desktop ads provider: "house ads" of the game's own art. Showing a placement opens a
// full-screen card as an overlay, above every screen of the scene and holding the input: a
// picture, a caption, a countdown and, after a moment, a skip button (the lower-right corner of
// the screen, Escape or the gamepad's B). The countdown's
// end answers Finished, a skip Skipped, a card that cannot be shown or is removed with its
// scene before the end Failed. The answer arrives between frames.
#include <functional>
#include <string>
#include <vector>

#include "engine/AdsClient.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

namespace engine {

struct HouseAd {
  std::string picture;  // sprite resource
  std::string caption;
};

// The words of a card in the language in effect, asked for each time a card opens; an empty one
// keeps the English of the settings. "%d" in the countdown stands for the seconds left.
struct HouseAdWords {
  std::vector<std::string> captions;  // by ad, as the settings list them
  std::string countdown = "Ad ends in %d";
  std::string skip = "Skip >";
  std::string font;  // font resource that has the language's letters
};

struct HouseAdsSettings {
  std::vector<HouseAd> ads;
  std::function<HouseAdWords()> words;  // may be empty
  std::string font;           // font resource of the texts
  std::string backing;        // sprite resource stretched over the screen, tinted dark
  float seconds = 5;          // length of an ad
  float skippableAfter = 2;   // seconds before the skip button shows
};

class HouseAdsClient : public AdsClient {
 public:
  explicit HouseAdsClient(HouseAdsSettings settings) : _settings(std::move(settings)) {}
  // Ready while a scene with a camera runs and there is an ad whose picture loads.
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, Completion onResult) override;

 private:
  HouseAdsSettings _settings;
  std::size_t _next = 0;  // ads are shown in turn
};

// The card on screen; it answers once and removes itself.
class HouseAdCard : public Component {
 public:
  enum class STATE { PLAYING = 0, ANSWERED = 1 };

  static void Describe(FieldBuilder<HouseAdCard>& f);

  void Begin(std::string placement, float seconds, float skippableAfter, AdsClient::Completion onResult,
             Ref<TextLabel> countdown, Ref<SceneObject> skipButton, std::string countdownText = "Ad ends in %d");
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Answer(AdResult result);

  std::string _placement;
  std::string _countdownText;  // "%d" stands for the seconds left
  float _timeToFinish = 0;  // unscaled time
  float _timeToSkippable = 0;
  STATE _state = STATE::PLAYING;
  AdsClient::Completion _onResult;
  Ref<TextLabel> _countdown;
  Ref<SceneObject> _skipButton;
};

}  // namespace engine

BT_ENUM_NAMES(engine::HouseAdCard::STATE, "PLAYING", "ANSWERED");
