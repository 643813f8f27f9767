#pragma once
// The player's side of the game, on the same object as the herd: keeps the list of the
// player's cells and gives each its settings and handlers, forwards the up and down pushes to
// the leader, recruits a zombie from every enemy the herd kills, and offers the operations of
// the game controller and the power-ups. Keeps the camera tracker on the leader.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/CellShapeList.h"
#include "herd/Herd.h"

class Cell;
class KeepTargetInView;

class Player : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, INITIALIZING = 1, SLEEPING = 2, IDLE = 3 };
  // The kind of zombie chosen in the main menu; only FAST changes the herd.
  enum class CELL_TYPE { STANDARD = 0, FAST = 1, DOUBLE_MASS = 2, SPIKED = 3 };

  static void Describe(engine::FieldBuilder<Player>& f);

  void OnFrame() override;
  void OnDestroyed() override;

  void Go() { _go = true; }
  // Up (true) or down: the leader when there is a herd with one, every cell without a herd.
  void Push(bool up);
  void Stop();
  // true: the herd stands still; false: it walks on.
  void StopHerd(bool stop);
  void ChangeFormation(Herd::FORMATION formation);
  // The leader (none when its slot is a hole); without a herd the heaviest cell. Stored in
  // LargestMassCell.
  Cell* LargestCell();
  float GetLargestMass() const;
  // Rise speed of the largest cell, 0 without one.
  float GetSpeed();
  // True once no listed zombie is alive (every one dying, removed or gone).
  bool IsDead() const;
  int HerdSize() const;
  // Puts the leader at position now, or once the player is IDLE when it is not known yet.
  void SetPos(engine::Vec3 position);
  void IncreaseHerd();
  // The berserker: the leader, else the first other cell, gets mass 200 and health 200.
  void DoubleRootSize();
  void BurnAll();
  // Sets the leader on fire, else the first cell not yet burning.
  void BurnNext();
  void AttachCell(Cell* cell);
  void DetachCell(Cell* cell);

  static inline CELL_TYPE CellType = CELL_TYPE::STANDARD;
  static inline CellShapeList::SHAPE Shape = CellShapeList::SHAPE::ZOMBIE_1_1;

  engine::Ref<Cell> LargestMassCell;
  engine::Event<float> OnGrow;
  engine::Event<> OnSplit;
  engine::Event<> OnDie;

 private:
  struct Subscription {
    engine::Ref<Cell> cell;
    engine::Event<Cell*, Cell*>::Token split = 0;
    engine::Event<Cell*>::Token die = 0;
    engine::Event<Cell*>::Token removed = 0;
    engine::Event<float, int>::Token grow = 0;
    engine::Event<Cell*>::Token herd = 0;
  };

  void Initialize();
  void Start();
  // The cells that Push and Stop act on.
  std::vector<Cell*> PushedCells();
  // A new herd zombie joins the player: attached, parented, listed, moved by steering only.
  void Enlist(Cell* zombie);
  void AimTracker();
  void Unsubscribe(Subscription& subscription);

  void HandleSplit(Cell* first, Cell* second);
  void HandleDie(Cell* cell);
  void HandleGrow(float amount, int group);
  void HandleHerd(Cell* victim);
  void HandleDepthChange(int depth);
  void HandleSizeChange();

  engine::Ref<Herd> _herd;
  int _cellGroup = 1;
  std::vector<engine::Ref<Cell>> _cells;
  engine::Ref<KeepTargetInView> _tracker;
  STATE _state = STATE::LIMBO;
  float _targetMass = 0;
  bool _resetPos = false;
  engine::Vec3 _newPos;
  bool _go = false;
  std::vector<Subscription> _subscriptions;
  engine::Event<int>::Token _depthToken = 0;
  engine::Event<>::Token _sizeToken = 0;
};

BT_ENUM_NAMES(Player::STATE, "LIMBO", "INITIALIZING", "SLEEPING", "IDLE");
BT_ENUM_NAMES(Player::CELL_TYPE, "STANDARD", "FAST", "DOUBLE_MASS", "SPIKED");
