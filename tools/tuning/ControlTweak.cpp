/*
 * Couples sliders and number fields to one test cell and to the stored settings. OnFirstFrame
 * fills the cell and the controls from the settings; after that the controls lead, and OnFrame
 * copies them to the cell, clamps its height and refreshes the mass labels. Edits reach the
 * settings through OnSave, whose Report call also flushes the store and words the outcome. The
 * four click handlers are subscribed in OnEnabled and dropped in OnDisabled, while the rise button
 * is polled. A reference that is not set is skipped.
 */
#include "tools/tuning/ControlTweak.h"

#include <algorithm>

#include "engine/QuitRequest.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "tools/tuning/TuningTexts.h"

namespace {
using Orvane::UI::InputField;
using Orvane::UI::Slider;

// The field's number, or fallback when it has none.
float ValueOr(const engine::Ref<InputField>& field, float fallback) {
  const InputField* f = field.Get();
  float value = fallback;
  // This relies on TryValue leaving value alone when it fails: its result is ignored, and the
  // fallback then comes back unchanged.
  if (f) f->TryValue(value);
  return value;
}

void ShowIn(const engine::Ref<InputField>& field, float value) {
  if (InputField* f = field.Get()) f->SetText(tuning::FloatText(value));
}

float SliderOr(const engine::Ref<Slider>& slider, float fallback) {
  const Slider* s = slider.Get();
  return s ? s->Value() : fallback;
}
}  // namespace

void ControlTweak::Describe(engine::FieldBuilder<ControlTweak>& f) {
  f.Field("_cell", &ControlTweak::_cell)
      .Field("_massSlider", &ControlTweak::_massSlider)
      .Field("_riseMassSlider", &ControlTweak::_riseMassSlider)
      .Field("_fallMassSlider", &ControlTweak::_fallMassSlider)
      .Field("_massText", &ControlTweak::_massText)
      .Field("_riseMassText", &ControlTweak::_riseMassText)
      .Field("_fallMassText", &ControlTweak::_fallMassText)
      .Field("_riseMaxText", &ControlTweak::_riseMaxText)
      .Field("_riseMinText", &ControlTweak::_riseMinText)
      .Field("_fallMaxText", &ControlTweak::_fallMaxText)
      .Field("_fallMinText", &ControlTweak::_fallMinText)
      .Field("_splitFactorInput", &ControlTweak::_splitFactorInput)
      .Field("_message", &ControlTweak::_message)
      .Field("_riseButton", &ControlTweak::_riseButton)
      .Field("_saveButton", &ControlTweak::_saveButton)
      .Field("_backButton", &ControlTweak::_backButton)
      .Field("_reloadButton", &ControlTweak::_reloadButton)
      .Field("_quitButton", &ControlTweak::_quitButton)
      .Field("_massMin", &ControlTweak::_massMin)  // game units
      .Field("_massMax", &ControlTweak::_massMax)
      .Field("_speedMassMin", &ControlTweak::_speedMassMin)
      .Field("_speedMassMax", &ControlTweak::_speedMassMax)
      .Field("_floorY", &ControlTweak::_floorY)      // world units
      .Field("_ceilingY", &ControlTweak::_ceilingY)  // world units
      .State("_splitFactor", &ControlTweak::_splitFactor)
      .State("_rising", &ControlTweak::_rising)
      .State("_saves", &ControlTweak::_saves);
}

// The handler captures this, so it must be gone before the component is; button and token are kept
// together for OnDisabled to undo it. The event's int argument is dropped.
void ControlTweak::Subscribe(const engine::Ref<Orvane::UI::Touch>& button, void (ControlTweak::*operation)()) {
  Orvane::UI::Touch* touch = button.Get();
  if (!touch) return;
  _subscriptions.push_back({button, touch->OnUp.Subscribe([this, operation](int) { (this->*operation)(); })});
}

