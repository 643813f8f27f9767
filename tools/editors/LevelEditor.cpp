/*
 * Moves the edited level catalogue to and from its binary form through LevelFile. Saving fills a
 * BinaryWriter and hands its text to a durable write; loading fetches the resource bytes and
 * passes them to the overload that parses them, which replaces the catalogue only after a
 * successful read. Failed writes and parses are logged and returned as false.
 */
#include "tools/editors/LevelEditor.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/LevelFile.h"
#include "game/LevelManager.h"
#include "tools/editors/EditorFieldCodecs.h"

void LevelEditor::Describe(engine::FieldBuilder<LevelEditor>& f) {
  f.Field("_level", &LevelEditor::_level).Field("_levelToLoad", &LevelEditor::_levelToLoad);
}

void LevelEditor::OnFirstFrame() {
  LevelManager::SetLevel(_levelToLoad);
  if (engine::Resources::Exists(std::string("Scenes/") + kPlayScene, ".json")) {
    engine::LoadScene(kPlayScene);
    return;
  }
  engine::Log(std::string("LevelEditor: would start the play scene \"") + kPlayScene + "\" at level " +
              std::to_string(_levelToLoad) + "; the scene is not there yet");
}

bool LevelEditor::Save(const std::filesystem::path& dataFolder) const {
  BinaryWriter writer;
  LevelFile::Write(writer, _level);
  // relative_path drops the leading slash, since joining an absolute path would discard
  // dataFolder: "/Resources/levels.bytes" becomes "Resources/levels.bytes".
  const auto file = dataFolder / std::filesystem::path(_filePath).relative_path();
  if (engine::WriteFileDurably(file, writer.Text(), false)) return true;
  engine::Log("LevelEditor: cannot write \"" + file.string() + "\"");
  return false;
}

void LevelEditor::Load() {
  if (auto bytes = engine::Resources::LoadBytes(LevelFile::kResource))
    Load(*bytes, std::string(LevelFile::kResource) + ".bytes");
}

bool LevelEditor::Load(std::span<const std::uint8_t> bytes, const std::string& source) {
  BinaryReader reader(bytes, source);
  auto levels = LevelFile::Read(reader);
  if (!levels) {
    engine::Log("Levels: " + reader.Error() + "; the catalogue being edited stays");
    return false;
  }
  engine::LogDebug("Levels:" + std::to_string(levels->size()));
  // An empty list still counts as a successful load: the caller gets true and the old catalogue
  // stays.
  if (!levels->empty()) _level = std::move(*levels);
  return true;
}
