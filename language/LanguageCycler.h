#pragma once
// A designers' control: each press of its key switches the game to the next language in the
// table's order (after the last comes the first) and names the language in a label.
#include <string>

#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

namespace Orvane::Language {

class LanguageCycler : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<LanguageCycler>& f);
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowName();
  std::string _key = "L";  // a key name as input scripts spell it
  engine::Ref<engine::TextLabel> _nameLabel;
};

}  // namespace Orvane::Language
