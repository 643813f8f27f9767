#pragma once
// An object flying in a straight line from _start to _target, covering _speed of the way per
// second of scene time; when it lands it raises OnArrived and destroys its object.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class ThrowObject : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ThrowObject>& f);

  void Go(engine::Vec3 start, engine::Vec3 target);
  void OnFrame() override;

  engine::Event<> OnArrived;

 private:
  engine::Vec3 _start;
  engine::Vec3 _target;
  float _speed = 2;  // fraction of the flight per second
  float _percentage = 0;
  bool _go = false;
};

// A flying coin: a ThrowObject of its own name, so templates and dumps tell coins from cards.
class Coin : public ThrowObject {};
