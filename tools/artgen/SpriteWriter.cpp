/*
 * Renders one drawing job to a PNG, adding a half-size copy for big tiles and a JSON sidecar when
 * the pivot is off centre. The job paints on an ARGB32 cairo surface whose pixels are then
 * inspected directly: cropped jobs are trimmed to what was painted, while uncropped jobs that are
 * not tiles are refused if paint reaches the border. The resulting box sets both the output size
 * and the pivot, so it has to be final before either is worked out.
 */
#include "tools/artgen/SpriteWriter.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {
namespace {

struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

// The smallest box holding every pixel that is not fully transparent, with one pixel to spare.
bool opaqueBox(cairo_surface_t* surface, Box& box) {
  // Cairo may still hold drawing back, so it must be flushed before the pixel memory is read
  // directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Starts inside out, so the first painted pixel sets all four sides; if there is none, x1 stays
  // at -1 and the picture counts as empty.
  box = {w, h, -1, -1};
  for (int y = 0; y < h; ++y) {
    // The stride is in bytes and may include padding, so the row offset is added before the cast
    // to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      box.x0 = std::min(box.x0, x);
      box.x1 = std::max(box.x1, x + 1);
      box.y0 = std::min(box.y0, y);
      box.y1 = std::max(box.y1, y + 1);
    }
  }
  if (box.x1 < 0) return false;
  box = {std::max(0, box.x0 - 1), std::max(0, box.y0 - 1), std::min(w, box.x1 + 1), std::min(h, box.y1 + 1)};
  return true;
}

// True when a pixel on the picture's border is not fully transparent: the drawing was clipped.
bool touchesEdge(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto alpha = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24; };
  for (int x = 0; x < w; ++x)
    if (alpha(x, 0) || alpha(x, h - 1)) return true;
  for (int y = 0; y < h; ++y)
    if (alpha(0, y) || alpha(w - 1, y)) return true;
  return false;
}

// Six decimals keep the sidecar's numbers short: 1/3 becomes 0.333333.
double rounded(double v) { return std::round(v * 1e6) / 1e6; }

// Tiles of at least this many pixels also come at half size, which the game decodes instead
// when it draws them at half their size or less.
constexpr int kHalfSizeFrom = 512 * 512;

// The picture at half its size (odd sides rounded up), each pixel the mean of the 2 x 2 it
// covers; on odd sides the last row or column stands alone.
cairo_surface_t* halfSize(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, hw, hh);
  const int halfStride = cairo_image_surface_get_stride(half);
  unsigned char* out = cairo_image_surface_get_data(half);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x) {
      std::uint32_t sum[4] = {0, 0, 0, 0};
      int count = 0;
      // The bounds tests drop neighbours beyond an odd side: with w = 5, the output column x = 2
      // covers only source column 4.
      for (int dy = 0; dy < 2 && 2 * y + dy < h; ++dy)
        for (int dx = 0; dx < 2 && 2 * x + dx < w; ++dx) {
          const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + (2 * y + dy) * stride)[2 * x + dx];
          for (int c = 0; c < 4; ++c) sum[c] += p >> (8 * c) & 255;
          ++count;
        }
      std::uint32_t mean = 0;
      // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3.
      // ARGB32 colours are premultiplied by alpha, so plain averaging does not let transparent
      // pixels tint the edges.
      for (int c = 0; c < 4; ++c) mean |= ((sum[c] + count / 2) / count) << (8 * c);
      reinterpret_cast<std::uint32_t*>(out + y * halfStride)[x] = mean;
    }
  // Cairo has to be told that its pixels were changed behind its back before it uses the surface
  // again.
  cairo_surface_mark_dirty(half);
  return half;
}

}  // namespace

bool SpriteWriter::write(const SpriteJob& job, std::string& error) const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, job.origin.x, job.origin.y);
  job.draw(Canvas(cr));
  cairo_destroy(cr);

  // Without cropping, the box remains the whole picture, so the size and pivot sums below serve
  // both cases.
  Box box{0, 0, job.width, job.height};
  if (job.crop && !opaqueBox(surface, box)) {
    cairo_surface_destroy(surface);
    error = job.path + ": nothing was drawn";
    return false;
  }
  // The box already includes its spare pixel, so paint in either of the two outermost rows or
  // columns is refused: a leftmost painted column of 1 gives x0 = 0, while 2 gives x0 = 1 and
  // passes.
  if (job.crop && (box.x0 == 0 || box.y0 == 0 || box.x1 == job.width || box.y1 == job.height)) {
    cairo_surface_destroy(surface);
    error = job.path + ": the drawing runs off its canvas";
    return false;
  }
  // Tiles are exempt because they are meant to run up to their borders.
  if (!job.crop && !job.tile && touchesEdge(surface)) {
    cairo_surface_destroy(surface);
    error = job.path + ": the drawing touches the edge of its " + std::to_string(job.width) + "x" +
            std::to_string(job.height) + " picture and is clipped there";
    return false;
  }
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  cairo_surface_t* out = surface;
  if (job.crop) {
    out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* copy = cairo_create(out);
    // The negative offset moves the box's top left corner to (0, 0) of the smaller picture.
    cairo_set_source_surface(copy, surface, -box.x0, -box.y0);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copy);
    cairo_destroy(copy);
  }
  const std::filesystem::path base = root_ / job.path;
  cairo_status_t status = cairo_surface_write_to_png(out, (base.string() + ".png").c_str());
  // An uncropped tile's box is its full size, and a failed first write skips the half-size copy,
  // so status keeps the first error.
  if (status == CAIRO_STATUS_SUCCESS && job.tile && w * h >= kHalfSizeFrom) {
    cairo_surface_t* half = halfSize(out);
    status = cairo_surface_write_to_png(half, (base.string() + ".half.png").c_str());
    cairo_surface_destroy(half);
  }
  if (out != surface) cairo_surface_destroy(out);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = job.path + ": " + cairo_status_to_string(status);
    return false;
  }

  // The pivot is a fraction of the output picture, with y counted up from the bottom. For an
  // origin at (30, 80) and a box from (10, 20) to (50, 100), it is (20 / 40, 20 / 80) = (0.5,
  // 0.25).
  const Point pivot = job.pivot ? *job.pivot
                                : Point{(job.origin.x - box.x0) / w, (box.y1 - job.origin.y) / h};
  const std::string sidecarPath = base.string() + ".sprite.json";
  if (std::abs(pivot.x - 0.5) < 1e-9 && std::abs(pivot.y - 0.5) < 1e-9) {
    // A sidecar left by an earlier run would otherwise go on giving the old pivot.
    std::error_code ignored;
    std::filesystem::remove(sidecarPath, ignored);  // a centred pivot is the loader's default
    return true;
  }
  nlohmann::ordered_json sidecar;
  sidecar["pivot"] = {rounded(pivot.x), rounded(pivot.y)};
  sidecar["pixelsPerUnit"] = static_cast<int>(kPixelsPerUnit);
  std::ofstream file(sidecarPath, std::ios::binary);
  file << sidecar.dump() << '\n';
  if (!file) {
    error = job.path + ": cannot write the sprite sidecar";
    return false;
  }
  return true;
}

}  // namespace artgen
