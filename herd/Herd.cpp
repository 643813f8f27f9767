/*
 * Keeps the herd's zombies in linked slots arranged as a pyramid behind a leader, and tells each
 * zombie's HerdInstinct which object to follow and at what offset. Slots are never removed: a lost
 * zombie leaves a hole, which FixHoles works on every frame and AddNode can refill. Changes in
 * filling or formation lead to new targets through SetTargetPos, and the leader's own place
 * depends on how many rows are occupied.
 */
#include "herd/Herd.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"
#include "herd/HerdInstinct.h"
#include "herd/HerdNode.h"
#include "herd/PirateList.h"
#include "herd/Player.h"

namespace {
constexpr float kRowStep = 0.7f;  // how far the leader steps forward per row beyond the second
}  // namespace

Herd::Herd() = default;
Herd::~Herd() = default;

void Herd::Describe(engine::FieldBuilder<Herd>& f) {
  f.State("_nextState", &Herd::_nextState)
      .State("_state", &Herd::_state)
      .Field("Formation", &Herd::Formation)
      .State("_nodeNumber", &Herd::_nodeNumber)  // zombies created so far
      .Field("_maxWidth", &Herd::_maxWidth)      // slots per row
      .Field("_maxNodes", &Herd::_maxNodes)      // slots in the herd
      .Field("_offset", &Herd::_offset)          // units: x behind the parent, y between rows
      .Field("RootStartX", &Herd::RootStartX)
      .Field("RootGrow", &Herd::RootGrow)
      .State("RootTargetPos", &Herd::RootTargetPos)
      .Field("_spawnPoint", &Herd::_spawnPoint);
}

void Herd::OnFrame() {
  // A state chosen in one frame takes effect in the next, so FixHoles first runs the frame after
  // the first zombie was requested.
  _state = _nextState;
  switch (_state) {
    case STATE::LIMBO:
      // Creating a zombie needs the template from PirateList, so the herd waits until that is
      // ready.
      if (PirateList::IsReady()) {
        AddNode(Player::Shape);
        _nextState = STATE::READY;
      }
      break;
    case STATE::READY:
      FixHoles();
      break;
  }
}

int Herd::Size() const {
  int size = 0;
  for (const auto& node : _nodes)
    if (node->Zombie) ++size;
  return size;
}

