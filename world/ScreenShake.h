#pragma once
// Shakes its camera's object from side to side for a moment, so that a big moment (a bomb, a
// berserker charge, a zombie lost) is felt. The camera only ever tracks the herd up and down,
// so the shake moves it sideways and puts it back where it was; it runs on scene time and so
// stands still while the game is paused. A stronger request replaces a weaker one.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class ScreenShake : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ScreenShake>& f);

  // Shakes the running instance's camera; nothing without one.
  static void Request(float amplitude, float seconds);
  static ScreenShake* Instance() { return _instance.Get(); }

  void Shake(float amplitude, float seconds);
  float Offset() const { return _offset; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static inline engine::Ref<ScreenShake> _instance;
  float _frequency = 18;   // swings per second
  float _amplitude = 0;    // world units at the start of the current shake
  float _startedAt = 0;    // scene time
  float _duration = 0;     // seconds
  float _offset = 0;       // world units the camera is moved sideways now
};
