#include "game/SkinLocker.h"

#include <cmath>
#include <optional>
#include <string>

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

namespace {

// The dearest a skin may be: a price the catalogue cannot state is read as this, never as a
// price that is free or pays the player.
constexpr int kMaxCost = 1000000;
constexpr int kMaxSkin = 1000;

// A whole number within [low, high] from the entry, or none (with why) when it is anything else.
std::optional<int> WholeNumber(const nlohmann::json& entry, const char* key, int low, int high, std::string& why) {
  const auto it = entry.find(key);
  if (it == entry.end()) return std::nullopt;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || std::floor(it->get<double>()) != it->get<double>()) {
    why = std::string("\"") + key + "\" is not a whole number";
    return std::nullopt;
  }
  const double value = it->get<double>();
  if (value < low || value > high) {
    why = std::string("\"") + key + "\" is outside " + std::to_string(low) + " to " + std::to_string(high);
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// One catalogue entry, checked field by field; a bad field is logged and takes a safe value.
SkinData ReadSkin(const nlohmann::json& entry, std::size_t index, const std::string& source) {
  SkinData data;
  auto complain = [&](const std::string& why) {
    engine::LogOnce("Skins: " + source + " skin " + std::to_string(index) + ": " + why);
  };
  if (!entry.is_object()) {
    complain("not an object; it cannot be bought");
    data.Cost = kMaxCost;
    return data;
  }
  std::string why;
  if (auto skin = WholeNumber(entry, "Skin", 0, kMaxSkin, why)) data.Skin = *skin;
  else if (!why.empty()) complain(why + "; skin 0 is shown");
  why.clear();
  if (auto cost = WholeNumber(entry, "Cost", 0, kMaxCost, why)) data.Cost = *cost;
  else if (!why.empty()) {
    complain(why + "; it costs " + std::to_string(kMaxCost));
    data.Cost = kMaxCost;
  }
  if (const auto shape = entry.find("Shape"); shape != entry.end()) {
    const auto known = shape->is_string() ? engine::EnumFromName<CellShapeList::SHAPE>(shape->get<std::string>()) : std::nullopt;
    if (known) data.Shape = *known;
    else complain("\"Shape\" is not a shape's name; the default shape is used");
  }
  return data;
}

}  // namespace

// The catalogue is checked once, when it is read: whatever it holds, what the menus and the
// shop see afterwards are skins with a shape and a price from 0 to kMaxCost.
void SkinLocker::Load(const nlohmann::json& catalogue, const std::string& source) {
  Skins.Skins.clear();
  const auto list = catalogue.is_object() ? catalogue.find("Skins") : catalogue.end();
  if (!catalogue.is_object() || list == catalogue.end() || !list->is_array()) {
    engine::LogOnce("Skins: " + source + " has no list \"Skins\"; no skins to choose");
  } else {
    for (std::size_t i = 0; i < list->size(); ++i) Skins.Skins.push_back(ReadSkin((*list)[i], i, source));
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
