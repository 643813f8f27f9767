#pragma once
// The scene's cache of the templates that enemies, zombies and projectiles are made from. On
// Go() it loads them one per frame; the references are class-wide and stay valid across scene
// changes. A template a scene does not ship stays empty without a word; Need() reports it the
// first time something is to be made from it. It also holds the scene's table of pirate kinds.
// Constructing a list fills the reincarnation table.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "herd/PirateProperties.h"
#include "herd/ReincarnationList.h"

class PirateList : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, LOADING = 1, READY = 2 };
  using Prefab = std::shared_ptr<const engine::Template>;

  PirateList();
  static void Describe(engine::FieldBuilder<PirateList>& f);

  // Start loading on the live instance; nothing without one.
  static void Go();
  // The live instance has loaded every template.
  static bool IsReady();
  // The template in slot (one of the references below), or none with one log line naming the
  // missing file the first time it is needed.
  static const engine::Template* Need(const Prefab& slot);
  // The live instance's kind of that name; none without an instance or a matching row.
  static const PirateProperties* PirateByName(PirateProperties::NAME name);
  // The first row of the table with that name, scanning from the start; none if no row has it.
  const PirateProperties* GetPirate(PirateProperties::NAME name) const;
  // The live instance's table; empty without one.
  static const std::vector<PirateProperties>& Pirate();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

  static inline Prefab PiratePrefab;
  static inline Prefab FirePrefab;
  static inline Prefab AnimalPrefab;
  static inline Prefab ZombiePrefab;
  static inline Prefab BulletPrefab;
  static inline Prefab BombPrefab;

 private:
  void LoadStep(int step);

  static inline engine::Ref<PirateList> _instance;
  bool _go = false;
  int _loadStep = 0;
  STATE _state = STATE::LIMBO;
  STATE _nextState = STATE::LIMBO;
  std::vector<PirateProperties> _pirate;  // the pirate kinds of this scene
  ReincarnationList _list;
};

BT_ENUM_NAMES(PirateList::STATE, "LIMBO", "LOADING", "READY");
