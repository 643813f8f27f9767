#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadClip.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureDraw.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Text is rasterised at whole pixel sizes, coarser above 24 px, so a label that grows or
// shrinks over time opens few font sizes and textures.
// Quads up to this many times the view's larger side are drawn whole; larger ones are cut.
constexpr float kMaxDirectQuad = 2;

int TextPixelSize(float pixels) {
  const int exact = static_cast<int>(std::lround(std::min(pixels, 512.0f)));
  return exact <= 24 ? exact : (exact + 2) / 4 * 4;
}

// The camera's rectangle in SDL's logical coordinates (y down).
SDL_Rect ClipRect(const Camera& camera) {
  const Rect r = camera.PixelRect();
  const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
  const int top = static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - r.y));
  return {x0, top, x1 - x0, bottom - top};
}

// Cuts an upright quad down to the texels that reach the view: src becomes those texels and
// dst the rectangle they cover, which may pass the view by less than a texel (the clip
// rectangle takes the rest), so nothing is stretched. False when nothing is in view.
bool ClipToView(SDL_Texture* texture, const SDL_Rect& view, SDL_RendererFlip flip, SDL_FRect& dst, SDL_Rect& src) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) || !std::isfinite(dst.h)) return false;
  src = {0, 0, tw, th};
  const float x0 = std::max(dst.x, static_cast<float>(view.x)), x1 = std::min(dst.x + dst.w, static_cast<float>(view.x + view.w));
  const float y0 = std::max(dst.y, static_cast<float>(view.y)), y1 = std::min(dst.y + dst.h, static_cast<float>(view.y + view.h));
  if (x1 <= x0 || y1 <= y0) return false;
  // One axis: the visible span [lo, hi) of [start, start + size) in texels, mirrored when flipped.
  const auto cut = [](float start, float size, float lo, float hi, int texels, bool mirrored, float& outStart,
                      float& outSize, int& first, int& count) {
    const float perTexel = size / static_cast<float>(texels);
    float a = (lo - start) / perTexel, b = (hi - start) / perTexel;  // texels along the screen
    if (mirrored) std::tie(a, b) = std::pair(static_cast<float>(texels) - b, static_cast<float>(texels) - a);
    first = std::clamp(static_cast<int>(std::floor(a)), 0, texels - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(b)), first + 1, texels);
    count = last - first;
    const int screenFirst = mirrored ? texels - last : first;
    outStart = start + static_cast<float>(screenFirst) * perTexel;
    outSize = static_cast<float>(count) * perTexel;
  };
  cut(dst.x, dst.w, x0, x1, tw, (flip & SDL_FLIP_HORIZONTAL) != 0, dst.x, dst.w, src.x, src.w);
  cut(dst.y, dst.h, y0, y1, th, (flip & SDL_FLIP_VERTICAL) != 0, dst.y, dst.h, src.y, src.h);
  return true;
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlWindow> window, std::vector<long> captureFrames, bool drawEveryFrame)
    : _window(std::move(window)),
      _textures(_window->Renderer()),
      _texts(_window->Renderer()),
      _copies(_window->Renderer()),
      _direct(_window->Renderer()),
      _captureFrames(std::move(captureFrames)),
      _drawEveryFrame(drawEveryFrame) {
  _software = SoftwareRenderer(_window->Renderer());
  if (_software) SDL_AddEventWatch(&SdlRenderBackend::NoteWindowEvent, this);
}

SdlRenderBackend::~SdlRenderBackend() {
  if (_software) SDL_DelEventWatch(&SdlRenderBackend::NoteWindowEvent, this);
  if (_captured) SDL_FreeSurface(_captured);
}

// Any window event (exposed, resized, shown, focus) or lost render targets: draw the next frame.
int SdlRenderBackend::NoteWindowEvent(void* backend, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    static_cast<SdlRenderBackend*>(backend)->_windowTouched = true;
  return 1;
}

