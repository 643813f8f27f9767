#pragma once
// The small "+points" label shown where points were earned; it drifts up and to the right at
// one world unit per second until its object is destroyed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

class Points : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Points>& f);

  void SetScore(int score);
  void OnFrame() override;

 private:
  engine::Ref<engine::TextLabel> Text;
  engine::Ref<engine::TextLabel> Shadow;
  engine::Vec3 _pos;
};
