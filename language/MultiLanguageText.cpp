/*
 * Keeps a group of labels showing one table text in the current language: creation, a language
 * change, loaded fonts and a new text id all run the same refresh.
 */
#include "language/MultiLanguageText.h"

#include "engine/SceneObject.h"

namespace Orvane::Language {

void MultiLanguageText::Describe(engine::FieldBuilder<MultiLanguageText>& f) {
  f.Field("_content", &MultiLanguageText::_content)  // text id; NONE leaves the labels alone
      .Field("_text", &MultiLanguageText::_text)     // labels that show it
      .State("_refreshes", &MultiLanguageText::_refreshes);
}

void MultiLanguageText::OnCreate() {
  _languageToken = Texts::OnLanguageChanged.Subscribe([this] { SetText(); });
  _fontsToken = Texts::OnFontsLoaded.Subscribe([this] { SetText(); });
  SetText();
}

// Both handlers capture this, so they must not outlive the component; zeroed tokens make a
// repeated call do nothing.
void MultiLanguageText::OnDestroyed() {
  if (_languageToken) Texts::OnLanguageChanged.Unsubscribe(_languageToken);
  if (_fontsToken) Texts::OnFontsLoaded.Unsubscribe(_fontsToken);
  _languageToken = _fontsToken = 0;
}

// Storing the id first lets later language changes refresh the new text; NONE leaves the old words
// showing.
void MultiLanguageText::SetText(Texts::TEXTS text) {
  _content = text;
  SetText();
}

void MultiLanguageText::SetText() {
  if (_content == Texts::TEXTS::NONE) return;
  for (const auto& ref : _text) {
    engine::TextLabel* label = ref.Get();
    // An empty reference is skipped so the remaining labels still update.
    if (!label) continue;
    label->SetFont(Texts::GetFont(_content, label->FontResource()));
    label->SetLineSpacing(Texts::GetFontSpacing(_content));
    label->SetCharacterSize(Texts::GetSize(_content));
    label->SetText(Texts::Get(_content));
  }
  Object().Translate({0, Texts::GetOffsetY(), 0});
  ++_refreshes;
}

}  // namespace Orvane::Language
