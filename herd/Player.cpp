/*
 * Keeps the list of the player's cells and holds the herd, the tracker and outside listeners in
 * step with it. OnFrame first subscribes to the herd, waits for its root, collects the cells, then
 * sleeps until _go is set. New zombies are seated by the herd's AddNode, which may refuse, and
 * then pass through Enlist, which attaches and lists them. Splits and deaths come back through the
 * handlers, which update _cells, aim the tracker again and raise the player's own events. Without
 * a herd, the player works from _cells alone.
 */
#include "herd/Player.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/GameSettings.h"
#include "herd/Cell.h"
#include "herd/HerdNode.h"
#include "herd/ReincarnationList.h"
#include "world/DestructableObject.h"
#include "world/KeepTargetInView.h"

namespace {
constexpr float kBerserkerMass = 200;
constexpr int kBerserkerHealth = 200;
constexpr float kRowStep = 0.7f;  // the tracker's shift per row beyond the second, as the leader's
const char* const kSplitPrefab = "Prefabs/PlayerCell";
}  // namespace

using GRAVITY_MODE = Orvane::CellEngine::CellBase::GRAVITY_MODE;

void Player::Describe(engine::FieldBuilder<Player>& f) {
  f.Field("_herd", &Player::_herd)
      .Field("_cellGroup", &Player::_cellGroup)
      .State("_cells", &Player::_cells)
      .Field("_tracker", &Player::_tracker)
      .State("LargestMassCell", &Player::LargestMassCell)
      .State("_state", &Player::_state)
      .State("_targetMass", &Player::_targetMass)
      .State("_resetPos", &Player::_resetPos)
      .State("_newPos", &Player::_newPos)
      .State("_go", &Player::_go);
}

void Player::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      _herd = Object().GetComponent<Herd>();
      if (Herd* herd = _herd.Get()) {
        _depthToken = herd->OnDepthChange.Subscribe([this](int depth) { HandleDepthChange(depth); });
        _sizeToken = herd->OnSizeChance.Subscribe([this] { HandleSizeChange(); });
      }
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      // A player without a herd does not wait here; one with a herd needs the root, as LargestCell
      // and PushedCells start from it.
      if (const Herd* herd = _herd.Get(); herd && !(herd->IsReady() && herd->Root())) break;
      Initialize();
      _state = STATE::SLEEPING;
      break;
    case STATE::SLEEPING:
      // The flag is consumed only in this state, so one set earlier is kept until the cells are
      // ready.
      if (!_go) break;
      _go = false;
      Start();
      _state = STATE::IDLE;
      break;
    case STATE::IDLE:
      if (_resetPos) {
        _resetPos = false;
        // The request is cleared before the leader is looked up: if there is none, the position is
        // dropped.
        Cell* leader = LargestMassCell ? LargestMassCell.Get() : LargestCell();
        if (leader) leader->Object().SetPosition(_newPos);
      }
      break;
  }
}

void Player::Initialize() {
  _targetMass = GameSettings::TargetMass().Get();
  _cells.clear();
  for (Cell* cell : Object().GetComponentsInChildren<Cell>(true)) _cells.emplace_back(cell);
  // Only the first cell gets the start mass, and it has it before AttachCell calls SetShape. The
  // target mass goes to every cell in AttachCell.
  if (Cell* first = _cells.empty() ? nullptr : _cells.front().Get()) {
    first->SetTargetMass(_targetMass);
    first->SetMass(GameSettings::StartMass().Get());
  }
  for (const auto& cell : _cells)
    if (cell) AttachCell(cell.Get());
}

void Player::Start() {
  for (const auto& cell : _cells)
    if (cell) cell->WakeUp();
  if (KeepTargetInView* tracker = _tracker.Get()) {
    tracker->RecalculateVerticalBorders();
    if (Cell* leader = LargestCell()) tracker->SetTarget(&leader->Object());
  }
}

