/*
 * Routes static ThrowCard() calls to the catcher created last; without one, not even the sound
 * plays.
 */
#include "game/CardCatcher.h"

#include "core/SoundManager.h"

void CardCatcher::ThrowCard(int cards, engine::Vec3 position) {
  CardCatcher* catcher = _instance.Get();
  if (!catcher) return;
  Orvane::Core::SoundManager::PlaySound(kThrowSound, false);
  catcher->ThrowObject(cards, position);
}

void CardCatcher::OnCreate() {
  _instance = this;
  _arrivedToken = OnArrived.Subscribe([this] { CardArrived(); });
}

void CardCatcher::OnDestroyed() {
  OnArrived.Unsubscribe(_arrivedToken);
  // A newer catcher may have taken over, and its registration must survive.
  if (_instance.Get() == this) _instance.Reset();
}
