#pragma once
// Which skins the player has unlocked, over the skin catalogue (the resource "Skins": cost and
// shape per skin, in the main menu's display order). The first skin and every free one are
// always unlocked; the others when "SKIN_UNLOCKED_" + index holds 1.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "herd/CellShapeList.h"

struct SkinData {
  int Skin = 0;  // animation set of the skin; -1: cannot be chosen
  int Cost = 0;  // blocks to unlock it; 0: free
  CellShapeList::SHAPE Shape = CellShapeList::SHAPE::SKIN_CIRCLE;
};

struct SkinDataBase {
  std::vector<SkinData> Skins;
};

class SkinLocker {
 public:
  static inline const std::string _path = "Skins";
  static inline const std::string UNLOCKED_KEY = "SKIN_UNLOCKED_";

  // Loads the catalogue resource and the unlock flags; a missing or malformed catalogue is
  // logged once and leaves an empty one.
  static void Load();
  static void Load(const nlohmann::json& catalogue, const std::string& source);
  // Writes every unlock flag, index 0 included.
  static void Save();

  static inline SkinDataBase Skins;
  static inline std::vector<bool> Unlocked;
};
