/*
 * Turns button releases into changes of the window mode and the two volumes. Most handlers only
 * leave a request in a member; OnFrame applies it, asks the settings store to save and then
 * refreshes the labels. The language and back buttons bypass this and raise their events straight
 * from the release. Refresh reads the live values back from WindowOptions and SoundMix, so the
 * labels also follow changes made elsewhere.
 */
#include "menus/OptionsMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/SoundMix.h"
#include "engine/WindowOptions.h"

using engine::SoundMix;
using engine::WindowOptions;
using Orvane::Language::Texts;
using Orvane::UI::Touch;

void OptionsMenu::Describe(engine::FieldBuilder<OptionsMenu>& f) {
  f.Field("_fullscreenButton", &OptionsMenu::_fullscreenButton)
      .Field("_musicDownButton", &OptionsMenu::_musicDownButton)
      .Field("_musicUpButton", &OptionsMenu::_musicUpButton)
      .Field("_effectsDownButton", &OptionsMenu::_effectsDownButton)
      .Field("_effectsUpButton", &OptionsMenu::_effectsUpButton)
      .Field("_languageButton", &OptionsMenu::_languageButton)
      .Field("_backButton", &OptionsMenu::_backButton)
      .Field("_fullscreenValue", &OptionsMenu::_fullscreenValue)
      .Field("_musicValue", &OptionsMenu::_musicValue)
      .Field("_effectsValue", &OptionsMenu::_effectsValue)
      .State("_fullscreen", &OptionsMenu::_fullscreen)
      .State("_musicVolume", &OptionsMenu::_musicVolume)
      .State("_effectsVolume", &OptionsMenu::_effectsVolume);
}

std::string OptionsMenu::PercentText(float volume) {
  // Rounds instead of cutting off: 0.126 gives 12.6 and shows as 13%. Out-of-range volumes are
  // clamped first, so 1.3 shows as 100%.
  return std::to_string(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100))) + "%";
}

float OptionsMenu::Step(float volume, int direction) {
  // Counting in whole tenths keeps rounding errors from building up over many steps and pulls odd
  // values onto the grid: 0.84 becomes 8, so one step up gives 0.9 and one down 0.7. At 1.0 a step
  // up makes 11 tenths, which the clamp below brings back to 1.0.
  const long tenths = std::lround(std::clamp(volume, 0.0f, 1.0f) / kVolumeStep) + direction;
  return std::clamp(static_cast<float>(tenths) * kVolumeStep, 0.0f, 1.0f);
}

void OptionsMenu::Subscribe(engine::Ref<Touch>& ref, std::function<void(int)> handler) {
  Touch* button = ref.Get();
  // A button that is not set is skipped, so a layout may leave some out.
  if (!button) return;
  const auto token = button->OnUp.Subscribe(std::move(handler));
  // The stored undo looks the button up again when it runs, since the button may be gone before
  // this menu.
  engine::Ref<Touch> owner(button);
  _unsubscribe.push_back([owner, token] {
    if (Touch* b = owner.Get()) b->OnUp.Unsubscribe(token);
  });
}

void OptionsMenu::OnCreate() {
  engine::Ref<OptionsMenu> self(this);
  // Wraps an action so that it runs only while the menu still exists; the action gets the menu and
  // the button's id.
  auto act = [self](auto what) {
    return [self, what](int id) {
      if (OptionsMenu* menu = self.Get()) what(*menu, id);
    };
  };
  Subscribe(_fullscreenButton, act([](OptionsMenu& m, int) { m._toggleFullscreen = true; }));
  // Presses between two frames add up, so one down and one up cancel out and nothing is changed or
  // saved.
  Subscribe(_musicDownButton, act([](OptionsMenu& m, int) { --m._musicStep; }));
  Subscribe(_musicUpButton, act([](OptionsMenu& m, int) { ++m._musicStep; }));
  Subscribe(_effectsDownButton, act([](OptionsMenu& m, int) { --m._effectsStep; }));
  Subscribe(_effectsUpButton, act([](OptionsMenu& m, int) { ++m._effectsStep; }));
  Subscribe(_languageButton, act([](OptionsMenu& m, int id) { m.OnLanguage.Raise(id); }));
  Subscribe(_backButton, act([](OptionsMenu& m, int id) { m.OnBack.Raise(id); }));
  Refresh();
}

void OptionsMenu::OnDestroyed() {
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
  _unsubscribe.clear();
}

void OptionsMenu::OnFrame() {
  if (_toggleFullscreen) {
    _toggleFullscreen = false;
    WindowOptions::SetFullscreen(!WindowOptions::Fullscreen());
    engine::Settings::SaveSoon();
  }
  if (_musicStep != 0) {
    // Only the sign counts: three presses up within one frame still move the volume by a single
    // tenth.
    SoundMix::SetMusicVolume(Step(SoundMix::MusicVolume(), _musicStep > 0 ? 1 : -1));
    _musicStep = 0;
    engine::Settings::SaveSoon();
  }
  if (_effectsStep != 0) {
    SoundMix::SetEffectsVolume(Step(SoundMix::EffectsVolume(), _effectsStep > 0 ? 1 : -1));
    _effectsStep = 0;
    engine::Settings::SaveSoon();
  }
  Refresh();  // F11 may switch full screen while the view is open
}

void OptionsMenu::SetText(engine::Ref<engine::TextLabel>& label, const std::string& text) {
  // Refresh runs every frame, so the label is touched only when its text really differs.
  if (engine::TextLabel* l = label.Get(); l && l->Text() != text) l->SetText(text);
}

void OptionsMenu::Refresh() {
  _fullscreen = WindowOptions::Fullscreen();
  _musicVolume = SoundMix::MusicVolume();
  _effectsVolume = SoundMix::EffectsVolume();
  // The text component relabels itself when the language changes; here only the state is chosen.
  const Texts::TEXTS state = _fullscreen ? Texts::TEXTS::ON : Texts::TEXTS::OFF;
  if (auto* text = _fullscreenValue.Get(); text && text->Content() != state) text->SetText(state);
  SetText(_musicValue, PercentText(_musicVolume));
  SetText(_effectsValue, PercentText(_effectsVolume));
}
