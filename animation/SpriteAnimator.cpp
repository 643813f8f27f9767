/*
 * Plays one slot at a time on the object's sprite renderer, timed by scene time. Play and Stop
 * only set flags, which OnFrame acts on later. The animator waits in LIMBO until the library is
 * ready and a renderer is found, then moves between IDLE and PLAYING. Switch changes the slot, and
 * ShowFrame both sets the sprite and schedules the next step.
 */
#include "animation/SpriteAnimator.h"

#include "animation/SpriteAnimationManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

BT_ENUM_NAMES(Orvane::Animation::SpriteAnimator::STATE, "LIMBO", "IDLE", "PLAYING");

namespace Orvane::Animation {

void SpriteAnimator::Describe(engine::FieldBuilder<SpriteAnimator>& f) {
  f.Field("AutoPlay", &SpriteAnimator::AutoPlay)
      .Field("AutoPlayAnimation", &SpriteAnimator::AutoPlayAnimation)
      .Field("AutoLoop", &SpriteAnimator::AutoLoop)
      .Field("Animations", &SpriteAnimator::Animations)
      .State("_newAnimation", &SpriteAnimator::_newAnimation)
      .State("_currentAnimation", &SpriteAnimator::_currentAnimation)
      .State("_previousAnimation", &SpriteAnimator::_previousAnimation)
      .State("_currentFrame", &SpriteAnimator::_currentFrame)
      .State("_timeForNextFrame", &SpriteAnimator::_timeForNextFrame)  // scene time
      .State("_play", &SpriteAnimator::_play)
      .State("_stop", &SpriteAnimator::_stop)
      .State("_returnToPreviousAnimation", &SpriteAnimator::_returnToPreviousAnimation)
      .State("_eventFrame", &SpriteAnimator::_eventFrame)
      .State("_state", &SpriteAnimator::_state);
}

// Only records the request, so a later call before the next update replaces an earlier one. A
// request made in LIMBO is kept, unless AutoPlay overwrites its slot.
void SpriteAnimator::Play(int animation, bool returnToPreviousAnimation) {
  if (animation < 0 || animation >= static_cast<int>(Animations.size())) return;
  if (Animations[static_cast<std::size_t>(animation)] == ANIMATION_ID::NONE) return;
  _newAnimation = animation;
  _returnToPreviousAnimation = returnToPreviousAnimation;
  _play = true;
}

// Stays true on every update while the event frame is shown, so a caller that must act once has to
// remember that it did.
bool SpriteAnimator::IsEventFrame() const {
  return _eventFrame >= 0 && _state == STATE::PLAYING && _currentFrame == _eventFrame;
}

// Keeps _animations parallel to Animations. An id missing from the library leaves a null slot,
// which Play accepts but Switch refuses. After Animations changes, this must run again before new
// slots can play.
void SpriteAnimator::Load() {
  _animations.assign(Animations.size(), nullptr);
  for (std::size_t k = 0; k < Animations.size(); ++k)
    if (Animations[k] != ANIMATION_ID::NONE) _animations[k] = SpriteAnimationManager::GetAnimation(Animations[k]);
}

void SpriteAnimator::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      UpdateLimbo();
      break;
    case STATE::IDLE:
      if (_play) {
        _play = false;
        if (Switch()) _state = STATE::PLAYING;
      }
      break;
    case STATE::PLAYING:
      UpdatePlaying();
      break;
  }
}

void SpriteAnimator::UpdateLimbo() {
  if (!SpriteAnimationManager::IsReady()) return;
  Load();
  _renderer = Object().GetComponent<engine::SpriteRenderer>();
  // Stays in LIMBO and tries again next frame.
  if (!_renderer) return;
  if (AutoPlay) {
    _newAnimation = AutoPlayAnimation;
    _play = true;
  }
  _state = STATE::IDLE;
}

void SpriteAnimator::UpdatePlaying() {
  if (_play) {
    _play = false;
    Switch();  // stays PLAYING even when the switch fails
    return;
  }
  if (_stop) {
    _currentFrame = 0;
    _stop = false;
    ShowFrame();
    _state = STATE::IDLE;
    return;
  }
  if (engine::Time::SceneTime() < _timeForNextFrame) return;
  SpriteAnimation* animation = Current();
  if (!animation) return;
  // With 3 frames, frames 0 and 1 advance; at frame 2 the animation loops or ends.
  if (_currentFrame < animation->FrameCount() - 1) {
    ++_currentFrame;
    ShowFrame();
  } else if (animation->Loop || AutoLoop) {
    _currentFrame = 0;
    ShowFrame();
  } else {
    // Raised before the return flag is read: a handler that calls Play(n) clears that flag, so its
    // own request stands and is started from IDLE on the next update.
    OnDone.Raise(Animations[static_cast<std::size_t>(_currentAnimation)], _currentAnimation);
    if (_returnToPreviousAnimation) {
      _returnToPreviousAnimation = false;
      _newAnimation = _previousAnimation;
      _play = true;
    }
    _state = STATE::IDLE;
    ShowFrame();
  }
}

// Changes nothing unless the slot holds a loaded animation. If slot 0 is playing and Play(2, true)
// was called, previous becomes 0 and current 2, so slot 0 is requested again when slot 2 ends.
bool SpriteAnimator::Switch() {
  if (_newAnimation < 0 || _newAnimation >= static_cast<int>(_animations.size())) return false;
  SpriteAnimation* animation = _animations[static_cast<std::size_t>(_newAnimation)].Get();
  if (!animation) return false;
  _previousAnimation = _currentAnimation;
  _currentAnimation = _newAnimation;
  _currentFrame = 0;
  _eventFrame = animation->EventFrame;
  ShowFrame();
  return true;
}

SpriteAnimation* SpriteAnimator::Current() const {
  if (_currentAnimation < 0 || _currentAnimation >= static_cast<int>(_animations.size())) return nullptr;
  return _animations[static_cast<std::size_t>(_currentAnimation)].Get();
}

void SpriteAnimator::ShowFrame() {
  SpriteAnimation* animation = Current();
  if (!animation || _currentFrame >= animation->FrameCount()) return;
  const auto frame = static_cast<std::size_t>(_currentFrame);
  // Counted from now, not from the time the last frame was due, so a late update delays the rest
  // instead of skipping frames.
  _timeForNextFrame = engine::Time::SceneTime() + animation->Duration[frame];
  if (_renderer) _renderer->SetSprite(animation->Frames[frame]);
}

}  // namespace Orvane::Animation
