#pragma once
// UI test scene: its buttons change a value shown by a SpriteNumber and a MeshNumber, so
// a tap, a key or a gamepad press can be seen and read in the dump. Button IDs: 1 minus one,
// 2 plus one, 3 times ten, 4 toggles the tint, 5 back to zero, 6 shows 1234, 7 minus ten,
// 8 plus ten. It also counts the back key and the pause button.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"
#include "ui/MeshNumber.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"

class UiTestBoard : public engine::Component {
 public:
  static constexpr int kMaxValue = 99999;  // what the five digit slots of each display can show

  static void Describe(engine::FieldBuilder<UiTestBoard>& f);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Pressed(int id);
  void Released(int id);
  void Show();

  std::vector<engine::Ref<Orvane::UI::Touch>> _buttons;
  engine::Ref<Orvane::UI::SpriteNumber> _spriteNumber;
  engine::Ref<Orvane::UI::MeshNumber> _meshNumber;
  engine::Color _tint{1.0f, 0.78f, 0.2f, 1.0f};
  int _value = 0;
  int _downs = 0;
  int _ups = 0;
  int _lastUp = -1;
  int _backPresses = 0;
  int _pausePresses = 0;
  bool _tinted = false;
  std::vector<engine::Event<int>::Token> _downTokens, _upTokens;
};
