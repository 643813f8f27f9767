#pragma once
// A marker at the screen's edge; its overlaps change nothing.
#include "engine/Component.h"
#include "engine/Reflection.h"

class ScreenBoundTrigger : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ScreenBoundTrigger>& f) {
    f.Field("ExitFirst", &ScreenBoundTrigger::ExitFirst);
  }

  bool ExitFirst = false;
};
