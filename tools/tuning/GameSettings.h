#pragma once
// The wave settings screen (scene "wavesettings"): the cell spawner's tunable settings as
// number fields, the seven spawn-group shares in percent with their total. "Set" stores the
// whole screen; a total other than 100 % shows red and is stored all the same. A field whose
// text is not a number is not stored: the message label names it and its old value stays.
//
// The component shares its name with the class-wide table it edits, ::GameSettings, and lives
// in the namespace tuning to keep them apart.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "ui/InputField.h"
#include "ui/Touch.h"

namespace tuning {

class GameSettings : public engine::Component {
 public:
  static constexpr int kGroups = 7;
  static inline const engine::Color kGreen{0, 1, 0, 1};
  static inline const engine::Color kRed{1, 0, 0, 1};

  static void Describe(engine::FieldBuilder<GameSettings>& f);

  // Reads the whole screen and stores it (the argument is ignored).
  void OnSet(int group);
  // Loads the scene "prototype".
  void OnBack();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Show();
  bool Read(Orvane::UI::InputField* field, const char* name, float& value, std::vector<std::string>& bad);
  void Report(const std::vector<std::string>& bad);

  std::vector<engine::Ref<Orvane::UI::InputField>> _cellGroups;
  engine::Ref<engine::TextLabel> _total;
  engine::Ref<Orvane::UI::InputField> _splitters;
  engine::Ref<Orvane::UI::InputField> _interval;
  engine::Ref<Orvane::UI::InputField> _cellsPerInterval;
  engine::Ref<Orvane::UI::InputField> _minSpeed;
  engine::Ref<Orvane::UI::InputField> _maxSpeed;
  engine::Ref<engine::TextLabel> _message;  // what could not be stored
  engine::Ref<Orvane::UI::Touch> _setButton;
  engine::Ref<Orvane::UI::Touch> _backButton;
  std::vector<float> _spawnGroup = std::vector<float>(kGroups, 0.0f);  // the shares as fractions
  float _percentageOfSplitters = 0;
  float _sum = 0;
  int _sets = 0;
  engine::Event<int>::Token _setToken = 0, _backToken = 0;
};

}  // namespace tuning
