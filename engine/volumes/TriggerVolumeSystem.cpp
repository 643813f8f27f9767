#include "engine/volumes/TriggerVolumeSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

std::uint64_t TriggerVolumeSystem::Key(const TriggerVolume& a, const TriggerVolume& b) {
  const std::uint64_t lo = std::min(a.Id(), b.Id()), hi = std::max(a.Id(), b.Id());
  return lo << 32 | hi;
}

// The list stays in id order, so pairs found by slot come out in key order without a sort.
void TriggerVolumeSystem::Add(TriggerVolume& volume) {
  if (volume._system) return;
  volume._system = this;
  const auto at = std::lower_bound(_enabled.begin(), _enabled.end(), volume.Id(),
                                   [](const TriggerVolume* v, std::uint32_t id) { return v->Id() < id; });
  const auto inserted = _enabled.insert(at, &volume);
  RenumberFrom(static_cast<std::size_t>(inserted - _enabled.begin()));
}

void TriggerVolumeSystem::Remove(TriggerVolume& volume) {
  if (volume._system != this) return;
  const auto slot = static_cast<std::size_t>(volume._slot);
  _enabled.erase(_enabled.begin() + static_cast<long>(slot));
  RenumberFrom(slot);
  volume._system = nullptr;
  volume._slot = -1;
}

void TriggerVolumeSystem::RenumberFrom(std::size_t slot) {
  for (std::size_t i = slot; i < _enabled.size(); ++i) _enabled[i]->_slot = static_cast<int>(i);
  _extentsStale = true;
}

void TriggerVolumeSystem::Forget(TriggerVolume& volume) {
  Remove(volume);
  const std::uint64_t id = volume.Id();
  std::erase_if(_ignored, [id](std::uint64_t key) { return key >> 32 == id || (key & 0xFFFFFFFFu) == id; });
  std::vector<TriggerVolume*> partners;
  std::erase_if(_pairs, [&](const Pair& p) {
    if (p.a != &volume && p.b != &volume) return false;
    partners.push_back(p.a == &volume ? p.b : p.a);
    return true;
  });
  for (TriggerVolume* partner : partners) {
    if (_delivering)
      _messages.push_back({KIND::END, &volume, partner});  // after the messages already due
    else if (!partner->IsDestroyed())
      Deliver(KIND::END, *partner, volume);
  }
}

void TriggerVolumeSystem::IgnoreContacts(TriggerVolume* a, TriggerVolume* b, bool ignore) {
  if (!a || !b || a == b) return;
  if (ignore)
    _ignored.insert(Key(*a, *b));
  else
    _ignored.erase(Key(*a, *b));
}

void TriggerVolumeSystem::FindOverlaps() {
  _shapes.clear();
  _found.clear();
  _foundSlots.clear();
  for (TriggerVolume* volume : _enabled) _shapes.push_back(volume->WorldShape());
  // Sweep along x: only volumes whose x extents overlap are compared further. Volumes move
  // little from one step to the next, so last step's order is nearly sorted and an insertion
  // sort puts it right in about one pass.
  const auto byLeastX = [](const Extent& l, const Extent& r) { return l.min.x < r.min.x; };
  if (_extentsStale) {
    _extentsStale = false;
    _extents.clear();
    for (std::size_t i = 0; i < _shapes.size(); ++i) _extents.push_back({{}, {}, static_cast<std::uint32_t>(i)});
  }
  for (Extent& e : _extents) {
    e.min = _shapes[e.index].Min();
    e.max = _shapes[e.index].Max();
  }
  for (std::size_t i = 1; i < _extents.size(); ++i) {
    if (!byLeastX(_extents[i], _extents[i - 1])) continue;
    const Extent moving = _extents[i];
    std::size_t j = i;
    for (; j > 0 && byLeastX(moving, _extents[j - 1]); --j) _extents[j] = _extents[j - 1];
    _extents[j] = moving;
  }
  const Extent* extents = _extents.data();
  const std::size_t count = _extents.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Extent& e = extents[i];
    for (std::size_t j = i + 1; j < count && extents[j].min.x < e.max.x; ++j) {
      const Extent& f = extents[j];
      // One branch for the four tests (single '&'): their outcomes are hard to predict.
      if (!((f.min.y < e.max.y) & (e.min.y < f.max.y) & (f.min.z < e.max.z) & (e.min.z < f.max.z))) continue;
      const TriggerVolume* u = _enabled[e.index];
      const TriggerVolume* v = _enabled[f.index];
      if (&u->Object() == &v->Object()) continue;
      if (!_ignored.empty() && _ignored.contains(Key(*u, *v))) continue;
      if (!VolumeShape::Overlaps(_shapes[e.index], _shapes[f.index])) continue;
      _foundSlots.push_back(std::minmax(e.index, f.index));
    }
  }
  for (const auto& [low, high] : _order.Order(_foundSlots, _enabled.size()))
    _found.push_back({Key(*_enabled[low], *_enabled[high]), _enabled[low], _enabled[high]});
}

void TriggerVolumeSystem::PhysicsStep(float /*dt*/) {
  FindOverlaps();
  _messages.clear();
  // Both lists are sorted by key: walk them together.
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _found.size()) {
    if (j == _found.size() || (i < _pairs.size() && _pairs[i].key < _found[j].key)) {
      _messages.push_back({KIND::END, _pairs[i].a, _pairs[i].b});
      ++i;
    } else {
      const bool stays = i < _pairs.size() && _pairs[i].key == _found[j].key;
      _messages.push_back({stays ? KIND::STAY : KIND::BEGIN, _found[j].a, _found[j].b});
      i += stays;
      ++j;
    }
  }
  _pairs.swap(_found);
  // By index: a handler that destroys a volume queues the ends of its pairs.
  _delivering = true;
  for (std::size_t k = 0; k < _messages.size(); ++k) {
    const Message m = _messages[k];
    if (!m.a->IsDestroyed()) Deliver(m.kind, *m.a, *m.b);
    if (!m.b->IsDestroyed()) Deliver(m.kind, *m.b, *m.a);
  }
  _delivering = false;
  _messages.clear();
}

void TriggerVolumeSystem::Deliver(KIND kind, TriggerVolume& self, TriggerVolume& other) {
  // By index: a handler may add components to this object.
  const auto& components = self.Object().Components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components[i].get();
    static constexpr Component::Message kMessages[] = {Component::VOLUME_BEGIN, Component::VOLUME_STAY,
                                                       Component::VOLUME_END};
    if (!c->Handles(kMessages[static_cast<int>(kind)]) || !c->IsActiveAndEnabled()) continue;
    switch (kind) {
      case KIND::BEGIN: c->OnVolumeBegin(other); break;
      case KIND::STAY: c->OnVolumeStay(other); break;
      case KIND::END: c->OnVolumeEnd(other); break;
    }
  }
}

std::optional<VolumeHit> TriggerVolumeSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                      std::uint32_t layerMask) const {
  const Vec3 dir = direction.Normalized();
  if (dir == Vec3{}) return std::nullopt;
  std::optional<VolumeHit> best;
  for (TriggerVolume* v : _enabled) {
    if (((layerMask >> v->Object().Layer()) & 1u) == 0) continue;
    const auto t = v->WorldShape().RayEntry(origin, dir, maxDistance);
    if (!t) continue;
    // Equal distances go to the older volume, so the answer does not depend on list order.
    if (!best || *t < best->distance || (*t == best->distance && v->Id() < best->volume->Id()))
      best = VolumeHit{v, origin + dir * *t, *t};
  }
  return best;
}

}  // namespace engine
