#include "tools/artgen/ControlArt.h"

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Paint kFieldFace = Paint::hex(0xFFFDF6, 0xE8DFC8);
constexpr Paint kPanelFace = Paint::hex(0xF6EBCF, 0xDCC9A0);

// A sunken white box: a dark inner rim along the top says "type here". Drawn white, so the
// field can tint it while editing or when its text is not a number.
void fieldBox(const Canvas& canvas) {
  const auto box = [](cairo_t* c) { path::roundedRect(c, -122, -30, 244, 60, 12); };
  canvas.part(box, kFieldFace, 3, 4);
  Canvas::Saved saved(canvas);
  cairo_rectangle(canvas.cr(), -122, -30, 244, 10);
  cairo_clip(canvas.cr());
  canvas.stroke([](cairo_t* c) { path::roundedRect(c, -118, -26, 236, 52, 9); }, Colour::hex(0xB8AE98), 4);
}

void sliderTrack(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::roundedRect(c, -250, -9, 500, 18, 9); }, kWood, 2, 3);
}

void sliderKnob(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::circle(c, 0, 0, 26); }, kGold, 4, 4);
}

void panel(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::roundedRect(c, -248, -248, 496, 496, 36); }, kPanelFace, 8, 5);
}

}  // namespace

void addControls(ArtSet& art) {
  art.addCentred("Sprites/UI/FieldBox", 256, 72, fieldBox);
  art.addCentred("Sprites/UI/SliderTrack", 512, 32, sliderTrack);
  art.addCentred("Sprites/UI/SliderKnob", 64, 64, sliderKnob);
  art.addCentred("Sprites/UI/Panel", 512, 512, panel);
}

}  // namespace artgen
