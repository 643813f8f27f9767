#pragma once
// Finding a component of a type without a dynamic_cast per component and lookup. A component
// made as a known type (added to its object as that type, or made by the type registry) carries
// a small number for its exact type. A lookup of T compares that number with T's first, and
// remembers for each exact type whether it is a T, so the cast runs once per pair of types, not
// once per component looked at. A component whose exact type is not known is cast every time.
// The answers are the cast's own, in the same order.
#include <array>
#include <atomic>
#include <type_traits>

namespace engine {

class Component;

namespace component_type {

constexpr int kRemembered = 1024;  // exact types numbered past this are cast every time

// The next free number, from 0.
int Next();

template <class T>
int Of() {
  static const int number = Next();
  return number;
}

// For a looked-for type T, per exact type: 0 not known yet, 1 a T, -1 not a T.
template <class T>
std::array<std::atomic<signed char>, kRemembered>& Known() {
  static std::array<std::atomic<signed char>, kRemembered> known{};
  return known;
}

}  // namespace component_type

// dynamic_cast<T*>(component), remembered by exact type. exactType: the component's number, or -1.
template <class T, class C>
T* CastComponent(C* component, int exactType) {
  if (exactType < 0 || exactType >= component_type::kRemembered) return dynamic_cast<T*>(component);
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>)
    if (exactType == component_type::Of<T>()) return static_cast<T*>(component);
  std::atomic<signed char>& known = component_type::Known<T>()[static_cast<std::size_t>(exactType)];
  const signed char seen = known.load(std::memory_order_relaxed);
  if (seen < 0) return nullptr;
  T* cast = dynamic_cast<T*>(component);
  if (seen == 0) known.store(cast ? 1 : -1, std::memory_order_relaxed);
  return cast;
}

}  // namespace engine
