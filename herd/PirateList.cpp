/*
 * Loads the templates step by step through a small state machine and answers lookups on the live
 * instance. Go() only raises a flag; OnFrame consumes it in LIMBO, loads one template per frame in
 * LOADING and then rests in READY. Each load also notes its path, from which Need() names a
 * missing template. The static queries reach the instance through _instance and give an empty
 * answer without one.
 */
#include "herd/PirateList.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Steps count from 0, so this means six templates; adding one takes a new row in LoadStep and a
// higher number here.
constexpr int kLastLoadStep = 5;

// The path each slot was last loaded from, to name it when it turns out to be missing.
std::map<const PirateList::Prefab*, std::string>& SlotPaths() {
  static std::map<const PirateList::Prefab*, std::string> paths;
  return paths;
}
}  // namespace

PirateList::PirateList() { _instance = this; }

void PirateList::Describe(engine::FieldBuilder<PirateList>& f) {
  f.State("_go", &PirateList::_go)
      .State("_loadStep", &PirateList::_loadStep)  // next template to load, 0 to 5
      .State("_state", &PirateList::_state)
      .State("_nextState", &PirateList::_nextState)
      .Field("_pirate", &PirateList::_pirate);  // the table of pirate kinds
}

void PirateList::Go() {
  if (PirateList* list = _instance.Get()) list->_go = true;
}

bool PirateList::IsReady() {
  const PirateList* list = _instance.Get();
  return list && list->_state == STATE::READY;
}

const PirateProperties* PirateList::PirateByName(PirateProperties::NAME name) {
  const PirateList* list = _instance.Get();
  return list ? list->GetPirate(name) : nullptr;
}

const PirateProperties* PirateList::GetPirate(PirateProperties::NAME name) const {
  for (const PirateProperties& row : _pirate)
    if (row.PirateName == name) return &row;
  return nullptr;
}

const std::vector<PirateProperties>& PirateList::Pirate() {
  // A static table, so that the returned reference stays valid after the call.
  static const std::vector<PirateProperties> none;
  const PirateList* list = _instance.Get();
  return list ? list->_pirate : none;
}

void PirateList::OnCreate() {
  _instance = this;
  _state = STATE::LIMBO;
}

void PirateList::OnDestroyed() { _state = STATE::LIMBO; }

void PirateList::OnFrame() {
  // A transition takes effect one frame after it was chosen. If frame 1 sees _go, frames 2 to 7
  // load steps 0 to 5, frame 8 finds step 6 and chooses READY, and IsReady() turns true in frame
  // 9.
  _state = _nextState;
  switch (_state) {
    case STATE::LIMBO:
      if (_go) {
        _loadStep = 0;
        _go = false;
        _nextState = STATE::LOADING;
      }
      break;
    case STATE::LOADING:
      if (_loadStep > kLastLoadStep) {
        _nextState = STATE::READY;
      } else {
        LoadStep(_loadStep);
        ++_loadStep;
      }
      break;
    case STATE::READY:
      break;
  }
}

void PirateList::LoadStep(int step) {
  // In loading order: one a frame.
  const std::array<std::pair<const char*, Prefab*>, kLastLoadStep + 1> templates = {{
      {"Prefabs/Bonetide/Pirate", &PiratePrefab},
      {"Prefabs/Fire", &FirePrefab},
      {"Prefabs/Animal", &AnimalPrefab},
      {"Prefabs/Bonetide/ZombieCell", &ZombiePrefab},
      {"Prefabs/Bonetide/Bullet", &BulletPrefab},
      {"Prefabs/Bonetide/Bomb", &BombPrefab},
  }};
  if (step < 0 || step > kLastLoadStep) return;
  const auto& [path, slot] = templates[static_cast<std::size_t>(step)];
  // Noted before the file is looked for, so that a missing template can be named too. Loading
  // again also replaces what the slot held before, with none if the file is not there.
  SlotPaths()[slot] = path;
  // Scenes that make no pirates, animals or projectiles do not ship their templates.
  *slot = engine::Resources::Exists(path, ".json") ? engine::Template::Load(path) : nullptr;
}

// The path is found by the address of slot, so pass the class's own member: a copy of the pointer
// would be reported without its path.
const engine::Template* PirateList::Need(const Prefab& slot) {
  if (slot) return slot.get();
  const auto it = SlotPaths().find(&slot);
  engine::LogOnce("PirateList: the template " + (it == SlotPaths().end() ? std::string("asked for") : it->second) +
                  " is missing; nothing is made from it");
  return nullptr;
}