// The herd's handlers capture a bare this, unlike those of the cells, so they must be removed
// before the player is gone.
void Player::OnDestroyed() {
  if (Herd* herd = _herd.Get()) {
    herd->OnDepthChange.Unsubscribe(_depthToken);
    herd->OnSizeChance.Unsubscribe(_sizeToken);
  }
  for (Subscription& s : _subscriptions) Unsubscribe(s);
  _subscriptions.clear();
}

// With a herd only the leader is pushed, since followers trail it by their instincts. If the root
// is a hole the result is empty; it does not fall back to _cells.
std::vector<Cell*> Player::PushedCells() {
  std::vector<Cell*> out;
  if (const Herd* herd = _herd.Get()) {
    const HerdNode* root = herd->Root();
    if (Cell* leader = root ? root->Zombie.Get() : nullptr) out.push_back(leader);
    return out;
  }
  for (const auto& cell : _cells)
    if (cell) out.push_back(cell.Get());
  return out;
}

void Player::Push(bool up) {
  for (Cell* cell : PushedCells()) {
    if (up)
      cell->PushUp();
    else
      cell->PushDown();
  }
}

// Both directions are stopped, because the call is not told which push came before.
void Player::Stop() {
  for (Cell* cell : PushedCells()) {
    cell->StopPushingUp();
    cell->StopPushingDown();
  }
}

void Player::StopHerd(bool stop) {
  Herd* herd = _herd.Get();
  if (!herd) return;
  if (stop)
    herd->StandStill();
  else
    herd->ResumeWalking();
}

void Player::ChangeFormation(Herd::FORMATION formation) {
  if (Herd* herd = _herd.Get()) herd->ChangeFormation(formation);
}

// With a herd this is the root's zombie, whatever its mass, and none if the root is a hole.
// Otherwise the heaviest cell wins, the earlier one on a tie, and a mass of 0 is not picked. Each
// call also refreshes LargestMassCell, on which SetPos relies.
Cell* Player::LargestCell() {
  Cell* largest = nullptr;
  if (const Herd* herd = _herd.Get(); herd && herd->Root()) {
    largest = herd->Root()->Zombie.Get();
  } else {
    float mass = 0;
    for (const auto& cell : _cells) {
      if (cell && cell->Mass() > mass) {
        mass = cell->Mass();
        largest = cell.Get();
      }
    }
  }
  LargestMassCell = largest;
  return largest;
}

// Weighs every listed cell even when there is a herd, so the result can exceed the leader's mass.
float Player::GetLargestMass() const {
  float mass = 0;
  for (const auto& cell : _cells)
    if (cell) mass = std::max(mass, cell->Mass());
  return mass;
}

float Player::GetSpeed() {
  const Cell* cell = LargestCell();
  return cell ? cell->RiseSpeed() : 0;
}

// One cell outside the three death states is enough to be alive; an empty list counts as dead.
bool Player::IsDead() const {
  return std::none_of(_cells.begin(), _cells.end(), [](const engine::Ref<Cell>& c) {
    const Cell* cell = c.Get();
    return cell && cell->State() != Cell::STATE::DYING && cell->State() != Cell::STATE::DEAD &&
           cell->State() != Cell::STATE::DESTROYED;
  });
}

int Player::HerdSize() const {
  const Herd* herd = _herd.Get();
  return herd ? herd->Size() : 0;
}

// Without a known leader the position waits for the next frame in IDLE, and a later call replaces
// the waiting one.
void Player::SetPos(engine::Vec3 position) {
  if (Cell* leader = LargestMassCell.Get()) {
    leader->Object().SetPosition(position);
    return;
  }
  _resetPos = true;
  _newPos = position;
}

// The zombie must already have its slot from the herd's AddNode; nothing is seated here.
void Player::Enlist(Cell* zombie) {
  AttachCell(zombie);
  zombie->Object().SetParent(&Object());
  _cells.emplace_back(zombie);
  zombie->SetGravityMode(GRAVITY_MODE::OFF);
}

