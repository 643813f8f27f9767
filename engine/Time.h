#pragma once
// The game's time bases. Scene time is scaled seconds since the current scene was loaded and
// stands still while the time scale is 0; unscaled time is real seconds since start. The
// application advances both; tests may drive them directly.
#include <chrono>
#include <functional>

namespace engine {

class Time {
 public:
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr float kPhysicsStep = 0.02f;  // seconds per physics step

  static float SceneTime();      // scaled seconds since the scene was loaded
  static float UnscaledTime();   // real seconds since start
  static float FrameTime();      // scaled length of the current frame
  static float UnscaledFrameTime();
  static float PhysicsStepTime() { return kPhysicsStep; }
  static float TimeScale();
  static void SetTimeScale(float scale);  // 0 stops scene time and physics steps
  static long FrameCount();
  // Frames per second the main loop paces a window to (headless runs use fixed 0.02 s frames).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);  // 1 to 1000; other values are refused

  // Current UTC date and time, from the system clock unless a test installs its own.
  static std::chrono::system_clock::time_point UtcNow();
  static void SetUtcClock(UtcClock clock);  // empty restores the system clock

  // Driven by the main loop (and by tests).
  static void BeginFrame(float unscaledDelta);
  static void ResetSceneTime();
  static void ResetAll();
  static void SetSceneTimeForTest(float t);
};

}  // namespace engine
