#pragma once
// Keeps a speech bubble readable: the bubble keeps one size whatever its speaker's scale, its
// art shrinks around a short remark (never the text itself), the tail tip sits on this object
// (the speaker's mouth), it opens to the right of the speaker and turns to the left (mirroring
// only the art) when the right side would leave the view, and it is pushed inside the view of
// the camera that shows it. A speaker out of the view shows no bubble, and a bubble that would
// cover one already drawn this frame stays hidden until its place is free.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class SpeechBubblePlacement : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SpeechBubblePlacement>& f);
  void OnFrame() override;

 private:
  // The art's fraction of its full size that holds the text with its padding.
  engine::Vec2 FitToText() const;

  engine::Ref<engine::SceneObject> _bubble;     // shown with a remark; the art and the text below it
  engine::Ref<engine::SpriteRenderer> _sprite;  // the bubble art (a child of the bubble), tail at its lower left
  engine::Ref<engine::TextLabel> _text;         // the remark (a child of the bubble), centred on the art's body
  engine::Vec2 _tailToCentre{0.766f, 0.656f};   // from the tail tip to the art's centre, world units at size 1
  engine::Vec2 _body{1.84f, 1.0f};              // the art's body (without the tail), world units at size 1
  float _bodyCentreY = 0.125f;                  // the body's centre above the art's centre, at size 1
  engine::Vec2 _padding{0.3f, 0.22f};           // room around the text inside the body, at size 1
  float _minFit = 0.4f;                         // the art never shrinks below this fraction
  float _size = 1;                              // world scale of the bubble
  float _margin = 0.05f;                        // world units kept free at the view's edges
  bool _openLeft = false;                       // observed: the bubble opens to the left
  bool _hidden = false;                         // observed: out of sight or waiting for room
};