void SdlRenderBackend::Render(World& world) {
  ++_frame;
  const bool capture = std::find(_captureFrames.begin(), _captureFrames.end(), _frame) != _captureFrames.end();
  if (!_drawEveryFrame && !capture) return;
  SDL_Renderer* r = _window->Renderer();
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
  if (logicalW != Screen::Width() || logicalH != Screen::Height()) SDL_RenderSetLogicalSize(r, Screen::Width(), Screen::Height());

  _frameCommands.Clear();
  auto& commands = _frameCommands.List();
  commands.push_back({.kind = DrawCommand::Kind::Clip});
  RenderList* list = RenderList::Of(&world);
  const std::vector<Camera*> cameras = list ? list->CamerasInDrawOrder() : std::vector<Camera*>{};
  // The whole output is cleared to black for the letterbox bars, or, when there are none and
  // the first camera fills the screen with its colour, to that colour: one pass, not two.
  const bool firstFills = !cameras.empty() && FillsOutput(*cameras.front());
  const Color clear = firstFills ? cameras.front()->BackgroundColor() : Color{0, 0, 0, 1};
  commands.push_back({.kind = DrawCommand::Kind::Clear, .color = {Channel(clear.r), Channel(clear.g), Channel(clear.b), 255}});
  const std::size_t madeBefore = TexturesMade();
  if (_orders.size() < cameras.size()) _orders.resize(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) list->DrawOrder(*cameras[i], _orders[i]);
  // What an opaque picture over the whole screen hides is not drawn. Its pictures are not even
  // decoded for the window's first frame, so a scene that opens behind a loading screen shows
  // that screen sooner; later frames decode them while they are still hidden.
  const Cover cover = FindCover(cameras);
  const bool covered = cover.camera < cameras.size();
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const std::size_t first = !covered || i > cover.camera ? 0 : i < cover.camera ? _orders[i].size() : cover.drawable;
    if (first > 0 && _framesShown > 0) PreloadPictures(_orders[i], *cameras[i], first);
    if (!covered || i >= cover.camera) DrawCamera(*cameras[i], _orders[i], first, !(i == 0 && firstFills) && first == 0);
  }
  commands.push_back({.kind = DrawCommand::Kind::Clip});
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  if (firstFills && scaleX == 1 && scaleY == 1) _frameCommands.DropHiddenClear(Screen::Width(), Screen::Height());
  // On the software renderer a frame that would draw just what the last one drew, with no
  // texture made meanwhile (a new one may take a freed one's address) and the window
  // untouched, is not drawn again: the window still shows it.
  const bool windowTouched = _windowTouched.exchange(false);
  if (_software && !capture && !windowTouched && TexturesMade() == madeBefore && _frameCommands.SameAs(_shownCommands)) {
    TrimTexts();
    return;
  }
  _frameCommands.Run(r, &_direct);
  std::swap(_frameCommands, _shownCommands);
  if (capture) {
    if (_captured) SDL_FreeSurface(_captured);
    _captured = ReadPixels();
  }
  SDL_RenderPresent(r);
  ++_framesShown;
  TrimTexts();
}

// Text blocks not drawn for a while are freed, and their drawn copies with them.
void SdlRenderBackend::TrimTexts() {
  _texts.Trim(_frame, [this](const std::string& key) { _copies.Forget(key); });
}

