#pragma once
// The control test screen (scene "controltest"): a test zombie cell with the herd's rise and
// fall settings, its mass on a slider, the rise and fall masses on sliders, the four speed bounds
// and the split factor in number fields. Holding the "Rise" button pushes the cell up; let go,
// it falls back to the floor. Every frame the cell takes the screen's values, so a change shows
// at once; "Save" stores them, "Back" saves and loads "prototype", "Reload" reloads the screen,
// "Quit" ends the program. A field whose text is not a number is neither used nor stored: the
// message label names it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "herd/Cell.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Touch.h"

class ControlTweak : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ControlTweak>& f);

  void OnSave();
  void OnBack();
  void OnReload();
  void OnQuit();
  void OnSplitFactor();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ApplyToCell(Cell& cell);
  void HoldCellInView(Cell& cell);
  void ShowMasses();
  void Report(const std::vector<std::string>& bad, const char* done);
  void Subscribe(const engine::Ref<Orvane::UI::Touch>& button, void (ControlTweak::*operation)());

  engine::Ref<Cell> _cell;
  engine::Ref<Orvane::UI::Slider> _massSlider;
  engine::Ref<Orvane::UI::Slider> _riseMassSlider;
  engine::Ref<Orvane::UI::Slider> _fallMassSlider;
  engine::Ref<engine::TextLabel> _massText;
  engine::Ref<engine::TextLabel> _riseMassText;
  engine::Ref<engine::TextLabel> _fallMassText;
  engine::Ref<Orvane::UI::InputField> _riseMaxText;
  engine::Ref<Orvane::UI::InputField> _riseMinText;
  engine::Ref<Orvane::UI::InputField> _fallMaxText;
  engine::Ref<Orvane::UI::InputField> _fallMinText;
  engine::Ref<Orvane::UI::InputField> _splitFactorInput;
  engine::Ref<engine::TextLabel> _message;
  engine::Ref<Orvane::UI::Touch> _riseButton;  // held: the cell rises
  engine::Ref<Orvane::UI::Touch> _saveButton;
  engine::Ref<Orvane::UI::Touch> _backButton;
  engine::Ref<Orvane::UI::Touch> _reloadButton;
  engine::Ref<Orvane::UI::Touch> _quitButton;
  float _massMin = 1;  // range of the mass slider
  float _massMax = 10000;
  float _speedMassMin = 100;  // range of the rise and fall mass sliders
  float _speedMassMax = 10000;
  float _floorY = -2;   // world y the falling cell stops at
  float _ceilingY = 3;  // world y the rising cell stops at
  float _splitFactor = 2;
  bool _rising = false;
  int _saves = 0;
  struct Subscription {
    engine::Ref<Orvane::UI::Touch> button;
    engine::Event<int>::Token token;
  };
  std::vector<Subscription> _subscriptions;
  engine::Event<float>::Token _splitToken = 0;
};
