#include "game/PowerUpManager.h"

void PowerUpManager::Describe(engine::FieldBuilder<PowerUpManager>& f) {
  f.State("_powerUpRequest", &PowerUpManager::_powerUpRequest);
}

void PowerUpManager::RequestPowerUp(engine::Vec3 position) {
  if (PowerUpManager* manager = _instance.Get()) manager->_powerUpRequest.push_back(position);
}

void PowerUpManager::OnCreate() { _instance = this; }

void PowerUpManager::OnDestroyed() {
  if (_instance.Get() == this) _instance.Reset();
}
