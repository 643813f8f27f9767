#pragma once
// Which pairs of layers (0-31) collide and overlap. Every pair collides unless switched off.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;
  static constexpr const char* kResource = "Physics/LayerMatrix";

  bool Collides(int a, int b) const;
  // The layers that layer meets, one bit each; none for a layer out of range.
  std::uint32_t Mask(int layer) const { return layer >= 0 && layer < kLayers ? _masks[static_cast<std::size_t>(layer)] : 0; }
  void SetCollides(int a, int b, bool collide);

  // Reads the matrix from its JSON form; bad entries are logged (naming source) and skipped.
  static LayerMatrix FromJson(const nlohmann::json& json, const std::string& source);
  // Loads the resource; a missing or broken file leaves every pair colliding.
  static LayerMatrix Load(const std::string& resourcePath = kResource);

 private:
  std::array<std::uint32_t, kLayers> _masks = MakeAll();
  static constexpr std::array<std::uint32_t, kLayers> MakeAll() {
    std::array<std::uint32_t, kLayers> all{};
    all.fill(0xffffffffu);
    return all;
  }
};

}  // namespace engine
