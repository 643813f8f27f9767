/*
 * Asks once, at creation, whether settings are being saved, and hides its own object if so.
 */
#include "menus/SavingNotice.h"

#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"

void SavingNotice::Describe(engine::FieldBuilder<SavingNotice>& f) { f.State("_shown", &SavingNotice::_shown); }

void SavingNotice::OnCreate() {
  _shown = !engine::Settings::Saving();
  if (!_shown) Object().SetActive(false);
}