// The last upright sprite at full alpha whose picture is opaque wherever it meets the screen
// and which covers the whole screen, seen by a camera over the whole screen; none is
// {cameras.size(), 0}.
SdlRenderBackend::Cover SdlRenderBackend::FindCover(const std::vector<Camera*>& cameras) {
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  for (std::size_t i = cameras.size(); i-- > 0;) {
    const Camera& camera = *cameras[i];
    const SDL_Rect clip = ClipRect(camera);
    if (clip.x != 0 || clip.y != 0 || clip.w != Screen::Width() || clip.h != Screen::Height()) continue;
    const std::vector<Drawable*>& order = _orders[i];
    for (std::size_t j = order.size(); j-- > 0;) {
      if (order[j]->DrawKind() != Drawable::Kind::Sprite) continue;
      const auto& sprite = static_cast<const SpriteRenderer&>(*order[j]);
      const Sprite* image = sprite.GetSprite();
      if (!image || Channel(sprite.GetColor().a) != 255) continue;
      const SceneObject& object = sprite.Object();
      if (std::fmod(object.Rotation() - camera.Object().Rotation(), 360.0f) != 0) continue;
      const Vec3 origin = camera.WorldToScreen(object.Position());
      if (origin.z < camera.NearClip() || origin.z > camera.FarClip()) continue;
      const float ppu = camera.PixelsPerUnitAt(origin.z);
      const Vec3 scale = object.LossyScale();
      const Rect b = image->Bounds();
      // The quad's edges on the screen (y up), as DrawQuad puts them: the picture's first
      // column lands at left and its first row at top, so a mirrored quad has left > right.
      const float sx = scale.x * (sprite.FlipX() ? -1.0f : 1.0f) * ppu, sy = scale.y * (sprite.FlipY() ? -1.0f : 1.0f) * ppu;
      const float left = origin.x + b.x * sx, right = origin.x + (b.x + b.width) * sx;
      const float bottom = origin.y + b.y * sy, top = origin.y + (b.y + b.height) * sy;
      // A pixel of margin: where its edges fall is left to the renderer's rounding.
      if (std::min(left, right) > screen.x - 1 || std::max(left, right) < screen.width + 1 ||
          std::min(bottom, top) > screen.y - 1 || std::max(bottom, top) < screen.height + 1)
        continue;
      const TextureCache::Picture& picture = _textures.Get(image->File());
      if (!picture.Usable()) continue;
      // The texels that reach the screen, one more around for the filtering, must all be opaque.
      const float u0 = (screen.x - left) / (right - left) * static_cast<float>(picture.width);
      const float u1 = (screen.width - left) / (right - left) * static_cast<float>(picture.width);
      const float v0 = (top - screen.height) / (top - bottom) * static_cast<float>(picture.height);
      const float v1 = (top - screen.y) / (top - bottom) * static_cast<float>(picture.height);
      const int x0 = std::max(static_cast<int>(std::floor(std::min(u0, u1))) - 1, 0);
      const int x1 = std::min(static_cast<int>(std::ceil(std::max(u0, u1))) + 1, picture.width);
      const int y0 = std::max(static_cast<int>(std::floor(std::min(v0, v1))) - 1, 0);
      const int y1 = std::min(static_cast<int>(std::ceil(std::max(v0, v1))) + 1, picture.height);
      if (picture.OpaqueOver(x0, y0, x1 - x0, y1 - y0)) return {i, j};
    }
  }
  return {cameras.size(), 0};
}


// A camera that clears its rectangle with a solid colour, its rectangle the whole logical
// screen, and the screen the whole output (no letterbox bars).
bool SdlRenderBackend::FillsOutput(const Camera& camera) const {
  if (camera.ClearFlags() != Camera::Clear::SolidColor) return false;
  const SDL_Rect clip = ClipRect(camera);
  if (clip.x != 0 || clip.y != 0 || clip.w != Screen::Width() || clip.h != Screen::Height()) return false;
  SDL_Renderer* r = _window->Renderer();
  int outputW = 0, outputH = 0;
  float scaleX = 1, scaleY = 1;
  SDL_GetRendererOutputSize(r, &outputW, &outputH);
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  return outputW == static_cast<int>(std::lround(static_cast<float>(Screen::Width()) * scaleX)) &&
         outputH == static_cast<int>(std::lround(static_cast<float>(Screen::Height()) * scaleY));
}

void SdlRenderBackend::DrawCamera(const Camera& camera, const std::vector<Drawable*>& order, std::size_t first,
                                  bool clear) {
  const SDL_Rect clip = ClipRect(camera);
  if (clip.w <= 0 || clip.h <= 0) return;
  auto& commands = _frameCommands.List();
  commands.push_back({.kind = DrawCommand::Kind::Clip, .rect = clip});
  if (clear && camera.ClearFlags() == Camera::Clear::SolidColor) {
    const Color c = camera.BackgroundColor();
    commands.push_back({.kind = DrawCommand::Kind::Fill, .color = {Channel(c.r), Channel(c.g), Channel(c.b), 255}, .rect = clip});
  }
  PreloadPictures(order, camera, order.size(), first);
  for (std::size_t i = first; i < order.size(); ++i) Draw(*order[i], camera);
}

// The pictures a camera is about to draw for the first time are decoded together, each scaled
// there to the size it is drawn at when it is to be drawn from a copy.
void SdlRenderBackend::PreloadPictures(const std::vector<Drawable*>& order, const Camera& camera, std::size_t end,
                                       std::size_t begin) {
  _newPictures.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const Drawable* d = order[i];
    const std::string* file = nullptr;
    Rect bounds;
    if (d->DrawKind() == Drawable::Kind::Sprite) {
      if (const Sprite* image = static_cast<const SpriteRenderer*>(d)->GetSprite()) {
        file = &image->File();
        bounds = image->Bounds();
      }
    } else if (d->DrawKind() == Drawable::Kind::Mesh) {
      const Mesh* mesh = static_cast<const MeshRenderer*>(d)->GetMesh();
      if (mesh && mesh->Texture()) {
        file = &mesh->Texture()->File();
        bounds = mesh->Bounds();
      }
    }
    if (!file || _textures.Has(*file)) continue;
    const auto [width, height] = DrawnPixels(d->Object(), bounds, camera);
    _newPictures.push_back({*file, width, height});
  }
  if (!_newPictures.empty()) _textures.Preload(_newPictures);
}

