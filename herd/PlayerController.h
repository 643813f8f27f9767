#pragma once
// Drives a player from one tap area: while the area's Touch is down, the herd is pushed up;
// otherwise it is stopped. The scene's TouchInput presses and releases the area.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "ui/Touch.h"

class Player;

class PlayerController : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PlayerController>& f);
  void OnFrame() override;

  // The tap area is pressed.
  bool IsDown() const;

 private:
  engine::Ref<Orvane::UI::Touch> _tapArea;
  engine::Ref<Player> _player;
};
