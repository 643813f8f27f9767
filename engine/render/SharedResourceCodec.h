#pragma once
// Field codec for resources held as shared pointers: read from {"resource": "path"} through the
// resource loader, written back as the path of the resource held now. Unlike ResourceRef the
// field can be set from code (an animation frame, a font chosen per language) and the dump
// still names what is shown.
#include <memory>
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Resources.h"

namespace engine {

template <class T>
struct SharedResourceCodec {
  static void Read(const Json& j, std::shared_ptr<const T>& v, ReadContext& ctx) {
    std::string path;
    bool isNull = false;
    if (!ReadJsonKeyedText(j, "resource", path, isNull)) {
      ctx.Error("expected {\"resource\": \"path\"}");
      return;
    }
    if (isNull) {
      v.reset();
      return;
    }
    v = Resources::Load<T>(path);
    if (!v) ctx.Error("missing or unreadable resource \"" + path + "\"");
  }
  static void Write(const std::shared_ptr<const T>& v, Json& out) {
    if (!v) WriteJsonNull(out);
    else WriteJsonKeyedText(out, "resource", v->Path());
  }
};

}  // namespace engine
