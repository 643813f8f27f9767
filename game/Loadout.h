#pragma once
// What the player takes into a level. So far the selected skin, read from the settings store
// on first use and cached for the rest of the run.
#include <string>

class Loadout {
 public:
  static inline const std::string SELECTED_SKIN = "SELECTED_SKIN";

  static int Skin();
  static void SetSkin(int skin);

 private:
  static inline int _skin = -1;  // -1: not read yet
};