// The size in output pixels of a quad over a rectangle of an object's local space, worked out
// as DrawQuad works it out, so a copy made ahead of time is the one it asks for.
std::pair<int, int> SdlRenderBackend::DrawnPixels(const SceneObject& object, Rect local, const Camera& camera) const {
  const Vec3 origin = camera.WorldToScreen(object.Position());
  const float ppu = camera.PixelsPerUnitAt(origin.z);
  const Vec3 scale = object.LossyScale();
  const float sx = scale.x * ppu, sy = scale.y * ppu;
  const float width = std::fabs((local.x + local.width) * sx - local.x * sx);
  const float height = std::fabs((local.y + local.height) * sy - local.y * sy);
  if (!std::isfinite(width) || !std::isfinite(height)) return {0, 0};
  float outX = 1, outY = 1;
  SDL_RenderGetScale(_window->Renderer(), &outX, &outY);
  return {static_cast<int>(std::lround(width * outX)), static_cast<int>(std::lround(height * outY))};
}

void SdlRenderBackend::Draw(const Drawable& drawable, const Camera& camera) {
  const SceneObject& object = drawable.Object();
  switch (drawable.DrawKind()) {
    case Drawable::Kind::Sprite: {
      const auto& sprite = static_cast<const SpriteRenderer&>(drawable);
      const Sprite* image = sprite.GetSprite();
      if (!image) return;
      const Vec2 mirror{sprite.FlipX() ? -1.0f : 1.0f, sprite.FlipY() ? -1.0f : 1.0f};
      const TextureCache::Picture& picture = _textures.Get(image->File());
      DrawQuad(picture, &image->File(), object, image->Bounds(), mirror, sprite.GetColor(), camera);
      return;
    }
    case Drawable::Kind::Mesh: {
      const auto& renderer = static_cast<const MeshRenderer&>(drawable);
      const Mesh* mesh = renderer.GetMesh();
      if (!mesh || !mesh->Texture()) return;
      const TextureCache::Picture& picture = _textures.Get(mesh->Texture()->File());
      DrawQuad(picture, &mesh->Texture()->File(), object, mesh->Bounds(), {1, 1}, renderer.MaterialColor(), camera);
      return;
    }
    case Drawable::Kind::Text: {
      const auto& label = static_cast<const TextLabel&>(drawable);
      const auto& layout = label.GetLayout();
      if (layout.lines.empty()) return;
      // Rasterised at the size it covers on the output, so text stays sharp in a large window.
      const float depth = object.Position().z - camera.Object().Position().z;
      float scaleX = 1, scaleY = 1;
      SDL_RenderGetScale(_window->Renderer(), &scaleX, &scaleY);
      const float pixels = layout.em * std::fabs(object.LossyScale().y) * camera.PixelsPerUnitAt(depth) * scaleY;
      if (pixels < 1) return;
      // The rasterised text is a usable picture whenever it was made; it lets the scene show through.
      // Drawn from a copy at its drawn size and colour once it stays so, like a scaled sprite.
      const TextCache::Text block = _texts.Get(label, TextPixelSize(pixels), _frame);
      TextureCache::Picture text;
      text.texture = block.texture;
      text.decoded = text.texture != nullptr;
      DrawQuad(text, nullptr, object, layout.block, {1, 1}, label.GetColor(), camera, block.key);
      return;
    }
  }
}

