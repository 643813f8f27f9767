#include "world/SpeechBubblePlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace {

// The first camera, in drawing order, that shows the layer.
const engine::Camera* CameraShowing(const engine::SceneObject& object) {
  const engine::RenderList* list = engine::RenderList::Of(object.OwnerWorld());
  if (!list) return nullptr;
  for (const engine::Camera* camera : list->CamerasInDrawOrder())
    if (camera->SeesLayer(object.Layer())) return camera;
  return nullptr;
}

float SafeInverse(float scale) { return std::fabs(scale) > 1e-6f ? 1.0f / std::fabs(scale) : 1.0f; }

// The bubbles drawn so far in this frame: a bubble that would cover one of them waits, hidden,
// until the place is free, so that a crowd of speakers never piles its remarks up.
struct ShownBubbles {
  const engine::World* world = nullptr;
  long frame = -1;
  std::vector<engine::Rect> rects;
};

ShownBubbles& ShownThisFrame(const engine::World* world) {
  static ShownBubbles shown;
  if (shown.world != world || shown.frame != engine::Time::FrameCount()) {
    shown.world = world;
    shown.frame = engine::Time::FrameCount();
    shown.rects.clear();
  }
  return shown;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void SpeechBubblePlacement::Describe(engine::FieldBuilder<SpeechBubblePlacement>& f) {
  f.Field("_bubble", &SpeechBubblePlacement::_bubble)
      .Field("_sprite", &SpeechBubblePlacement::_sprite)
      .Field("_text", &SpeechBubblePlacement::_text)
      .Field("_tailToCentre", &SpeechBubblePlacement::_tailToCentre)  // world units at size 1
      .Field("_body", &SpeechBubblePlacement::_body)                  // world units at size 1
      .Field("_bodyCentreY", &SpeechBubblePlacement::_bodyCentreY)    // world units at size 1
      .Field("_padding", &SpeechBubblePlacement::_padding)            // world units at size 1
      .Field("_minFit", &SpeechBubblePlacement::_minFit)              // fraction of the art's size
      .Field("_size", &SpeechBubblePlacement::_size)                  // world scale of the bubble
      .Field("_margin", &SpeechBubblePlacement::_margin)              // world units
      .State("_openLeft", &SpeechBubblePlacement::_openLeft)
      .State("_hidden", &SpeechBubblePlacement::_hidden);
}

engine::Vec2 SpeechBubblePlacement::FitToText() const {
  const engine::TextLabel* text = _text.Get();
  if (!text || text->Text().empty()) return {1, 1};
  const engine::Vec2 measured = text->MeasuredSize();
  auto fit = [&](float need, float room) { return std::clamp(need / std::max(room, 1e-3f), _minFit, 1.0f); };
  return {fit(measured.x + _padding.x, _body.x), fit(measured.y + _padding.y, _body.y)};
}

void SpeechBubblePlacement::OnFrame() {
  engine::SceneObject* bubble = _bubble.Get();
  if (!bubble || !bubble->ActiveInHierarchy()) return;
  // One world size, whatever the speaker's scale (and never mirrored by a negative one).
  const engine::Vec3 parentScale = bubble->Parent() ? bubble->Parent()->LossyScale() : engine::Vec3{1, 1, 1};
  bubble->SetLocalScale({_size * SafeInverse(parentScale.x), _size * SafeInverse(parentScale.y), 1});

  // The art shrinks around the text; the text keeps its size on the body's centre.
  const engine::Vec2 fit = FitToText();
  engine::SpriteRenderer* sprite = _sprite.Get();
  if (sprite && &sprite->Object() != bubble) sprite->Object().SetLocalScale({fit.x, fit.y, 1});
  if (engine::TextLabel* text = _text.Get(); text && &text->Object() != bubble)
    text->Object().SetLocalPosition({0, _bodyCentreY * fit.y, 0});

  engine::Rect art{-1, -0.7f, 2, 1.4f};
  if (sprite && sprite->GetSprite()) art = sprite->GetSprite()->Bounds();
  const float halfW = art.width * fit.x * _size / 2, halfH = art.height * fit.y * _size / 2;
  const engine::Vec3 mouth = Object().Position();
  const engine::Vec2 offset{_tailToCentre.x * fit.x * _size, _tailToCentre.y * fit.y * _size};
  engine::Vec3 centre{mouth.x + offset.x, mouth.y + offset.y, mouth.z};

  _openLeft = false;
  bool speakerInView = true;
  if (const engine::Camera* camera = CameraShowing(*bubble)) {
    const float depth = mouth.z - camera->Object().Position().z;
    const engine::Vec3 low = camera->ViewportToWorld({0, 0, depth}), high = camera->ViewportToWorld({1, 1, depth});
    const float left = std::min(low.x, high.x) + _margin, right = std::max(low.x, high.x) - _margin;
    const float bottom = std::min(low.y, high.y) + _margin, top = std::max(low.y, high.y) - _margin;
    // A speaker out of sight says nothing on screen: pushed in, its bubble would hang at the
    // edge with nobody beside it, on top of every other unseen speaker's.
    speakerInView = mouth.x >= left - _margin && mouth.x <= right + _margin && mouth.y >= bottom - _margin &&
                    mouth.y <= top + _margin;
    if (centre.x + halfW > right) {
      _openLeft = true;
      centre.x = mouth.x - offset.x;
    }
    if (right - left >= 2 * halfW) centre.x = std::clamp(centre.x, left + halfW, right - halfW);
    if (top - bottom >= 2 * halfH) centre.y = std::clamp(centre.y, bottom + halfH, top - halfH);
  }
  if (sprite) sprite->SetFlipX(_openLeft);
  bubble->SetPosition(centre);

  const engine::Rect area{centre.x - halfW, centre.y - halfH, 2 * halfW, 2 * halfH};
  ShownBubbles& shown = ShownThisFrame(bubble->OwnerWorld());
  bool visible = speakerInView;
  for (const engine::Rect& other : shown.rects)
    if (visible && Overlap(area, other)) visible = false;
  if (visible) shown.rects.push_back(area);
  _hidden = !visible;
  if (sprite) sprite->SetEnabled(visible);
  if (engine::TextLabel* text = _text.Get()) text->SetEnabled(visible);
}
