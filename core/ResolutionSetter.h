#pragma once
// Caps the rendering resolution: a window wider (landscape) than MaxWidth or taller (portrait)
// than MaxHeight is drawn at the largest size of the same shape within the cap and scaled up
// to fill it. Applied on creation and again whenever the window takes a new size; the window
// itself, windowed or full screen, stays as the player set it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

namespace Orvane::Core::Display {

class ResolutionSetter : public engine::Component {
 public:
  struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
  };

  static void Describe(engine::FieldBuilder<ResolutionSetter>& f);
  // The drawing size for a screen of width x height (integer arithmetic, quotients truncated).
  static Size Capped(int width, int height, int maxWidth, int maxHeight);
  void Apply();

  int MaxWidth = 960;
  int MaxHeight = 540;

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  engine::Event<>::Token _subscription = 0;
};

}  // namespace Orvane::Core::Display
