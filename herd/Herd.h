#pragma once
// The player's formation: a pyramid of up to _maxNodes slots in rows of at most _maxWidth
// (rows 1 to 4 widen by one, later rows hold four), each slot holding at most one zombie.
// The herd creates the zombies, seats each in the first hole or a new slot, lets active
// zombies climb into holes left by the dead, and tells each zombie's instinct whom to follow
// at which offset. The herd walks towards -x; followers trail their parents at +_offset.x.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/CellShapeList.h"

class Cell;
class HerdNode;

class Herd : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, READY = 1 };
  enum class FORMATION { PYRAMID = 0, SINGLE_FILE = 1, BLOCK = 2, SINGLE_FILE_MERGED = 3 };

  Herd();
  ~Herd() override;
  static void Describe(engine::FieldBuilder<Herd>& f);

  void OnFrame() override;

  // Creates a zombie of that shape from the zombie template and seats it; none when full.
  Cell* AddNode(CellShapeList::SHAPE shape);
  // A new slot for zombie at the next place of the pyramid.
  HerdNode* AddNode(Cell* zombie);
  // The first hole, row by row from the root, each row from the left.
  HerdNode* FindEmptyNode() const;
  // Empties the slot of cell; the slot stays as a hole.
  void DeleteCell(Cell* cell);
  // Moves active zombies up into holes and past inactive zombies, then retargets everyone.
  void FixHoles();
  void ChangeFormation(FORMATION newFormation);
  // Tells the slot's zombie what to follow; resetPos puts it at the spawn point.
  void SetTargetPos(HerdNode* node, bool resetPos);
  // The leader steps forward as the herd gets deeper.
  void AdjustRootTargetPos();
  // Rows holding at least one zombie.
  int Depth() const;
  bool IsReady() const { return _state == STATE::READY; }
  // Skips waiting for the pirate list and its first zombie: from the next frame the herd keeps
  // its formation. For a herd that is given its zombies by hand (tests, tools).
  void StartReady() { _nextState = STATE::READY; }
  void StandStill();
  void ResumeWalking();

  // Slots whose zombie exists.
  int Size() const;
  HerdNode* Root() const { return _root; }
  const std::vector<std::unique_ptr<HerdNode>>& Nodes() const { return _nodes; }

  FORMATION Formation = FORMATION::PYRAMID;
  float RootStartX = -3;   // the leader's target x for one or two rows
  float RootGrow = -0.7f;  // kept for designers; the step per row is fixed
  engine::Vec3 RootTargetPos;
  engine::Event<int> OnDepthChange;  // raised after each recomputation of the leader's target
  engine::Event<> OnSizeChance;      // raised when a zombie is added or removed

 private:
  void SetTargetPosForAll();

  STATE _nextState = STATE::LIMBO;
  STATE _state = STATE::LIMBO;
  HerdNode* _root = nullptr;
  int _nodeNumber = 0;
  float _maxWidth = 4;
  float _maxNodes = 30;
  engine::Vec3 _offset{0.7f, 0.7f, 0};
  std::vector<std::unique_ptr<HerdNode>> _nodes;
  engine::Ref<engine::SceneObject> _spawnPoint;
};

BT_ENUM_NAMES(Herd::STATE, "LIMBO", "READY");
BT_ENUM_NAMES(Herd::FORMATION, "PYRAMID", "SINGLE_FILE", "BLOCK", "SINGLE_FILE_MERGED");
