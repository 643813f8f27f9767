/*
 * Moves the edited hazard sets between memory and their binary file. Save encodes HazardSets
 * through HazardSetFile, and Load decodes into a separate list first, so that a failed read cannot
 * damage the sets being edited.
 */
#include "tools/editors/HazardSetEditor.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/HazardSetFile.h"
#include "game/Hazards.h"
#include "tools/editors/EditorFieldCodecs.h"

void HazardSetEditor::Describe(engine::FieldBuilder<HazardSetEditor>& f) {
  f.Field("HazardSets", &HazardSetEditor::HazardSets);
}

bool HazardSetEditor::Save(const std::filesystem::path& dataFolder) const {
  BinaryWriter writer;
  HazardSetFile::Write(writer, HazardSets);
  // _filePath begins with a slash, and joining an absolute path would discard dataFolder;
  // relative_path drops the root first.
  const auto file = dataFolder / std::filesystem::path(_filePath).relative_path();
  if (engine::WriteFileDurably(file, writer.Text(), false)) return true;
  engine::Log("HazardSetEditor: cannot write \"" + file.string() + "\"");
  return false;
}

void HazardSetEditor::Load() {
  // Without the resource nothing is loaded and the current sets stay.
  if (auto bytes = engine::Resources::LoadBytes(Hazards::kResource))
    Load(*bytes, std::string(Hazards::kResource) + ".bytes");
}

bool HazardSetEditor::Load(std::span<const std::uint8_t> bytes, const std::string& source) {
  BinaryReader reader(bytes, source);
  auto sets = HazardSetFile::Read(reader);
  if (!sets) {
    engine::Log("Hazards: " + reader.Error() + "; the sets being edited stay");
    return false;
  }
  // An empty file still counts as a successful load, though it replaces nothing.
  if (!sets->empty()) HazardSets = std::move(*sets);
  return true;
}
