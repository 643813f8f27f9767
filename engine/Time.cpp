/*
 * Keeps the program's clocks in one static TimeState. BeginFrame has to run before a frame's code
 * reads the times: it moves scene and unscaled time forward and sets both frame lengths. UtcNow
 * stands apart and ignores the time scale.
 */
#include "engine/Time.h"

namespace engine {
namespace {
struct TimeState {
  // The sums are doubles so that short frames still add up after a long run; the getters narrow
  // them to float.
  double sceneTime = 0;
  double unscaledTime = 0;
  float frameTime = 0;
  float unscaledFrameTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  int targetFrameRate = 50;
  Time::UtcClock utcClock;
};
TimeState& State() {
  static TimeState state;
  return state;
}
}  // namespace

float Time::SceneTime() { return static_cast<float>(State().sceneTime); }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::FrameTime() { return State().frameTime; }
float Time::UnscaledFrameTime() { return State().unscaledFrameTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
long Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
  if (fps >= 1 && fps <= 1000) State().targetFrameRate = fps;
}

std::chrono::system_clock::time_point Time::UtcNow() {
  return State().utcClock ? State().utcClock() : std::chrono::system_clock::now();
}
void Time::SetUtcClock(UtcClock clock) { State().utcClock = std::move(clock); }

void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = State();
  s.unscaledFrameTime = unscaledDelta;
  // At scale 0.5 a 0.02 s frame adds 0.01 s to scene time and 0.02 s to unscaled time.
  s.frameTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.sceneTime += s.frameTime;
  ++s.frameCount;
}

void Time::ResetSceneTime() { State().sceneTime = 0; }

void Time::ResetAll() {
  // Carried across the reset, so an installed clock stays in use.
  UtcClock clock = std::move(State().utcClock);
  State() = TimeState{};
  State().utcClock = std::move(clock);
}

void Time::SetSceneTimeForTest(float t) { State().sceneTime = t; }

}  // namespace engine
