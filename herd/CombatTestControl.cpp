/*
 * Sets up a fight between placed cells and keeps a log of its outcome. On the first frame it wakes
 * each cell and subscribes two handlers, which append names to _herded and _died. The subscription
 * tokens stay in _watches until OnDestroyed gives them back.
 */
#include "herd/CombatTestControl.h"

#include "animation/SpriteAnimationManager.h"
#include "engine/SceneObject.h"
#include "herd/Cell.h"
#include "world/EnvironmentSettings.h"

CombatTestControl::CombatTestControl() = default;
CombatTestControl::~CombatTestControl() = default;

void CombatTestControl::Describe(engine::FieldBuilder<CombatTestControl>& f) {
  f.Field("_cells", &CombatTestControl::_cells)
      .Field("_worldSpeed", &CombatTestControl::_worldSpeed)
      .State("_herded", &CombatTestControl::_herded)
      .State("_died", &CombatTestControl::_died);
}

void CombatTestControl::OnFirstFrame() {
  Orvane::Animation::SpriteAnimationManager::Load();
  EnvironmentSettings::Speed = _worldSpeed;
  for (const auto& ref : _cells) {
    Cell* cell = ref.Get();
    if (!cell) continue;
    cell->WakeUp();
    Watch watch{cell};
    // The name is copied into the handler, so a later entry does not have to reach the cell object
    // for it.
    const std::string killer = cell->Object().Name();
    watch.herd = cell->OnHerd.Subscribe(
        [this, killer](Cell* victim) { _herded.push_back(killer + ">" + (victim ? victim->Object().Name() : "")); });
    watch.die = cell->OnDie.Subscribe([this](Cell* dead) { _died.push_back(dead->Object().Name()); });
    _watches.push_back(watch);
  }
}

// The handlers hold a pointer to this component and must not outlive it. Cells that are already
// gone are skipped.
void CombatTestControl::OnDestroyed() {
  for (const Watch& watch : _watches)
    if (Cell* cell = watch.cell.Get()) {
      cell->OnHerd.Unsubscribe(watch.herd);
      cell->OnDie.Unsubscribe(watch.die);
    }
  _watches.clear();
}
