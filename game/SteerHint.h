#pragma once
// Shows the player how to steer (Up / Down, or holding the upper or lower half of the screen)
// over the play, from the moment the herd can be steered until it first is. Once the player
// has steered, the settings store remembers it and the hint never shows again.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "game/Game.h"

class SteerHint : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, WAITING = 1, SHOWING = 2, DONE = 3 };
  static inline const std::string STEERED_KEY = "BTD_STEERED";

  static void Describe(engine::FieldBuilder<SteerHint>& f);

  void OnFrame() override;

 private:
  void Show(bool shown);
  void Bob(float now);

  engine::Ref<Game> _game;
  engine::Ref<engine::SceneObject> _hint;       // the hint's words and arrows
  engine::Ref<engine::SceneObject> _arrowUp;    // bob up and down while shown
  engine::Ref<engine::SceneObject> _arrowDown;
  float _bob = 0.12f;  // world units the arrows move
  STATE _state = STATE::LIMBO;
  float _arrowUpY = 0, _arrowDownY = 0;
};

BT_ENUM_NAMES(SteerHint::STATE, "LIMBO", "WAITING", "SHOWING", "DONE");
