/*
 * Builds meshes from a JSON resource or straight from a sprite. Both ways end in a shared,
 * immutable Mesh that keeps its sprite alive, and both return null when there is no sprite. Bad
 * bounds cost only the override, while a missing texture costs the whole mesh.
 */
#include "engine/render/Mesh.h"

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::LoadResource(const std::string& path) {
  const auto file = Resources::Find(path, kExtension);
  if (!file) {
    Resources::ReportMissing(path, kExtension);
    return nullptr;
  }
  const std::string name = file->string();
  std::string error;
  const auto text = ReadRegularFile(*file, error);
  // A file that cannot be read or parsed becomes a null JSON value, so the single shape check
  // below turns it away too.
  const auto json = text ? ParseJson(*text, error).value_or(nlohmann::json()) : nlohmann::json();
  if (!json.is_object() || !json.contains("texture") || !json["texture"].is_string()) {
    Log("Mesh: \"" + name + "\" needs {\"texture\": \"sprite path\"}");
    return nullptr;
  }
  auto texture = Resources::Load<Sprite>(json["texture"].get<std::string>());
  if (!texture) return nullptr;
  Rect bounds = texture->Bounds();
  if (auto it = json.find("bounds"); it != json.end()) {
    ReadContext ctx(name);
    FieldCodec<Rect>::Read(*it, bounds, ctx);
    if (ctx.Failed()) {
      Log("Mesh: \"" + name + "\": bounds must be [x, y, width, height]; the sprite's bounds are used");
      // The failed read was given bounds to write into, so the whole rectangle is set again.
      bounds = texture->Bounds();
    }
  }
  return std::make_shared<const Mesh>(path, std::move(texture), bounds);
}

std::shared_ptr<const Mesh> Mesh::FromSprite(std::shared_ptr<const Sprite> sprite) {
  if (!sprite) return nullptr;
  const Rect bounds = sprite->Bounds();
  std::string path = sprite->Path();
  return std::make_shared<const Mesh>(std::move(path), std::move(sprite), bounds);
}

}  // namespace engine