void SdlRenderBackend::DrawQuad(const TextureCache::Picture& picture, const std::string* file, const SceneObject& object,
                                Rect local, Vec2 mirror, Color color, const Camera& camera, const std::string* copyKey) {
  if (!picture.Usable() || color.a <= 0) return;
  const Vec3 origin = camera.WorldToScreen(object.Position());
  if (origin.z < camera.NearClip() || origin.z > camera.FarClip()) return;
  const float ppu = camera.PixelsPerUnitAt(origin.z);
  const Vec3 scale = object.LossyScale();
  const float sx = scale.x * mirror.x * ppu, sy = scale.y * mirror.y * ppu;
  // Offsets from the origin in screen pixels, y up.
  float left = local.x * sx, right = (local.x + local.width) * sx;
  float bottom = local.y * sy, top = (local.y + local.height) * sy;
  int flip = SDL_FLIP_NONE;
  if (right < left) {
    std::swap(left, right);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (top < bottom) {
    std::swap(top, bottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  const float width = right - left, height = top - bottom;
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return;
  const float originX = origin.x, originY = static_cast<float>(Screen::Height()) - origin.y;  // y down
  const float reach = std::hypot(std::max(-left, right), std::max(-bottom, top));
  const SDL_Rect clip = ClipRect(camera);
  if (originX + reach < static_cast<float>(clip.x) || originX - reach > static_cast<float>(clip.x + clip.w) ||
      originY + reach < static_cast<float>(clip.y) || originY - reach > static_cast<float>(clip.y + clip.h))
    return;
  // A picture far larger than drawn is drawn from a copy at the drawn size in output pixels,
  // its rectangle rounded to whole output pixels so the copy lands one to one.
  SDL_Texture* texture = picture.texture;
  SDL_Rect content{0, 0, 0, 0};  // of a copy: where its visible texels lie
  SDL_FRect dst{originX + left, originY - top, right - left, top - bottom};
  if (file) {
    float outX = 1, outY = 1;
    SDL_RenderGetScale(_window->Renderer(), &outX, &outY);
    const int w = static_cast<int>(std::lround(dst.w * outX)), h = static_cast<int>(std::lround(dst.h * outY));
    texture = _textures.At(*file, w, h, &content);
    if (!texture) return;
    if (texture != picture.texture) {  // a copy, drawn one to one at its own size
      int copyW = w, copyH = h;
      SDL_QueryTexture(texture, nullptr, nullptr, &copyW, &copyH);
      dst.w = static_cast<float>(copyW) / outX;
      dst.h = static_cast<float>(copyH) / outY;
    }
  }
  const SDL_FPoint pivot{-left, top};
  // Rotations turn counter-clockwise with y up; SDL turns clockwise with y down.
  const double angle = -(object.Rotation() - camera.Object().Rotation());
  SDL_Rect src{0, 0, 0, 0};
  const bool upright = std::fmod(angle, 360.0) == 0;
  SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  if (upright) {
    // Scaled or tinted, the whole quad is drawn from one copy as drawn, however the view cuts
    // it; a quad too large for that, from a copy of its part in view.
    if (!copyKey && file && !Sprite::IsPicturePath(*file)) copyKey = file;
    const bool copyable = copyKey && _copies.Enabled();
    bool copied = false;
    if (copyable) {
      int texelsX = 0, texelsY = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &texelsX, &texelsY);
      copied = UseDrawnCopy(*copyKey, {texture, {0, 0, texelsX, texelsY}, 0, 0, tint}, texture, dst, tint);
    }
    if (!ClipToView(texture, clip, static_cast<SDL_RendererFlip>(flip), dst, src)) return;
    if (copyable && !copied && UseDrawnCopy(*copyKey, {texture, src, 0, 0, tint}, texture, dst, tint)) {
      int texelsX = 0, texelsY = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &texelsX, &texelsY);
      src = {0, 0, texelsX, texelsY};
      copied = true;
    }
    if (!copied && content.w > 0 && !TrimToContent(content, static_cast<SDL_RendererFlip>(flip), dst, src)) return;
  } else if (std::max(dst.w, dst.h) > kMaxDirectQuad * static_cast<float>(std::max(clip.w, clip.h))) {
    // A turned quad far larger than the view is cut to what can meet it, so the work stays that of the view.
    DrawClipped(texture, {{dst.x, dst.y, dst.w, dst.h}, {pivot.x, pivot.y}, angle, (flip & SDL_FLIP_HORIZONTAL) != 0,
                          (flip & SDL_FLIP_VERTICAL) != 0},
                color, Rect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                            static_cast<float>(clip.h)});
    return;
  }
  // An opaque picture drawn at full alpha covers what lies behind it: copying is enough. Drawn
  // one to one at unscaled output by the software renderer, it is put on the whole pixel that
  // renderer would put it on (it truncates), so what it covers is known.
  const bool opaque = picture.opaque && color.a >= 1;
  if (_software && opaque && upright && dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h)) {
    float outX = 1, outY = 1;
    SDL_RenderGetScale(_window->Renderer(), &outX, &outY);
    if (outX == 1 && outY == 1) {
      dst.x = std::trunc(dst.x);
      dst.y = std::trunc(dst.y);
    }
  }
  _frameCommands.List().push_back({.kind = DrawCommand::Kind::Copy,
                                   .color = tint,
                                   .rect = upright ? src : SDL_Rect{0, 0, 0, 0},
                                   .texture = texture,
                                   .blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                                   .dst = dst,
                                   .angle = angle,
                                   .pivot = pivot,
                                   .flip = static_cast<SDL_RendererFlip>(flip)});
}

