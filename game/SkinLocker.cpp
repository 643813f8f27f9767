#include "game/SkinLocker.h"

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"

using engine::Settings;

void SkinLocker::Load() {
  auto json = engine::Resources::LoadJson(_path);
  Load(json ? *json : nlohmann::json(), _path + ".json");
}

void SkinLocker::Load(const nlohmann::json& catalogue, const std::string& source) {
  Skins.Skins.clear();
  const nlohmann::json* list = catalogue.is_object() ? &catalogue["Skins"] : nullptr;
  if (!list || !list->is_array()) {
    engine::LogOnce("Skins: " + source + " has no list \"Skins\"; no skins to choose");
  } else {
    for (const auto& entry : *list) {
      SkinData data;
      if (entry.is_object()) {
        data.Skin = entry.value("Skin", 0);
        data.Cost = entry.value("Cost", 0);
        if (auto shape = engine::EnumFromName<CellShapeList::SHAPE>(entry.value("Shape", std::string())))
          data.Shape = *shape;
      }
      Skins.Skins.push_back(data);
    }
  }
  Unlocked.assign(Skins.Skins.size(), false);
  if (!Unlocked.empty()) Unlocked[0] = true;
  for (std::size_t i = 1; i < Unlocked.size(); ++i)
    Unlocked[i] = Settings::GetInt(UNLOCKED_KEY + std::to_string(i), 0) == 1 || Skins.Skins[i].Cost == 0;
}

void SkinLocker::Save() {
  for (std::size_t i = 0; i < Unlocked.size(); ++i) Settings::SetInt(UNLOCKED_KEY + std::to_string(i), Unlocked[i] ? 1 : 0);
  Settings::SaveSoon();  // a bought skin survives a crash
}
