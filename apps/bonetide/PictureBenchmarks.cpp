// What a promotion picture at the largest allowed size costs: decoding it whole (as the menu's
// frame once did) and decoding it kept at the panel's size (as the worker thread now does), with
// the bytes each keeps. `bonetide --bench --benchmark_filter=BM_PromoPicture`.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/web/PictureDecoder.h"

namespace {

// A 4096 x 4096 PNG with enough detail that decoding it is real work.
const std::string& BigPng() {
  static const std::string png = [] {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    std::uint32_t noise = 12345;
    for (int y = 0; y < 4096; ++y)
      for (int x = 0; x < 4096; ++x) {
        noise = noise * 1664525u + 1013904223u;
        std::uint8_t* p = pixels + y * surface->pitch + x * 4;
        p[0] = static_cast<std::uint8_t>(x / 16);
        p[1] = static_cast<std::uint8_t>(y / 16);
        p[2] = static_cast<std::uint8_t>(noise >> 28);
        p[3] = 255;
      }
    std::string buffer(96u << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, out, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
  }();
  return png;
}

void BM_PromoPictureDecode(benchmark::State& state) {
  const std::string& png = BigPng();
  const int keptSide = static_cast<int>(state.range(0));
  std::size_t kept = 0;
  for (auto _ : state) {
    std::string error;
    auto picture = engine::PictureDecoder::Decode(png, error, keptSide);
    if (!picture) state.SkipWithError(error.c_str());
    else kept = picture->rgba.size();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["keptMB"] = static_cast<double>(kept) / (1 << 20);
  state.counters["pngMB"] = static_cast<double>(png.size()) / (1 << 20);
}
BENCHMARK(BM_PromoPictureDecode)->ArgName("keptSide")->Arg(4096)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
