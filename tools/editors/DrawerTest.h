#pragma once
// Shows one level for editing, to try out how a level looks in the editing tools; no
// behaviour of its own.
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "game/Level.h"

class DrawerTest : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<DrawerTest>& f);

 private:
  Level b;
};
