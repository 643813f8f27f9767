#pragma once
// Dispatches the engine's per-frame and per-physics-step calls to registered plain objects, in
// slot order. Slots keep their index until deleted and are never compacted; the slot array is
// created by the first Add and only grows, by _growSize slots at a time. The dispatcher does not
// own the registered objects: an object must be deleted from its slot before it goes away.
#include <optional>
#include <vector>

#include "core/IUpdateSlave.h"
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::Core {

class UpdateMaster : public engine::Component {
 public:
  static constexpr int _growSize = 100;

  // Registers slave in the first empty slot (growing the array when all are taken); returns the slot.
  int Add(IUpdateSlave* slave);
  // Empties a slot; indices outside the array are ignored.
  void Delete(int index);
  // Grows the slot array by _growSize empty slots and logs the new length.
  void Resize();
  // Number of slots; 0 before the first Add.
  int SlotCount() const { return _slaves ? static_cast<int>(_slaves->size()) : 0; }

  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  template <class Call>
  void Dispatch(Call call);

  std::optional<std::vector<IUpdateSlave*>> _slaves;  // absent until the first Add; null = empty slot
};

}  // namespace Orvane::Core
