/*
 * Collects drawing jobs, each method fixing the canvas size, origin, cropping and pivot for one
 * sort of picture. Nothing is drawn here; the drawing functions are moved into the list for later.
 */
#include "tools/artgen/ArtSet.h"

namespace artgen {
namespace {
constexpr int kScratch = 384;
}

void ArtSet::addCentred(std::string path, int width, int height, DrawFn draw) {
  sprites.push_back({std::move(path), width, height, {width / 2.0, height / 2.0}, false, Point{0.5, 0.5},
                     std::move(draw)});
}

void ArtSet::addTopLeft(std::string path, int width, int height, DrawFn draw) {
  sprites.push_back({std::move(path), width, height, {0, 0}, false, Point{0.5, 0.5}, std::move(draw)});
}

void ArtSet::addTile(std::string path, int width, int height, DrawFn draw) {
  addTopLeft(std::move(path), width, height, std::move(draw));
  // Marks the job that addTopLeft has just appended, so nothing may be added in between.
  sprites.back().tile = true;
}

void ArtSet::addCharacter(std::string path, DrawFn draw) {
  // Shifts the drawing 57.6 pixels down, so the feet are at its zero point while the pivot stays
  // on the body.
  auto withFeet = [draw = std::move(draw)](const Canvas& canvas) {
    cairo_translate(canvas.cr(), 0, kFeetBelowOrigin);
    draw(canvas);
  };
  sprites.push_back({std::move(path), kScratch, kScratch, {kScratch / 2.0, kScratch / 2.0}, true, std::nullopt,
                     std::move(withFeet)});
}

void ArtSet::addCropped(std::string path, DrawFn draw) {
  sprites.push_back({std::move(path), kScratch, kScratch, {kScratch / 2.0, kScratch / 2.0}, true, std::nullopt,
                     std::move(draw)});
}

}  // namespace artgen
