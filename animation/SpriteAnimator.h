#pragma once
// Plays animations of the library on the sprite renderer of its object, one slot at a time.
// Callers address slots by index (by convention idle, walk, then attack or death); OnDone is
// raised when a non-looping animation has shown its last frame for its full duration.
#include <vector>

#include "animation/ANIMATION_ID.h"
#include "animation/SpriteAnimation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::Animation {

class SpriteAnimator : public engine::Component {
 public:
  enum class STATE { LIMBO, IDLE, PLAYING };
  static void Describe(engine::FieldBuilder<SpriteAnimator>& f);

  // Ignored for a slot beyond the list or holding NONE; switches at the next update.
  void Play(int animation, bool returnToPreviousAnimation = false);
  void Stop() { _stop = true; }
  bool IsEventFrame() const;
  int GetCurrentAnimationIndex() const { return _currentAnimation; }
  void Load();
  STATE State() const { return _state; }
  int CurrentFrame() const { return _currentFrame; }

  engine::Event<ANIMATION_ID, int> OnDone;

  bool AutoPlay = false;
  int AutoPlayAnimation = 0;
  bool AutoLoop = false;
  std::vector<ANIMATION_ID> Animations;  // the slots

  void OnFrame() override;

 private:
  void UpdateLimbo();
  void UpdatePlaying();
  bool Switch();
  void ShowFrame();
  SpriteAnimation* Current() const;

  std::vector<engine::Ref<SpriteAnimation>> _animations;
  int _newAnimation = 0;
  int _currentAnimation = 0;
  int _previousAnimation = 0;
  int _currentFrame = 0;
  float _timeForNextFrame = 0;
  bool _play = false;
  bool _stop = false;
  bool _returnToPreviousAnimation = false;
  int _eventFrame = -1;
  engine::Ref<engine::SpriteRenderer> _renderer;
  STATE _state = STATE::LIMBO;
};

}  // namespace Orvane::Animation
