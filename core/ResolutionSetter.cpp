/*
 * Fits the drawing size to the window. Capped does the arithmetic without touching the screen;
 * Apply feeds it the window size and the two limits and passes the result on only when it differs
 * from the size in use. Apply runs at creation and on each window change until the component is
 * destroyed.
 */
#include "core/ResolutionSetter.h"

#include <string>

#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace Orvane::Core::Display {

void ResolutionSetter::Describe(engine::FieldBuilder<ResolutionSetter>& f) {
  f.Field("MaxWidth", &ResolutionSetter::MaxWidth)       // pixels
      .Field("MaxHeight", &ResolutionSetter::MaxHeight);  // pixels
}

ResolutionSetter::Size ResolutionSetter::Capped(int width, int height, int maxWidth, int maxHeight) {
  if (width < 1 || height < 1 || maxWidth < 1 || maxHeight < 1) return {width, height};
  // Widened so that the products below cannot overflow an int. A 1920 x 1080 window capped at 960
  // x 540 gives 1080 * 960 / 1920 = 540 rows; a 1080 x 1920 one gives 1080 * 540 / 1920 = 303
  // columns, cut from 303.75.
  const long long w = width, h = height;
  if (width >= height) {
    if (width > maxWidth) return {maxWidth, static_cast<int>(h * maxWidth / w)};
  } else if (height > maxHeight) {
    return {static_cast<int>(w * maxHeight / h), maxHeight};
  }
  return {width, height};
}

void ResolutionSetter::OnCreate() {
  _subscription = engine::Screen::WindowChanged().Subscribe([this] { Apply(); });
  Apply();
}

void ResolutionSetter::OnDestroyed() { engine::Screen::WindowChanged().Unsubscribe(_subscription); }

void ResolutionSetter::Apply() {
  const Size size = Capped(engine::Screen::WindowWidth(), engine::Screen::WindowHeight(), MaxWidth, MaxHeight);
  // Truncation can leave a side at 0: 5000 x 2 capped at 960 wide gives 2 * 960 / 5000 = 0. The
  // present drawing size then stays.
  if (size.width < 1 || size.height < 1) return;
  if (size.width == engine::Screen::Width() && size.height == engine::Screen::Height()) return;
  engine::Screen::SetSize(size.width, size.height);
  engine::LogDebug("Resize: " + std::to_string(size.width) + " x " + std::to_string(size.height));
}

}  // namespace Orvane::Core::Display
