#include "world/Taunt.h"

void Taunt::Describe(engine::FieldBuilder<Taunt>& f) { f.Field("_taunt", &Taunt::_taunt); }
