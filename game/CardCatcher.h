#pragma once
// The object catcher that flies power-up cards to the power-up bar; every landed card raises
// the class-wide OnCardArrived, which the power-up manager waits for.
#include "game/ObjectCatcher.h"

class CardCatcher : public ObjectCatcher {
 public:
  static constexpr int kThrowSound = 16;

  // With a running card catcher: plays the card sound and queues cards throws.
  static void ThrowCard(int cards, engine::Vec3 position);
  static CardCatcher* Instance() { return _instance.Get(); }
  void CardArrived() { OnCardArrived.Raise(); }
  void ThrowC() { ThrowObject(1, {}); }  // test operation

  void OnCreate() override;
  void OnDestroyed() override;

  static inline engine::Event<> OnCardArrived;

 private:
  static inline engine::Ref<CardCatcher> _instance;
  engine::Event<>::Token _arrivedToken = 0;
};
