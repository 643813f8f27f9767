#pragma once
// JSON text for people: indented by two, with any object or list that fits in 100
// characters kept on one line (so weight lists and parts read as rows).
#include <string>

#include <nlohmann/json.hpp>

class JsonText {
 public:
  static std::string Format(const nlohmann::json& json);

 private:
  // The text of json starting at column indent: one line when it fits, else one line per member.
  static std::string Layout(const nlohmann::json& json, int indent);
};
