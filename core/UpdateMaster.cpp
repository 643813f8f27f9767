#include "core/UpdateMaster.h"

#include <string>

#include "engine/Log.h"

namespace Orvane::Core {

int UpdateMaster::Add(IUpdateSlave* slave) {
  if (!_slaves) Resize();
  for (std::size_t i = 0; i < _slaves->size(); ++i)
    if (!(*_slaves)[i]) {
      (*_slaves)[i] = slave;
      return static_cast<int>(i);
    }
  const std::size_t length = _slaves->size();
  Resize();
  (*_slaves)[length] = slave;
  return static_cast<int>(length);
}

void UpdateMaster::Delete(int index) {
  if (index < 0 || !_slaves || index >= static_cast<int>(_slaves->size())) return;
  (*_slaves)[static_cast<std::size_t>(index)] = nullptr;
}

void UpdateMaster::Resize() {
  const std::size_t length = _slaves ? _slaves->size() : 0;
  std::vector<IUpdateSlave*> grown(length + _growSize, nullptr);
  for (std::size_t i = 0; i < length; ++i) grown[i] = (*_slaves)[i];
  _slaves = std::move(grown);
  engine::LogDebug("Resize:" + std::to_string(_slaves->size()));
}

// The array and its length are read again at every step: a slave may add (and so grow the
// array) or delete others during its own call.
template <class Call>
void UpdateMaster::Dispatch(Call call) {
  for (std::size_t i = 0; _slaves && i < _slaves->size(); ++i)
    if (IUpdateSlave* slave = (*_slaves)[i]) call(*slave);
}

void UpdateMaster::OnFrame() {
  Dispatch([](IUpdateSlave& s) { s.SlaveUpdate(); });
}

void UpdateMaster::OnPhysicsStep() {
  Dispatch([](IUpdateSlave& s) { s.SlaveFixedUpdate(); });
}

}  // namespace Orvane::Core
