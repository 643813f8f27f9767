/*
 * Registers the level field; the codecs header supplies its JSON form.
 */
#include "tools/editors/DrawerTest.h"

#include "tools/editors/EditorFieldCodecs.h"

void DrawerTest::Describe(engine::FieldBuilder<DrawerTest>& f) { f.Field("b", &DrawerTest::b); }
