#pragma once
// The play scene's power-up cards. So far the manager keeps the positions at which power-ups
// were requested (an enemy of group 3 killed by the herd); without a running manager a request
// does nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class PowerUpManager : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PowerUpManager>& f);

  // Appends position to the running manager's requests; nothing without one.
  static void RequestPowerUp(engine::Vec3 position);
  static PowerUpManager* Instance() { return _instance.Get(); }
  const std::vector<engine::Vec3>& Requests() const { return _powerUpRequest; }

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  static inline engine::Ref<PowerUpManager> _instance;
  std::vector<engine::Vec3> _powerUpRequest;  // oldest first
};
