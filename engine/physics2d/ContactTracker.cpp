#include "engine/physics2d/ContactTracker.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace engine {

// One side's components, the other side as argument. Components added by a handler wait for
// the next message; components that ignore the message are skipped.
void ContactTracker::Notify(SceneObject& receiver, Phase phase, bool trigger, Collider2D& other,
                            const Collision2D& collision) {
  static constexpr Component::Message kOverlap[] = {Component::OVERLAP_BEGIN_2D, Component::OVERLAP_STAY_2D,
                                                    Component::OVERLAP_END_2D};
  static constexpr Component::Message kContact[] = {Component::CONTACT_BEGIN_2D, Component::CONTACT_STAY_2D,
                                                    Component::CONTACT_END_2D};
  const Component::Message message = (trigger ? kOverlap : kContact)[static_cast<int>(phase)];
  const std::size_t count = receiver.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = receiver.Components()[i].get();
    if (!c->Handles(message) || !c->IsActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::BEGIN:
        if (trigger)
          c->OnOverlapBegin2D(other);
        else
          c->OnContactBegin2D(collision);
        break;
      case Phase::STAY:
        if (trigger)
          c->OnOverlapStay2D(other);
        else
          c->OnContactStay2D(collision);
        break;
      case Phase::END:
        if (trigger)
          c->OnOverlapEnd2D(other);
        else
          c->OnContactEnd2D(collision);
        break;
    }
  }
}

void ContactTracker::NotifySide(Phase phase, const ContactPair& p, Collider2D& self, Collider2D& other, bool selfIsA) {
  SceneObject& own = self.Object();
  const Body2D* body = self.AttachedBody();
  SceneObject* bodyObject = body && &body->Object() != &own ? &body->Object() : nullptr;
  if (p.trigger) {  // an overlap tells only the other collider
    static const Collision2D kNone;
    Notify(own, phase, true, other, kNone);
    if (bodyObject) Notify(*bodyObject, phase, true, other, kNone);
    return;
  }
  Collision2D collision;
  collision.collider = &other;
  collision.object = &other.Object();
  collision.body = other.AttachedBody();
  if (phase != Phase::END) {
    collision.pointCount = p.pointCount;
    collision.points = p.points;
    collision.normal = selfIsA ? p.normal : -p.normal;
    collision.relativeVelocity = selfIsA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
  }
  Notify(own, phase, false, other, collision);
  if (bodyObject) Notify(*bodyObject, phase, false, other, collision);
}

// Sorts keys with indices rather than the pairs themselves, and drops repeats; pairs already
// in order, as the pair finder gives them, are left as they are.
void ContactTracker::SortByKey(std::vector<ContactPair>& pairs) {
  const auto notBefore = [](const ContactPair& l, const ContactPair& r) { return l.key >= r.key; };
  if (std::adjacent_find(pairs.begin(), pairs.end(), notBefore) == pairs.end()) return;
  _order.clear();
  for (std::size_t i = 0; i < pairs.size(); ++i) _order.emplace_back(pairs[i].key, static_cast<std::uint32_t>(i));
  std::sort(_order.begin(), _order.end());
  _sorted.clear();
  for (const auto& [key, index] : _order)
    if (_sorted.empty() || _sorted.back().key != key) _sorted.push_back(pairs[index]);
  pairs.swap(_sorted);
}

bool ContactTracker::BothPresent(const ContactPair& p) { return p.a->_id == p.idA && p.b->_id == p.idB; }

void ContactTracker::Deliver(Phase phase, const ContactPair& p) {
  NotifySide(phase, p, *p.a, *p.b, true);
  NotifySide(phase, p, *p.b, *p.a, false);
}

void ContactTracker::Update(std::vector<ContactPair>& current) {
  SortByKey(current);
  const auto byKey = [](const ContactPair& l, const ContactPair& r) { return l.key < r.key; };
  // Merge with the last step's pairs; a pair that turned from solid to trigger (or back) ends
  // as one kind and begins as the other.
  _ended.clear();
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < current.size()) {
    if (j == current.size() || (i < _pairs.size() && byKey(_pairs[i], current[j]))) {
      _ended.push_back(_pairs[i++]);
    } else if (i == _pairs.size() || byKey(current[j], _pairs[i])) {
      current[j++].begun = false;
    } else {
      if (_pairs[i].trigger == current[j].trigger) {
        current[j].begun = _pairs[i].begun;
      } else {
        _ended.push_back(_pairs[i]);
        current[j].begun = false;
      }
      ++i;
      ++j;
    }
  }
  _pairs.swap(current);

  // Handlers may destroy or disable either side: a pair whose side left gets no more
  // messages here and ends in the flush below.
  _delivering = true;
  for (const ContactPair& p : _ended)
    if (p.begun) Deliver(Phase::END, p);
  for (ContactPair& p : _pairs) {
    if (!BothPresent(p)) continue;
    if (!p.begun) {
      p.begun = true;
      Deliver(Phase::BEGIN, p);
      if (!BothPresent(p)) continue;
    }
    Deliver(Phase::STAY, p);
  }
  _delivering = false;
  FlushDepartures();
}

void ContactTracker::FlushDepartures() {
  if (_delivering) return;
  while (_departures) {
    _departures = false;
    std::vector<ContactPair> ended;
    std::erase_if(_pairs, [&ended](const ContactPair& p) {
      if (BothPresent(p)) return false;
      ended.push_back(p);
      return true;
    });
    _delivering = true;
    for (const ContactPair& p : ended)
      if (p.begun) Deliver(Phase::END, p);
    _delivering = false;
  }
}

}  // namespace engine