void ControlTweak::OnEnabled() {
  Subscribe(_saveButton, &ControlTweak::OnSave);
  Subscribe(_backButton, &ControlTweak::OnBack);
  Subscribe(_reloadButton, &ControlTweak::OnReload);
  Subscribe(_quitButton, &ControlTweak::OnQuit);
  if (InputField* split = _splitFactorInput.Get())
    _splitToken = split->OnCommit.Subscribe([this](float) { OnSplitFactor(); });
}

void ControlTweak::OnDisabled() {
  for (const auto& s : _subscriptions)
    if (Orvane::UI::Touch* touch = s.button.Get()) touch->OnUp.Unsubscribe(s.token);
  // Emptying the list keeps the next OnDisabled from unsubscribing tokens of an earlier enable.
  _subscriptions.clear();
  if (InputField* split = _splitFactorInput.Get()) split->OnCommit.Unsubscribe(_splitToken);
  _splitToken = 0;
}

void ControlTweak::OnFirstFrame() {
  // Ranges go in before values, so each SetValue below meets the slider's final range.
  if (Slider* s = _massSlider.Get()) s->SetRange(_massMin, _massMax);
  if (Slider* s = _riseMassSlider.Get()) s->SetRange(_speedMassMin, _speedMassMax);
  if (Slider* s = _fallMassSlider.Get()) s->SetRange(_speedMassMin, _speedMassMax);
  if (Cell* cell = _cell.Get()) {
    cell->SetRiseProperties(GameSettings::RiseSpeedMin().Get(), GameSettings::RiseSpeedMax().Get(),
                            GameSettings::RiseSpeedMass().Get());
    cell->SetFallProperties(GameSettings::FallSpeedMin().Get(), GameSettings::FallSpeedMax().Get(),
                            GameSettings::FallSpeedMass().Get());
    // The mass is not read from the settings, so the slider starts from the cell; otherwise the
    // next ApplyToCell would force the slider's old value on it.
    if (Slider* s = _massSlider.Get()) s->SetValue(cell->Mass());
  }
  // The cell now has the stored values; without one the screen shows them all the same.
  if (Slider* s = _riseMassSlider.Get()) s->SetValue(GameSettings::RiseSpeedMass().Get());
  if (Slider* s = _fallMassSlider.Get()) s->SetValue(GameSettings::FallSpeedMass().Get());
  // ApplyToCell reads these fields back each frame, so they must hold the stored bounds or the
  // cell would lose the ones set above.
  ShowIn(_riseMaxText, GameSettings::RiseSpeedMax().Get());
  ShowIn(_riseMinText, GameSettings::RiseSpeedMin().Get());
  ShowIn(_fallMaxText, GameSettings::FallSpeedMax().Get());
  ShowIn(_fallMinText, GameSettings::FallSpeedMin().Get());
  _splitFactor = GameSettings::SplitFactor().Get();
  ShowIn(_splitFactorInput, _splitFactor);
  ShowMasses();
}

void ControlTweak::OnFrame() {
  if (Cell* cell = _cell.Get()) {
    ApplyToCell(*cell);
    HoldCellInView(*cell);
  }
  ShowMasses();
}

// The screen's values, as they stand, drive the cell; a field that is not a number keeps the
// cell's own value.
void ControlTweak::ApplyToCell(Cell& cell) {
  const float mass = SliderOr(_massSlider, cell.Mass());
  if (mass != cell.Mass()) cell.SetMass(mass);
  cell.SetFallProperties(ValueOr(_fallMinText, cell.FallSpeedMin()), ValueOr(_fallMaxText, cell.FallSpeedMax()),
                         SliderOr(_fallMassSlider, cell.FallSpeedMass()));
  cell.SetRiseProperties(ValueOr(_riseMinText, cell.RiseSpeedMin()), ValueOr(_riseMaxText, cell.RiseSpeedMax()),
                         SliderOr(_riseMassSlider, cell.RiseSpeedMass()));
  const Orvane::UI::Touch* rise = _riseButton.Get();
  const bool held = rise && rise->IsDown();
  // _rising holds the button state of the previous call, so the cell is told of changes alone: a
  // press held for three frames gives one PushUp in the first and one StopPushingUp in the frame
  // after release.
  if (held && !_rising) cell.PushUp();
  if (!held && _rising) cell.StopPushingUp();
  _rising = held;
}

