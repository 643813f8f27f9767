#pragma once
// Hides an object on some platforms. This build counts as the Android one: HideForAndroid
// deactivates the object when it is created; the other flags are kept for the other builds.
#include "engine/Component.h"
#include "engine/Reflection.h"

class PlatformHider : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PlatformHider>& f);
  void OnCreate() override;

  bool HideForWebPlayer = false;
  bool HideForAndroid = false;
  bool HideForIOS = false;
  bool HideForWindowsPhone = false;
};
