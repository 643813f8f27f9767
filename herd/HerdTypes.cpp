/*
 * Enters the component classes of the cells and the herd in the shared type registry, each under a
 * string equal to its class name.
 */
#include "herd/HerdTypes.h"

#include "engine/Reflection.h"
#include "herd/AttackDrive.h"
#include "herd/AttackMode.h"
#include "herd/Cell.h"
#include "herd/CellAI.h"
#include "herd/CellColor.h"
#include "herd/CellSpawner.h"
#include "herd/CombatTestControl.h"
#include "herd/DamageReceiver.h"
#include "herd/EnemyLookout.h"
#include "herd/Flammable.h"
#include "herd/Herd.h"
#include "herd/HerdInstinct.h"
#include "herd/PirateList.h"
#include "herd/Player.h"
#include "herd/PlayerController.h"
#include "herd/WanderAroundPoint.h"

// A new component of the herd needs its own line here before the registry knows it. Cell is the
// one entry that passes a second type, CellBase; the others give only their own class and name.
void RegisterHerdTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<CellColor>("CellColor");
  r.Register<Cell, Orvane::CellEngine::CellBase>("Cell");
  r.Register<AttackDrive>("AttackDrive");
  r.Register<AttackMode>("AttackMode");
  r.Register<Flammable>("Flammable");
  r.Register<DamageReceiver>("DamageReceiver");
  r.Register<CombatTestControl>("CombatTestControl");
  r.Register<HerdInstinct>("HerdInstinct");
  r.Register<WanderAroundPoint>("WanderAroundPoint");
  r.Register<PirateList>("PirateList");
  r.Register<CellAI>("CellAI");
  r.Register<CellSpawner>("CellSpawner");
  r.Register<EnemyLookout>("EnemyLookout");
  r.Register<Herd>("Herd");
  r.Register<Player>("Player");
  r.Register<PlayerController>("PlayerController");
}
