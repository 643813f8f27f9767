#include "engine/render/Screen.h"

namespace engine {
namespace {
struct Size {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};
Size& Current() {
  static Size size;
  return size;
}
}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) return;
  Current() = {width, height};
}

}  // namespace engine
