#include "game/PowerUpTypes.h"

#include "engine/Reflection.h"
#include "game/PowerUpManager.h"

void RegisterPowerUpTypes() { engine::TypeRegistry::Instance().Register<PowerUpManager>("PowerUpManager"); }
