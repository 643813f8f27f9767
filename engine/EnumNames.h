/*
 * Maps enumeration values to names and back through one table per enumeration. The general
 * EnumNames has an empty table, and the two macros specialise it for a given type. EnumName and
 * EnumFromName search that table from the front, so the first entry wins if a value or name occurs
 * twice.
 */
#pragma once
// Names of enumeration values, so templates and dumps can use "SINGLE_FILE" instead of 2.
//   BT_ENUM_NAMES(Herd::FORMATION, "PYRAMID", "SINGLE_FILE", ...)      values 0, 1, 2, ...
//   BT_ENUM_TABLE(ANIMATION_ID, {ANIMATION_ID::NONE, "NONE"}, ...)    any values
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An enumeration without a macro lands here, so lookups still compile but find nothing.
template <class E>
struct EnumNames {
  static const std::vector<std::pair<E, std::string>>& Values() {
    static const std::vector<std::pair<E, std::string>> none;
    return none;
  }
};

// Numbers the names by position from 0, so their order must match the enumerators. A value added
// in the middle of the enumeration needs its name at the same place, or the later names shift by
// one.
template <class E>
std::vector<std::pair<E, std::string>> SequentialEnumNames(std::initializer_list<const char*> names) {
  std::vector<std::pair<E, std::string>> out;
  int value = 0;
  for (const char* n : names) out.emplace_back(static_cast<E>(value++), n);
  return out;
}

// An empty result means the value has no name in the table.
template <class E>
std::string EnumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::Values())
    if (v == value) return name;
  return "";
}

// The match is exact, including case: "pyramid" does not find "PYRAMID".
template <class E>
std::optional<E> EnumFromName(const std::string& name) {
  for (const auto& [v, n] : EnumNames<E>::Values())
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace engine

// Must come before the first lookup for E, because a template cannot be specialised after it has
// been used for that type. The closing semicolon is left to the place of use.
#define BT_ENUM_NAMES(E, ...)                                                            \
  template <>                                                                            \
  struct engine::EnumNames<E> {                                                          \
    static const std::vector<std::pair<E, std::string>>& Values() {                     \
      static const std::vector<std::pair<E, std::string>> v = engine::SequentialEnumNames<E>({__VA_ARGS__}); \
      return v;                                                                          \
    }                                                                                    \
  }

// The commas inside each {value, name} pair split the macro's arguments, but __VA_ARGS__ puts them
// back together unchanged. Values may have gaps or be negative, since each is written out.
#define BT_ENUM_TABLE(E, ...)                                                            \
  template <>                                                                            \
  struct engine::EnumNames<E> {                                                          \
    static const std::vector<std::pair<E, std::string>>& Values() {                     \
      static const std::vector<std::pair<E, std::string>> v = {__VA_ARGS__};            \
      return v;                                                                          \
    }                                                                                    \
  }
