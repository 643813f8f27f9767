#pragma once
// Draws the world with the SDL renderer: each camera in order of depth into its rectangle of
// the logical screen, clearing it first when asked, then what it sees back to front. Keeps the
// pixels of the frames whose screenshots were asked, so Screenshot saves exactly that frame.
// A frame is recorded as commands before it is drawn: on the software renderer a frame equal
// to the last one drawn is not drawn again, and a clear the opaque tiles cover is left out.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/render/DirectCopies.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/DrawnCopies.h"
#include "engine/render/QuadClip.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Camera;
class Drawable;
class SceneObject;
class SdlWindow;

class SdlRenderBackend : public RenderBackend {
 public:
  // drawEveryFrame false (headless runs): only the frames in captureFrames are drawn.
  SdlRenderBackend(std::shared_ptr<SdlWindow> window, std::vector<long> captureFrames, bool drawEveryFrame);
  ~SdlRenderBackend() override;

  void Render(World& world) override;
  bool Screenshot(const std::string& file, std::string* error) override;
  std::size_t CopiesMade() const { return _copies.Made(); }  // pictures and texts copied as drawn

 private:
  bool FillsOutput(const Camera& camera) const;
  // Draws order from first on; clear false: the camera's colour is already on the screen, or hidden.
  void DrawCamera(const Camera& camera, const std::vector<Drawable*>& order, std::size_t first, bool clear);
  struct Cover {
    std::size_t camera, drawable;  // what comes before it in the frame is hidden
  };
  Cover FindCover(const std::vector<Camera*>& cameras);
  void Draw(const Drawable& drawable, const Camera& camera);
  // The pictures of order[begin, end) not loaded yet.
  void PreloadPictures(const std::vector<Drawable*>& order, const Camera& camera, std::size_t end, std::size_t begin = 0);
  std::pair<int, int> DrawnPixels(const SceneObject& object, Rect local, const Camera& camera) const;
  // Draws a picture over a rectangle of an object's local space (scale < 0 mirrors it); an
  // opaque one without blending. With its file, from a copy at the drawn size when far larger.
  // file: the picture's file, when it is one; copyKey: what its drawn copies are kept under,
  // when not under file (a text block's name).
  void DrawQuad(const TextureCache::Picture& picture, const std::string* file, const SceneObject& object, Rect local,
                Vec2 mirror, Color color, const Camera& camera, const std::string* copyKey = nullptr);
  void TrimTexts();
  bool TrimToContent(const SDL_Rect& content, SDL_RendererFlip flip, SDL_FRect& dst, SDL_Rect& src) const;
  bool UseDrawnCopy(const std::string& file, DrawnCopies::Look look, SDL_Texture*& texture, SDL_FRect& dst,
                    SDL_Color& tint);
  // A quad much larger than the view, cut to the part that can meet it and drawn as triangles.
  void DrawClipped(SDL_Texture* texture, const ScreenQuad& quad, Color color, const Rect& view);
  SDL_Surface* ReadPixels() const;
  std::size_t TexturesMade() const { return _textures.Made() + _texts.Made() + _copies.Made(); }
  static int NoteWindowEvent(void* backend, SDL_Event* event);

  std::shared_ptr<SdlWindow> _window;  // first in, last out: the caches free textures before it goes
  TextureCache _textures;
  TextCache _texts;
  DrawnCopies _copies;
  DirectCopies _direct;
  std::vector<long> _captureFrames;
  bool _drawEveryFrame;
  long _frame = 0;
  SDL_Surface* _captured = nullptr;  // pixels of the last captured frame
  std::vector<std::vector<Drawable*>> _orders;  // each camera's, this frame
  long _framesShown = 0;
  std::vector<TextureCache::Wanted> _newPictures;  // scratch space of PreloadPictures
  DrawCommands _frameCommands, _shownCommands;  // this frame's drawing; the last frame drawn
  bool _software = false;                       // SDL's software renderer draws
  std::atomic<bool> _windowTouched = false;     // shown, moved, resized or lost since the last frame drawn
};

}  // namespace engine
