/*
 * Moves one kind of game content between file, memory and its two forms, binary and JSON. ReadFile
 * loads the whole file and hands it to ReadBytes or ReadJson. Those two and the To methods switch
 * on _kind, set at construction, and touch only the list that belongs to it, so a new kind needs a
 * case in all four switches.
 */
#include "tools/editors/ContentFile.h"

#include "engine/DurableFile.h"
#include "engine/FieldCodec.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/DifficultyFile.h"
#include "game/HazardSetFile.h"
#include "game/LevelFile.h"
#include "tools/editors/DifficultyJson.h"
#include "tools/editors/HazardSetJson.h"
#include "tools/editors/LevelJson.h"

std::optional<ContentFile::KIND> ContentFile::KindFromName(std::string_view name) {
  return engine::EnumFromName<KIND>(std::string(name));
}

std::string ContentFile::NameOf(KIND kind) { return engine::EnumName(kind); }

bool ContentFile::ReadFile(const std::filesystem::path& path, std::string* error) {
  const auto text = engine::ReadWholeFile(path);
  if (!text) {
    *error = path.string() + ": cannot read the file";
    return false;
  }
  // The comparison is exact, so a name ending in ".JSON" is read as binary.
  if (path.extension() == ".json") {
    // The last argument turns exceptions off: bad text gives a discarded value instead.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      *error = path.string() + ": not valid JSON";
      return false;
    }
    return ReadJson(json, path.string(), error);
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
  return ReadBytes(std::span<const std::uint8_t>(data, text->size()), path.string(), error);
}

bool ContentFile::ReadBytes(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error) {
  BinaryReader reader(bytes, source);
  // A list is replaced only when its reader returns a value; otherwise the old contents stay.
  switch (_kind) {
    case KIND::LEVELS:
      if (auto read = LevelFile::Read(reader)) levels = std::move(*read);
      break;
    case KIND::HAZARDSETS:
      if (auto read = HazardSetFile::Read(reader)) hazardSets = std::move(*read);
      break;
    case KIND::DIFFICULTY:
      if (auto read = DifficultyFile::Read(reader)) durations = std::move(*read);
      break;
  }
  if (reader.Failed()) *error = reader.Error();
  return !reader.Failed();
}

bool ContentFile::ReadJson(const nlohmann::json& json, const std::string& source, std::string* error) {
  engine::ReadContext ctx(source);
  // The list is assigned below even when errors were found, so after a false result it must not be
  // taken for the file's contents.
  switch (_kind) {
    case KIND::LEVELS:
      levels = LevelJson::FileFromJson(json, ctx);
      break;
    case KIND::HAZARDSETS:
      hazardSets = HazardSetJson::FileFromJson(json, ctx);
      break;
    case KIND::DIFFICULTY:
      durations = DifficultyJson::FileFromJson(json, ctx);
      break;
  }
  if (!ctx.Failed()) return true;
  *error = ctx.Errors().front();
  // Joins all errors, one per line, with no line break after the last.
  for (std::size_t i = 1; i < ctx.Errors().size(); ++i) *error += "\n" + ctx.Errors()[i];
  return false;
}

std::vector<std::uint8_t> ContentFile::ToBytes() const {
  BinaryWriter writer;
  switch (_kind) {
    case KIND::LEVELS:
      LevelFile::Write(writer, levels);
      break;
    case KIND::HAZARDSETS:
      HazardSetFile::Write(writer, hazardSets);
      break;
    case KIND::DIFFICULTY:
      DifficultyFile::Write(writer, durations);
      break;
  }
  return writer.Bytes();
}

nlohmann::json ContentFile::ToJson() const {
  switch (_kind) {
    case KIND::LEVELS:
      return LevelJson::FileToJson(levels);
    case KIND::HAZARDSETS:
      return HazardSetJson::FileToJson(hazardSets);
    case KIND::DIFFICULTY:
      return DifficultyJson::FileToJson(durations);
  }
  // Reached only with a value outside the enumerators; gives JSON null.
  return nullptr;
}
