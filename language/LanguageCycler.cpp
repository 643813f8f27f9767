/*
 * Polls one key each frame, advances the language shared through Texts, and rewrites the name
 * label after each change made here and once at the start.
 */
#include "language/LanguageCycler.h"

#include "engine/Input.h"
#include "language/Texts.h"

namespace Orvane::Language {

void LanguageCycler::Describe(engine::FieldBuilder<LanguageCycler>& f) {
  f.Field("_key", &LanguageCycler::_key)  // key that steps to the next language
      .Field("_nameLabel", &LanguageCycler::_nameLabel);
}

void LanguageCycler::OnFirstFrame() { ShowName(); }

void LanguageCycler::OnFrame() {
  if (!engine::Input::KeyPressed(engine::KeyFromName(_key))) return;
  // The remainder turns index kLanguageCount back into 0, which needs language values that run
  // from 0 without gaps.
  const int next = (static_cast<int>(Texts::CurrentLanguage()) + 1) % Texts::kLanguageCount;
  Texts::SetCurrentLanguage(static_cast<Texts::LANGUAGE>(next));
  ShowName();
}

void LanguageCycler::ShowName() {
  if (engine::TextLabel* label = _nameLabel.Get()) {
    const Texts::LANGUAGE language = Texts::CurrentLanguage();
    label->SetText(Texts::Code(language) + "  " + engine::EnumName(language));
  }
}

}  // namespace Orvane::Language
