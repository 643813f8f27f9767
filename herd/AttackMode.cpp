/*
 * Registers Mode with the engine's field builder under its own name.
 */
#include "herd/AttackMode.h"

void AttackMode::Describe(engine::FieldBuilder<AttackMode>& f) { f.Field("Mode", &AttackMode::Mode); }
