#pragma once
// The options a desktop player expects, on a view of the main menu: full screen on or off,
// music and effects volume in steps, and the way to the language choice. Every change is kept
// in the settings store at once; the labels show what is stored.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "language/MultiLanguageText.h"
#include "ui/Touch.h"

class OptionsMenu : public engine::Component {
 public:
  static constexpr float kVolumeStep = 0.1f;

  static void Describe(engine::FieldBuilder<OptionsMenu>& f);
  // "80%" for 0.8: the volume as the labels show it.
  static std::string PercentText(float volume);
  // One step up or down, kept on the 0.1 grid and within 0..1.
  static float Step(float volume, int direction);

  void Refresh();

  engine::Event<int> OnBack;      // back button
  engine::Event<int> OnLanguage;  // language button

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Subscribe(engine::Ref<Orvane::UI::Touch>& button, std::function<void(int)> handler);
  static void SetText(engine::Ref<engine::TextLabel>& label, const std::string& text);

  engine::Ref<Orvane::UI::Touch> _fullscreenButton, _musicDownButton, _musicUpButton, _effectsDownButton,
      _effectsUpButton, _languageButton, _backButton;
  // The full-screen button's ON or OFF, in the language in effect.
  engine::Ref<Orvane::Language::MultiLanguageText> _fullscreenValue;
  engine::Ref<engine::TextLabel> _musicValue, _effectsValue;
  std::vector<std::function<void()>> _unsubscribe;
  // Requests from the buttons, acted on in the next update.
  bool _toggleFullscreen = false;
  int _musicStep = 0, _effectsStep = 0;
  // What the labels show (seen in the dump).
  bool _fullscreen = false;
  float _musicVolume = 1, _effectsVolume = 1;
};
