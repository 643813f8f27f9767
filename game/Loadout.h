#pragma once
// What the player takes into a level: the selected skin (read from the settings store on first
// use and cached for the rest of the run) and the number of zombies to start with.
#include <string>

class Loadout {
 public:
  static inline const std::string SELECTED_SKIN = "SELECTED_SKIN";
  static inline const std::string HERD_START_SIZE = "HERD_START_SIZE";

  static int Skin();
  static void SetSkin(int skin);
  static int HerdStartSize();
  static void SetHerdStartSize(int size);
  // A lost game takes the bought start size away again.
  static void ResetPerks() { SetHerdStartSize(1); }
  // Forgets the cached skin, so the next read goes to the settings store (a new store in tests).
  static void ForgetCache() { _skin = -1; }

 private:
  static inline int _skin = -1;  // -1: not read yet
};
