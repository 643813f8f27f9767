#pragma once
// Holds hit points for templates that carry them; nothing reads them.
#include "engine/Component.h"
#include "engine/Reflection.h"

class DamageReceiver : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<DamageReceiver>& f);

  int Health = 0;
};
