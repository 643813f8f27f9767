#pragma once
// Shows one of eight fixed English one-liners in its label when it is created. The quotes are
// the same in every language.
#include <array>

#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

class RandomQuote : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<RandomQuote>& f);
  static const std::array<const char*, 8> quotes;

  void OnCreate() override;

  engine::Ref<engine::TextLabel> quote;

 private:
  int _shown = -1;  // index of the quote shown, for the dump
};