void ControlTweak::HoldCellInView(Cell& cell) {
  engine::SceneObject& object = cell.Object();
  engine::Vec3 at = object.Position();
  // With the default bounds -2 and 3, a y of 3.4 becomes 3 and a y of 1 stays as it is. std::clamp
  // needs _floorY to be no greater than _ceilingY.
  const float y = std::clamp(at.y, _floorY, _ceilingY);
  if (y == at.y) return;
  at.y = y;
  object.SetPosition(at);
}

void ControlTweak::ShowMasses() {
  auto show = [](const engine::Ref<engine::TextLabel>& label, const engine::Ref<Slider>& slider) {
    engine::TextLabel* l = label.Get();
    const Slider* s = slider.Get();
    // Adding a half before the cast rounds positive values to the nearest whole number: 249.6
    // becomes 250.1 and shows as 250, 249.4 becomes 249.9 and shows as 249.
    if (l && s) l->SetText(std::to_string(static_cast<int>(s->Value() + 0.5f)));
  };
  show(_massText, _massSlider);
  show(_riseMassText, _riseMassSlider);
  show(_fallMassText, _fallMassSlider);
}

void ControlTweak::OnSave() {
  ++_saves;
  std::vector<std::string> bad;
  // A missing field is passed over without a message; a text that is not a number leaves its
  // setting as it was and adds the name to bad, while the other settings are still stored.
  auto store = [&](GameSetting& setting, const engine::Ref<InputField>& field, const char* name) {
    const InputField* f = field.Get();
    float value = 0;
    if (!f) return;
    if (f->TryValue(value))
      setting.Set(value);
    else
      bad.push_back(name);
  };
  store(GameSettings::RiseSpeedMin(), _riseMinText, "rise min");
  store(GameSettings::RiseSpeedMax(), _riseMaxText, "rise max");
  if (const Slider* s = _riseMassSlider.Get()) GameSettings::RiseSpeedMass().Set(s->Value());
  store(GameSettings::FallSpeedMin(), _fallMinText, "fall min");
  store(GameSettings::FallSpeedMax(), _fallMaxText, "fall max");
  if (const Slider* s = _fallMassSlider.Get()) GameSettings::FallSpeedMass().Set(s->Value());
  OnSplitFactor();
  // With no input field, the value loaded in OnFirstFrame is written back.
  if (!_splitFactorInput || _splitFactorInput->TryValue(_splitFactor))
    GameSettings::SplitFactor().Set(_splitFactor);
  else
    bad.push_back("split factor");
  Report(bad, "Saved.");
}

void ControlTweak::OnBack() {
  OnSave();
  engine::LoadScene("prototype");
}

void ControlTweak::OnReload() {
  // Does not save: the reloaded screen fills itself from the settings again, so edits since the
  // last save are dropped.
  if (const engine::World* world = engine::World::Current()) engine::LoadScene(world->SceneName());
}

void ControlTweak::OnQuit() { engine::RequestQuit(); }

void ControlTweak::OnSplitFactor() {
  if (const InputField* f = _splitFactorInput.Get()) f->TryValue(_splitFactor);
}

void ControlTweak::Report(const std::vector<std::string>& bad, const char* done) {
  // The flush comes first because its result is part of the message, and it happens with or
  // without a label.
  const bool written = engine::Settings::Flush();
  if (engine::TextLabel* message = _message.Get()) message->SetText(tuning::StoreReport(bad, done, written));
}
