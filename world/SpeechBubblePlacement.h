#pragma once
// Keeps a speech bubble readable: the bubble keeps one size whatever its speaker's scale, its
// tail tip sits on this object (the speaker's mouth), it opens to the right of the speaker and
// turns to the left (mirroring only the bubble art, never the text) when the right side would
// leave the view, and it is pushed inside the view of the camera that shows it.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

class SpeechBubblePlacement : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SpeechBubblePlacement>& f);
  void OnFrame() override;

 private:
  engine::Ref<engine::SceneObject> _bubble;     // the bubble object, its sprite centred on it
  engine::Ref<engine::SpriteRenderer> _sprite;  // the bubble art, tail at its lower left
  engine::Vec2 _tailToCentre{0.766f, 0.656f};   // from the tail tip to the art's centre, world units at size 1
  float _size = 1;                              // world scale of the bubble
  float _margin = 0.05f;                        // world units kept free at the view's edges
  bool _openLeft = false;                       // observed: the bubble opens to the left
};
