/*
 * Registers Health as a field, so that templates can set it.
 */
#include "herd/DamageReceiver.h"

void DamageReceiver::Describe(engine::FieldBuilder<DamageReceiver>& f) { f.Field("Health", &DamageReceiver::Health); }