// Leaves out of a copy drawn one to one the texels around its visible ones, which blending would
// only have skipped one by one; false when none of what is in view is visible.
bool SdlRenderBackend::TrimToContent(const SDL_Rect& content, SDL_RendererFlip flip, SDL_FRect& dst, SDL_Rect& src) const {
  float outX = 1, outY = 1;
  SDL_RenderGetScale(_window->Renderer(), &outX, &outY);
  if (dst.w * outX != static_cast<float>(src.w) || dst.h * outY != static_cast<float>(src.h)) return true;
  SDL_Rect cut;
  if (!SDL_IntersectRect(&src, &content, &cut)) return false;
  // A texel is 1 / out logical pixels; a mirrored quad loses on the other side what its texels lose.
  const int left = cut.x - src.x, right = src.x + src.w - (cut.x + cut.w);
  const int topCut = cut.y - src.y, bottomCut = src.y + src.h - (cut.y + cut.h);
  dst.x += static_cast<float>((flip & SDL_FLIP_HORIZONTAL) ? right : left) / outX;
  dst.y += static_cast<float>((flip & SDL_FLIP_VERTICAL) ? bottomCut : topCut) / outY;
  dst.w = static_cast<float>(cut.w) / outX;
  dst.h = static_cast<float>(cut.h) / outY;
  src = cut;
  return true;
}

// Swaps the texture for the copy of the look at dst's size in output pixels, when one is had:
// dst is rounded to that size and the tint becomes plain, as the copy holds it.
bool SdlRenderBackend::UseDrawnCopy(const std::string& file, DrawnCopies::Look look, SDL_Texture*& texture,
                                    SDL_FRect& dst, SDL_Color& tint) {
  float outX = 1, outY = 1;
  SDL_RenderGetScale(_window->Renderer(), &outX, &outY);
  look.width = static_cast<int>(std::lround(dst.w * outX));
  look.height = static_cast<int>(std::lround(dst.h * outY));
  SDL_Texture* copy = _copies.Get(file, look, _frame);
  if (!copy) return false;
  texture = copy;
  dst.w = static_cast<float>(look.width) / outX;
  dst.h = static_cast<float>(look.height) / outY;
  tint = {255, 255, 255, 255};
  return true;
}

void SdlRenderBackend::DrawClipped(SDL_Texture* texture, const ScreenQuad& quad, Color color, const Rect& view) {
  int texelsX = 0, texelsY = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texelsX, &texelsY);
  const auto corners =
      ClipQuadToView(quad, view, {static_cast<float>(texelsX), static_cast<float>(texelsY)});
  if (!corners) return;
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  DrawCommand command{.kind = DrawCommand::Kind::Geometry, .texture = texture};
  for (std::size_t i = 0; i < 4; ++i) {
    const ClippedVertex& c = (*corners)[i];
    command.vertices[i] = {{c.position.x, c.position.y}, tint, {c.uv.x, c.uv.y}};
  }
  _frameCommands.List().push_back(command);
}

SDL_Surface* SdlRenderBackend::ReadPixels() const {
  // The letterboxed screen in output pixels, centred as SDL centres it. SDL reads where this
  // meets its own rounded viewport and never writes outside it, so rounding cannot overrun.
  SDL_Renderer* r = _window->Renderer();
  int outputW = 0, outputH = 0;
  float scaleX = 1, scaleY = 1;
  SDL_GetRendererOutputSize(r, &outputW, &outputH);
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  const int w = std::min(outputW, static_cast<int>(std::lround(static_cast<float>(Screen::Width()) * scaleX)));
  const int h = std::min(outputH, static_cast<int>(std::lround(static_cast<float>(Screen::Height()) * scaleY)));
  const SDL_Rect area{(outputW - w) / 2, (outputH - h) / 2, w, h};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SdlRenderBackend::Screenshot(const std::string& file, std::string* error) {
  SDL_Surface* surface = _captured ? _captured : ReadPixels();
  if (!surface) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved && error) *error = IMG_GetError();
  if (surface != _captured) SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