// Unlike a zombie made from a victim, this one wakes at once.
void Player::IncreaseHerd() {
  Herd* herd = _herd.Get();
  Cell* zombie = herd ? herd->AddNode(CellShapeList::SHAPE::ZOMBIE_1_1) : nullptr;
  if (!zombie) return;
  Enlist(zombie);
  zombie->WakeUp();
}

void Player::DoubleRootSize() {
  const HerdNode* root = _herd ? _herd->Root() : nullptr;
  Cell* chosen = root ? root->Zombie.Get() : nullptr;
  // A mass of exactly kBerserkerMass counts as already enlarged. The first call therefore picks
  // the leader, later ones the first other cell in list order, and once none is left the call does
  // nothing.
  if (!chosen || chosen->Mass() == kBerserkerMass) {
    chosen = nullptr;
    for (const auto& cell : _cells) {
      if (cell && cell->Mass() != kBerserkerMass) {
        chosen = cell.Get();
        break;
      }
    }
  }
  if (!chosen) return;
  chosen->SetMass(kBerserkerMass);
  chosen->Health = kBerserkerHealth;
}

void Player::BurnAll() {
  for (const auto& cell : _cells)
    if (cell) cell->Burn();
}

// Sets one cell alight per call, the leader first and then the others in list order; cells already
// burning are passed over.
void Player::BurnNext() {
  const HerdNode* root = _herd ? _herd->Root() : nullptr;
  Cell* leader = root ? root->Zombie.Get() : nullptr;
  if (leader && !leader->Burning()) {
    leader->Burn();
    return;
  }
  for (const auto& cell : _cells) {
    if (cell && !cell->Burning()) {
      cell->Burn();
      return;
    }
  }
}

// Call this once per cell: there is no check for an earlier record, and a second set of handlers
// would answer every event twice.
void Player::AttachCell(Cell* cell) {
  if (!cell) return;
  cell->SetGroup(_cellGroup);
  // The handlers hold the player by reference: a cell that outlives it calls nothing.
  const engine::Ref<Player> self(this);
  Subscription s;
  s.cell = cell;
  s.split = cell->OnSplit.Subscribe([self](Cell* a, Cell* b) {
    if (Player* p = self.Get()) p->HandleSplit(a, b);
  });
  s.die = cell->OnDie.Subscribe([self](Cell* c) {
    if (Player* p = self.Get()) p->HandleDie(c);
  });
  // A zombie taken out without dying leaves the herd the same way.
  s.removed = cell->OnRemoved.Subscribe([self](Cell* c) {
    if (Player* p = self.Get()) p->HandleDie(c);
  });
  s.grow = cell->OnGrow.Subscribe([self](float amount, int group) {
    if (Player* p = self.Get()) p->HandleGrow(amount, group);
  });

  cell->SetTargetMass(_targetMass);
  cell->SetSplitPrefab(kSplitPrefab);
  cell->SetShape();

  // Fast cells get twice the configured speeds, so a minimum of 1.5 becomes 3; the mass setting is
  // not doubled. Dropping uses the rise settings, falling has its own.
  if (CellType == CELL_TYPE::FAST) {
    const float riseMin = 2 * GameSettings::RiseSpeedMin().Get();
    const float riseMax = 2 * GameSettings::RiseSpeedMax().Get();
    const float riseMass = GameSettings::RiseSpeedMass().Get();
    cell->SetRiseProperties(riseMin, riseMax, riseMass);
    cell->SetDropProperties(riseMin, riseMax, riseMass);
    cell->SetFallProperties(2 * GameSettings::FallSpeedMin().Get(), 2 * GameSettings::FallSpeedMax().Get(),
                            GameSettings::FallSpeedMass().Get());
  } else {
    // Speed 1 whatever the mass.
    cell->SetRiseProperties(1, 1, GameSettings::RiseSpeedMass().Get());
    cell->SetDropProperties(1, 1, GameSettings::RiseSpeedMass().Get());
    cell->SetFallProperties(1, 1, GameSettings::FallSpeedMass().Get());
  }

  s.herd = cell->OnHerd.Subscribe([self](Cell* victim) {
    if (Player* p = self.Get()) p->HandleHerd(victim);
  });
  // The record is copied, so it goes in only after the last token is set; stored earlier, it would
  // lack the token needed to unsubscribe from OnHerd.
  _subscriptions.push_back(s);
}

