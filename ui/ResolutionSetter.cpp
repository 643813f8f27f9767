/*
 * Sets the frame rate target, then runs the base class's creation step.
 */
#include "ui/ResolutionSetter.h"

#include "engine/Time.h"

void ResolutionSetter::OnCreate() {
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  Orvane::Core::Display::ResolutionSetter::OnCreate();
}
