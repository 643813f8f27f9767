/*
 * Registers the table field; the codecs header supplies its JSON form.
 */
#include "tools/editors/DifficultyEditor.h"

#include "tools/editors/EditorFieldCodecs.h"

void DifficultyEditor::Describe(engine::FieldBuilder<DifficultyEditor>& f) {
  f.Field("_difficulty", &DifficultyEditor::_difficulty);
}
