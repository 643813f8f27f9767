/*
 * Wires the overlay's buttons to scene loads and quitting, and opens the panel that holds them.
 * Enabling subscribes one operation to each button's OnUp and records the tokens; disabling uses
 * those records to unsubscribe, so the two must alternate.
 */
#include "tools/tuning/ShowTweak.h"

#include "engine/Input.h"
#include "engine/QuitRequest.h"
#include "engine/Time.h"
#include "engine/World.h"

void ShowTweak::Describe(engine::FieldBuilder<ShowTweak>& f) {
  f.Field("_tweakings", &ShowTweak::_tweakings)
      .Field("_waveButton", &ShowTweak::_waveButton)
      .Field("_controlButton", &ShowTweak::_controlButton)
      .Field("_reloadButton", &ShowTweak::_reloadButton)
      .Field("_quitButton", &ShowTweak::_quitButton);
}

void ShowTweak::Subscribe(const engine::Ref<Orvane::UI::Touch>& button, void (ShowTweak::*operation)()) {
  Orvane::UI::Touch* touch = button.Get();
  if (!touch) return;
  // The handler captures this, so it must be gone before the component is. The token is stored
  // with its button because it is handed back to that same button's event.
  _subscriptions.push_back({button, touch->OnUp.Subscribe([this, operation](int) { (this->*operation)(); })});
}

void ShowTweak::OnEnabled() {
  Subscribe(_waveButton, &ShowTweak::OnWaveSetting);
  Subscribe(_controlButton, &ShowTweak::OnControlSetting);
  Subscribe(_reloadButton, &ShowTweak::OnReload);
  Subscribe(_quitButton, &ShowTweak::OnQuit);
}

void ShowTweak::OnDisabled() {
  // A button that no longer resolves is skipped.
  for (const auto& s : _subscriptions)
    if (Orvane::UI::Touch* touch = s.button.Get()) touch->OnUp.Unsubscribe(s.token);
  _subscriptions.clear();
}

void ShowTweak::OnFrame() {
  engine::SceneObject* panel = _tweakings.Get();
  const bool back = engine::Input::KeyHeld(engine::Key::Escape) || engine::Input::PadHeld(engine::PadButton::B);
  // Testing ActiveSelf limits SetActive to the frame that opens the panel, not every frame of the
  // hold.
  if (panel && back && !panel->ActiveSelf()) panel->SetActive(true);
}

void ShowTweak::OnWaveSetting() {
  // Time scale is static state, so it is set to 1 whatever play left it at.
  engine::Time::SetTimeScale(1);
  engine::LoadScene("wavesettings");
}

void ShowTweak::OnControlSetting() {
  engine::Time::SetTimeScale(1);
  engine::LoadScene("controltest");
}

void ShowTweak::OnReload() {
  engine::Time::SetTimeScale(1);
  // With no current world there is no scene name to load, and only the time scale changes.
  if (const engine::World* world = engine::World::Current()) engine::LoadScene(world->SceneName());
}

void ShowTweak::OnQuit() { engine::RequestQuit(); }
