#pragma once
// A full-screen overlay (an ad, the board of best scores, a confirmation) owns the screen while
// it is shown. Its root carries a camera of its own that draws after every other camera of the
// scene and sees only the overlay layer, which no other camera of the game draws; the root sits
// far from the scene, so no scene camera looks at it either. While the overlay lives it holds
// the input (Input::Capture): nothing beneath it sees a key, a button or a tap, and it reads its
// own through Input::Unfiltered.
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace engine {

class Camera;

class Overlay : public Component {
 public:
  static constexpr int kLayer = 31;
  static constexpr float kDepth = 10;      // local z of what the overlay draws
  static constexpr float kHalfHeight = 5;  // half the overlay's view height, in world units

  static void Describe(FieldBuilder<Overlay>& f);

  // A new overlay root of that name in the current world with its camera; none without a world.
  // Add the drawings as children at local z kDepth, within HalfWidth() and kHalfHeight, then
  // call Adopt().
  static Overlay* Open(const std::string& name);
  float HalfWidth() const;
  // Puts every object under the root on the overlay layer.
  void Adopt();
  // Hands the input back (from the next frame) and removes the overlay.
  void Close();
  // Whether an overlay is open in the current world.
  static bool AnyOpen();

  // Whether the overlay acts on this frame's input: not in the frame it opened, whose input
  // (the key or tap that opened it) belongs to what lies beneath.
  bool ReadsInput() const;
  // Back on the keyboard or a gamepad (Escape or B), read past the capture.
  static bool BackPressed();

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void KeepOnTop();
  Camera* _camera = nullptr;
  long _openedFrame = 0;
  bool _closed = false;
};

}  // namespace engine
