/*
 * Writes a score to a label and its shadow and moves their object a little each frame.
 */
#include "game/Points.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"

void Points::Describe(engine::FieldBuilder<Points>& f) {
  f.Field("Text", &Points::Text).Field("Shadow", &Points::Shadow).State("_pos", &Points::_pos);
}

void Points::SetScore(int score) {
  const std::string text = "+" + std::to_string(score);
  if (engine::TextLabel* label = Text.Get()) label->SetText(text);
  if (engine::TextLabel* label = Shadow.Get()) label->SetText(text);
}

void Points::OnFrame() {
  const float dt = engine::Time::FrameTime();
  // _pos holds this frame's step, not a place: a 0.02 s frame moves the label 0.02 along x and y.
  _pos = {dt, dt, 0};
  Object().SetPosition(Object().Position() + _pos);
}
