#pragma once
// Watches cameras for a change of pixel size, orthographic size or aspect (a resized window, a
// turned phone) and raises the class-wide CameraChanged once per frame in which any changed;
// every AlignToCamera re-aligns on it.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {

class AlignManager : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, READY = 1 };

  static void Describe(engine::FieldBuilder<AlignManager>& f);
  static engine::Event<>& CameraChanged();

  std::vector<engine::Ref<engine::Camera>> CameraList;

  void OnFrame() override;

 private:
  void Record();
  bool CheckForChanges();

  int _total = 0;
  std::vector<int> _cameraWidthLastAlign;
  std::vector<int> _cameraHeightLastAlign;
  std::vector<float> _lastOrthoSize;
  std::vector<float> _lastAspect;
  STATE _state = STATE::LIMBO;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::AlignManager::STATE, "LIMBO", "READY");
