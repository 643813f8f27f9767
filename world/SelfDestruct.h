#pragma once
// Destroys its object TimeToLive seconds of scene time after its first frame.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"

class SelfDestruct : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, WAITING = 1, DESTROYED = 2 };
  static void Describe(engine::FieldBuilder<SelfDestruct>& f);
  void OnFrame() override;

  float TimeToLive = 3;

 private:
  STATE _state = STATE::LIMBO;
  float _timeToDie = 0;
};

BT_ENUM_NAMES(SelfDestruct::STATE, "LIMBO", "WAITING", "DESTROYED");
