/*
 * Animates the title screen from unscaled time, so it does not depend on the pace of game time.
 * One component shifts its children round a loop; the other works out frame and sway from the
 * clock alone and stores no progress.
 */
#include "menus/TitleParade.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

void TitleBeach::Describe(engine::FieldBuilder<TitleBeach>& f) {
  f.Field("_speed", &TitleBeach::_speed)  // world units per second
      .Field("_span", &TitleBeach::_span);  // world units
}

float TitleBeach::Wrap(float x, float step, float span) {
  // Without a positive span there is no loop to wrap round, and the while loops below could run
  // forever.
  if (span <= 0) return x + step;
  float next = x + step;
  // With a span of 20.48, 10.2 plus 0.1 passes 10.24 and comes back as -10.18.
  const float half = span / 2;
  while (next > half) next -= span;
  while (next < -half) next += span;
  return next;
}

void TitleBeach::OnFrame() {
  const float step = _speed * engine::Time::UnscaledFrameTime();
  for (engine::SceneObject* child : Object().Children()) {
    engine::Vec3 p = child->LocalPosition();
    child->SetLocalPosition({Wrap(p.x, step, _span), p.y, p.z});
  }
}

void TitleWalker::Describe(engine::FieldBuilder<TitleWalker>& f) {
  f.Field("_frames", &TitleWalker::_frames)
      .Field("_frameSeconds", &TitleWalker::_frameSeconds)  // seconds a frame shows
      .Field("_phase", &TitleWalker::_phase)                // seconds
      .Field("_lurch", &TitleWalker::_lurch);               // degrees
}

void TitleWalker::OnFrame() {
  const float t = engine::Time::UnscaledTime() + _phase;
  if (!_frames.empty() && _frameSeconds > 0) {
    // At 0.1 seconds a frame and four frames, t = 0.45 gives step 4, which wraps to frame 0.
    const auto frame = static_cast<std::size_t>(t / _frameSeconds) % _frames.size();
    if (auto* renderer = Object().GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(_frames[frame]);
  }
  Object().SetLocalRotation(_lurch * std::sin(t * 5.2f));
}