Cell* Herd::AddNode(CellShapeList::SHAPE shape) {
  HerdNode* hole = FindEmptyNode();
  // The limit counts slots, not living zombies, so a herd at its limit can still take a zombie
  // into a hole.
  if (!hole && static_cast<float>(_nodes.size()) >= _maxNodes) return nullptr;

  const engine::Template* prefab = PirateList::Need(PirateList::ZombiePrefab);
  engine::SceneObject* object = engine::Instantiate(prefab, Object().Position(), 0, &Object());
  Cell* zombie = object ? object->GetComponent<Cell>() : nullptr;
  if (!zombie) {
    engine::LogOnce("Herd: no zombie template with a Cell to create herd zombies from");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  object->SetName("Zombie" + std::to_string(_nodeNumber));
  // The number only goes up, so a replacement never gets the name of an earlier zombie of this
  // herd.
  ++_nodeNumber;
  zombie->SetShape(shape);
  zombie->HerdContainer = this;

  if (hole) {
    hole->Zombie = zombie;
    SetTargetPos(hole, true);
  } else {
    AddNode(zombie);
  }
  OnSizeChance.Raise();
  AdjustRootTargetPos();
  return zombie;
}

// Appends a slot and links it to its neighbours. Neighbours in a row share a child: the right
// child of one is the left child of the next. Given enough width, root A first gets B and C; then
// D goes under B, E becomes both B's right and C's left child, and F goes to C's right.
HerdNode* Herd::AddNode(Cell* zombie) {
  // Slots are held by pointer, so the links between them stay valid when the vector grows.
  _nodes.push_back(std::make_unique<HerdNode>());
  HerdNode* node = _nodes.back().get();
  node->Zombie = zombie;
  HerdNodePyramid& links = node->Pyramid;

  if (!_root) {
    _root = node;
    RootTargetPos.x = RootStartX;
    node->Offset = {RootStartX, RootTargetPos.y, RootTargetPos.z};
    SetTargetPos(node, true);
    return node;
  }

  HerdNode* cur = _root;
  while (true) {
    HerdNodePyramid& parent = cur->Pyramid;
    // Only the start of a new row lacks a left child, since further along the row it was already
    // set through the left neighbour.
    if (!parent.LeftChild) {
      links.RightParent = cur;
      links.Left = parent.Left ? parent.Left->Pyramid.RightChild : nullptr;
      links.Right = parent.RightChild;
      parent.LeftChild = node;
      break;
    }
    if (!parent.RightChild) {
      links.LeftParent = cur;
      links.RightParent = parent.Right;
      links.Left = parent.LeftChild;
      parent.LeftChild->Pyramid.Right = node;
      // The new slot is also the left child of the parent's right neighbour, so both parents have
      // to be linked to it.
      if (HerdNode* neighbour = parent.Right) {
        links.Right = neighbour->Pyramid.RightChild;
        neighbour->Pyramid.LeftChild = node;
      }
      parent.RightChild = node;
      break;
    }
    // cur has both children: look along its row for a slot short of its right child. The count
    // is the position of sib in the row; slots at _maxWidth or beyond never become parents.
    HerdNode* sib = parent.Right;
    int count = 1 + (sib ? sib->GetLeftSize() : 0);
    HerdNode* next = nullptr;
    while (sib && static_cast<float>(count) < _maxWidth) {
      if (!sib->Pyramid.RightChild) {
        next = sib;
        break;
      }
      sib = sib->Pyramid.Right;
      ++count;
    }
    // A slot found in this row lacks its right child, so the next pass ends there. Otherwise the
    // search moves to the left end of the row below.
    cur = next ? next : parent.LeftChild;
  }
  SetTargetPos(node, true);
  return node;
}

// Searches from the leader's row backwards, each row from left to right, so the hole nearest the
// front is filled first.
HerdNode* Herd::FindEmptyNode() const {
  for (HerdNode* row = _root; row; row = row->Pyramid.LeftChild)
    for (HerdNode* n = row; n; n = n->Pyramid.Right)
      if (!n->Zombie) return n;
  return nullptr;
}

void Herd::DeleteCell(Cell* cell) {
  for (const auto& node : _nodes) {
    if (node->Zombie.Get() == cell) {
      // Only the reference is cleared; the slot keeps its links, so the pyramid stays whole around
      // the hole.
      node->Zombie.Reset();
      OnSizeChance.Raise();
      return;
    }
  }
}

void Herd::FixHoles() {
  bool swapped = false;
  bool swappedThisPass = true;
  // One swap can make another possible at a slot already passed, so passes repeat until one
  // changes nothing.
  while (swappedThisPass) {
    swappedThisPass = false;
    for (const auto& node : _nodes)
      if (node->SwapParent()) swappedThisPass = true;
    swapped = swapped || swappedThisPass;
  }
  // Targets are worked out again only after a swap, which keeps the usual frame cheap.
  if (!swapped) return;
  SetTargetPosForAll();
  AdjustRootTargetPos();
}

void Herd::ChangeFormation(FORMATION newFormation) {
  // The formation has to be stored first, because SetTargetPos reads it when choosing whom to
  // follow.
  Formation = newFormation;
  SetTargetPosForAll();
  AdjustRootTargetPos();
}

void Herd::SetTargetPosForAll() {
  for (const auto& node : _nodes) SetTargetPos(node.get(), false);
}

void Herd::SetTargetPos(HerdNode* node, bool resetPos) {
  Cell* zombie = node ? node->Zombie.Get() : nullptr;
  if (!zombie) return;
  engine::SceneObject& object = zombie->Object();
  HerdInstinct* instinct = object.GetComponent<HerdInstinct>();
  if (node == _root) {
    // The layer is set along with the target, so a zombie that moves into or out of the root slot
    // changes between leader and follower.
    object.SetLayer(GameLayers::HERD_LEADER);
    if (instinct) instinct->SetTarget(nullptr, RootTargetPos.x, RootTargetPos.y);
  } else {
    engine::SceneObject* target = node->GetParentTrackTransform(Formation, _offset, _maxWidth);
    if (instinct) instinct->SetTarget(target, node->Offset.x, node->Offset.y);
    object.SetLayer(GameLayers::HERD_FOLLOWER);
  }
  // Only newcomers are moved. Without a spawn point they stay at the herd's own position, where
  // they were created.
  if (resetPos)
    if (const engine::SceneObject* spawn = _spawnPoint.Get()) object.SetPosition(spawn->Position());
}

void Herd::AdjustRootTargetPos() {
  const int depth = Depth();
  // Up to two rows the leader stays at RootStartX; with five rows it stands 0.7 * 3, or 2.1 units,
  // below that x.
  RootTargetPos.x = depth < 3 ? RootStartX : RootStartX - kRowStep * static_cast<float>(depth - 2);
  SetTargetPos(_root, false);
  OnDepthChange.Raise(depth);
}

// Counts rows holding at least one zombie; a row of holes adds nothing but does not end the walk.
int Herd::Depth() const {
  int depth = 0;
  for (const HerdNode* row = _root; row; row = row->Pyramid.LeftChild) {
    for (const HerdNode* n = row; n; n = n->Pyramid.Right) {
      if (n->Zombie) {
        ++depth;
        break;
      }
    }
  }
  return depth;
}

// Slots and targets are left alone, so ResumeWalking continues in the same formation.
void Herd::StandStill() {
  for (const auto& node : _nodes)
    if (Cell* zombie = node->Zombie.Get()) zombie->Sleep();
}

void Herd::ResumeWalking() {
  for (const auto& node : _nodes)
    if (Cell* zombie = node->Zombie.Get()) zombie->WakeUp();
}