// Returns right after the erase, which invalidates the iterator.
void Player::DetachCell(Cell* cell) {
  for (auto it = _subscriptions.begin(); it != _subscriptions.end(); ++it) {
    if (it->cell.Get() == cell) {
      Unsubscribe(*it);
      _subscriptions.erase(it);
      return;
    }
  }
}

void Player::Unsubscribe(Subscription& s) {
  Cell* cell = s.cell.Get();
  // A cell that no longer exists took its events with it, so there is nothing to undo.
  if (!cell) return;
  cell->OnSplit.Unsubscribe(s.split);
  cell->OnDie.Unsubscribe(s.die);
  cell->OnRemoved.Unsubscribe(s.removed);
  cell->OnGrow.Unsubscribe(s.grow);
  cell->OnHerd.Unsubscribe(s.herd);
}

// When no leader is found, the tracker keeps its former target.
void Player::AimTracker() {
  KeepTargetInView* tracker = _tracker.Get();
  if (!tracker || _cells.empty()) return;
  if (Cell* leader = LargestCell()) tracker->SetTarget(&leader->Object());
}

void Player::HandleSplit(Cell* first, Cell* second) {
  for (Cell* half : {first, second}) {
    if (!half) continue;
    AttachCell(half);
    half->Object().SetParent(&Object());
    _cells.emplace_back(half);
  }
  // Done after both halves are listed, so that without a herd the heavier one can be chosen;
  // listeners of OnSplit then see the finished list.
  AimTracker();
  OnSplit.Raise();
}

// The slot is emptied first, otherwise LargestCell would still find a dead leader at the root and
// the tracker would follow it. The erase also sweeps out references whose cell no longer exists.
void Player::HandleDie(Cell* cell) {
  if (Herd* herd = _herd.Get()) herd->DeleteCell(cell);
  std::erase_if(_cells, [cell](const engine::Ref<Cell>& c) { return c.Get() == cell || !c; });
  AimTracker();
  OnDie.Raise();
}

// Growth that carries the player's own group is not passed on.
void Player::HandleGrow(float amount, int group) {
  if (group != _cellGroup) OnGrow.Raise(amount);
}

// Runs inside the killer's OnHerd, before the victim enters dying. The new zombie's shape is
// looked up from the victim's, and it is seated before it is enlisted, so a full herd leaves
// _cells untouched. WakeOnDone ties its waking to the victim instead of waking it here.
void Player::HandleHerd(Cell* victim) {
  Herd* herd = _herd.Get();
  if (!herd || !victim) return;
  const CellShapeList::SHAPE shape = ReincarnationList::Reincarnate(0, victim->GetShape());
  Cell* zombie = herd->AddNode(shape);
  if (!zombie) return;  // the herd is full: the victim stays a corpse
  Enlist(zombie);
  zombie->WakeOnDone(victim);
}

// Depths 1 and 2 give 0, depth 3 gives 0.7 and depth 5 gives 3 * 0.7 = 2.1.
void Player::HandleDepthChange(int depth) {
  AimTracker();
  if (KeepTargetInView* tracker = _tracker.Get())
    tracker->TargetX = depth < 3 ? 0 : static_cast<float>(depth - 2) * kRowStep;
}

// Passes the whole current size, not the change, so a missed event is made good by the next one.
void Player::HandleSizeChange() {
  if (const Herd* herd = _herd.Get()) DestructableObject::SetHerdDamageMultiplier(herd->Size());
}
