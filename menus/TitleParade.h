#pragma once
// The title screen's life: the beach tiles scroll past under the menu as they do under the
// herd, wrapping round, and each zombie of the parade shambles on the spot through its walk
// frames with a lurch, so that the front end shows the game in motion.
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"

// Moves every child along +x at a speed, putting one that passes the right end back at the left.
class TitleBeach : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TitleBeach>& f);
  void OnFrame() override;

  // Where a child at x ends after moving by step, on a loop of the given span centred on 0.
  static float Wrap(float x, float step, float span);

 private:
  float _speed = 0.8f;   // world units per second
  float _span = 20.48f;  // length of the loop of tiles, world units
};

// Cycles its sprite renderer through walk frames and lurches from side to side.
class TitleWalker : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TitleWalker>& f);
  void OnFrame() override;

 private:
  std::vector<engine::ResourceRef<engine::Sprite>> _frames;
  float _frameSeconds = 0.1f;
  float _phase = 0;        // seconds the walk is ahead, so walkers are out of step
  float _lurch = 4;        // degrees of sway
};
