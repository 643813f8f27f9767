#pragma once
// Binds the text labels of a scene object (a text and its shadow, say) to one text id: each
// label gets the id's text, size, font and line spacing in the language in effect, once when
// created and again whenever the language changes.
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "language/Texts.h"

namespace Orvane::Language {

class MultiLanguageText : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<MultiLanguageText>& f);

  void SetText(Texts::TEXTS text);
  void SetText();
  Texts::TEXTS Content() const { return _content; }

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  Texts::TEXTS _content = Texts::TEXTS::NONE;
  std::vector<engine::Ref<engine::TextLabel>> _text;
  engine::Event<>::Token _languageToken = 0;
  engine::Event<>::Token _fontsToken = 0;
  int _refreshes = 0;  // seen in the dump: how often the labels were refreshed
};

}  // namespace Orvane::Language
