/*
 * Keeps textures of pictures already scaled and tinted, so that later frames can draw them one to
 * one. Get first looks for a finished copy, then notes a new look in _seen, and calls Make when
 * that look returns in a later frame. Both maps are keyed by file, which lets Forget drop a
 * picture's copies and its waiting looks together. A null from Get tells the caller to draw the
 * look itself.
 */
#include "engine/render/DrawnCopies.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/TextureDraw.h"

namespace engine {

DrawnCopies::DrawnCopies(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info;
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
             (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// SDL_DestroyRenderer frees a renderer's textures too, so this object has to go before its
// renderer.
DrawnCopies::~DrawnCopies() {
  for (auto& [file, copies] : _copies)
    for (const Copy& copy : copies)
      if (copy.texture) SDL_DestroyTexture(copy.texture);
}

bool DrawnCopies::Worth(const Look& look) {
  const SDL_Color& t = look.tint;
  return look.width != look.src.w || look.height != look.src.h || t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255;
}

SDL_Texture* DrawnCopies::Get(const std::string& file, const Look& look, long frame) {
  if (!_enabled || !look.texture || look.width <= 0 || look.height <= 0 || !Worth(look)) return nullptr;
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
  // For an 800 x 600 output the limit is 720000 pixels: 1000 x 700 passes, 1000 x 800 does not.
  // Multiplying as floats avoids integer overflow.
  if (static_cast<float>(look.width) * static_cast<float>(look.height) >
      kMaxOutputs * static_cast<float>(outputW) * static_cast<float>(outputH))
    return nullptr;
  std::vector<Copy>& copies = _copies[file];
  for (Copy& copy : copies)
    if (copy.look == look) {
      copy.lastFrame = frame;
      return copy.texture;
    }
  // A look is copied the second frame it is drawn in, so one drawn once (a fade's step, a
  // scene's first frame) costs no copy.
  std::vector<Seen>& seen = _seen[file];
  auto first = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.look == look; });
  if (first == seen.end()) {
    if (seen.size() >= kPerPicture)
      seen.erase(
          std::min_element(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.frame < b.frame; }));
    seen.push_back({look, frame});
    return nullptr;
  }
  // A look drawn twice in one frame still counts as seen once. First seen in frame 10, it gets its
  // copy in frame 11 or whenever it next appears.
  if (first->frame == frame) return nullptr;
  auto slot = copies.end();
  if (copies.size() >= kPerPicture) {
    slot = std::min_element(copies.begin(), copies.end(),
                            [](const Copy& a, const Copy& b) { return a.lastFrame < b.lastFrame; });
    // A copy last drawn in frame 40 can be replaced from frame 140 on. Until then the new look
    // stays in _seen and is tried again at its next drawing.
    if (frame - slot->lastFrame < kIdleFrames) return nullptr;
    if (slot->texture) SDL_DestroyTexture(slot->texture);
  }
  seen.erase(first);
  // A failed Make is stored as a null texture, so the look is not tried again each frame; the
  // lookup above then returns that null.
  SDL_Texture* texture = Make(look);
  if (slot == copies.end())
    copies.push_back({look, texture, frame});
  else
    *slot = {look, texture, frame};
  return texture;
}

void DrawnCopies::Forget(const std::string& file) {
  // Looks compare textures by pointer, so an old entry could match a new texture at the same
  // address.
  _seen.erase(file);
  const auto it = _copies.find(file);
  if (it == _copies.end()) return;
  for (const Copy& copy : it->second)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  _copies.erase(it);
}

// The look drawn once into a transparent texture of its drawn size, so the copy holds the
// scaled, tinted colour and alpha the frame would blend.
SDL_Texture* DrawnCopies::Make(const Look& look) {
  SDL_Texture* copy =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, look.width, look.height);
  ++_made;
  if (!copy) {
    LogOnce(std::string("Render: cannot make a copy of a picture as drawn: ") + SDL_GetError());
    return nullptr;
  }
  const bool made = DrawIntoTarget(_renderer, copy, look.texture, &look.src, look.tint);
  if (!made) {
    LogOnce(std::string("Render: cannot make a copy of a picture as drawn: ") + SDL_GetError());
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return ReadableTexture(_renderer, copy);
}

}  // namespace engine
