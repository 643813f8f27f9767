#pragma once
// Cycles a backdrop's colour slowly through three colours (sky blue, green, deep blue), moving
// one channel at a time towards the target colour at _step per second.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

class BackgroundColor : public engine::Component {
 public:
  enum class STATE {
    LIMBO = 0,
    INCREASING_RED = 1,
    DECREASING_BLUE = 2,
    INCREASING_GREEN = 3,
    DECREASING_RED = 4,
    INCREASING_BLUE = 5,
    DECREASING_GREEN = 6,
    NEXT_COLOR = 7
  };
  static constexpr int kColors = 3;

  static void Describe(engine::FieldBuilder<BackgroundColor>& f);

  void OnCreate() override;
  void OnFrame() override;

  engine::Color Current() const { return {_red, _green, _blue, 1}; }
  STATE State() const { return _state; }

 private:
  void TakeTargetColor(int index);
  // Moves channel towards target by d while it is on the near side; otherwise passes to next.
  void Raise(float& channel, float target, float d, STATE next);
  void Lower(float& channel, float target, float d, STATE next);

  engine::Ref<engine::SpriteRenderer> _renderer;
  STATE _state = STATE::INCREASING_RED;
  float _red = 0;
  float _green = 0;
  float _blue = 0;
  float _step = 0.0025f;
  float _reds[kColors] = {0, 0.13671875f, 0.015625f};
  float _greens[kColors] = {0.2734375f, 0.40234375f, 0};
  float _blues[kColors] = {0.6953125f, 0, 0.40234375f};
  int _currentIndex = 0;
};

BT_ENUM_NAMES(BackgroundColor::STATE, "LIMBO", "INCREASING_RED", "DECREASING_BLUE", "INCREASING_GREEN",
              "DECREASING_RED", "INCREASING_BLUE", "DECREASING_GREEN", "NEXT_COLOR");
