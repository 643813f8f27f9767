/*
 * Exposes four flags as fields and, at creation, acts on one of them by deactivating the object;
 * nothing here activates it again.
 */
#include "world/PlatformHider.h"

#include "engine/SceneObject.h"

void PlatformHider::Describe(engine::FieldBuilder<PlatformHider>& f) {
  f.Field("HideForWebPlayer", &PlatformHider::HideForWebPlayer)
      .Field("HideForAndroid", &PlatformHider::HideForAndroid)
      .Field("HideForIOS", &PlatformHider::HideForIOS)
      .Field("HideForWindowsPhone", &PlatformHider::HideForWindowsPhone);
}

void PlatformHider::OnCreate() {
  if (HideForAndroid) Object().SetActive(false);
}
