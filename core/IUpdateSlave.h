#pragma once
// A plain object that receives the per-frame and per-physics-step calls through an UpdateMaster
// instead of being a component itself.
namespace Orvane::Core {

class IUpdateSlave {
 public:
  virtual ~IUpdateSlave() = default;
  virtual void SlaveUpdate() = 0;       // once each frame
  virtual void SlaveFixedUpdate() = 0;  // once each physics step
};

}  // namespace Orvane::Core
