#pragma once
// Declares how a shape fights. The enemy behaviour picks its attacks by it, and herd zombies
// that fight with swords are immune to swords.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"

class AttackMode : public engine::Component {
 public:
  enum class MODE { SWORD = 0, GUN = 1, NONE = 2, CLAW = 3 };
  static void Describe(engine::FieldBuilder<AttackMode>& f);

  MODE Mode = MODE::SWORD;
};

BT_ENUM_NAMES(AttackMode::MODE, "SWORD", "GUN", "NONE", "CLAW");
