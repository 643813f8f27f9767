#pragma once
// Debug component of the combat test scene: loads the animation library, sets the world's
// scroll speed, wakes the watched cells (herd zombies sleep until their player wakes them),
// and writes down which victims the watched cells took over (OnHerd) and which
// watched cells died (OnDie), so a run can be inspected without a player or a herd.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class Cell;

class CombatTestControl : public engine::Component {
 public:
  CombatTestControl();
  ~CombatTestControl() override;
  static void Describe(engine::FieldBuilder<CombatTestControl>& f);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  struct Watch {
    engine::Ref<Cell> cell;
    engine::Event<Cell*>::Token herd = 0, die = 0;
  };

  std::vector<engine::Ref<Cell>> _cells;  // the cells to watch
  float _worldSpeed = 0;                  // 0 stopped, 1 normal, 2 boost
  std::vector<std::string> _herded;       // "killer>victim", in order
  std::vector<std::string> _died;         // names of watched cells as they died
  std::vector<Watch> _watches;
};
