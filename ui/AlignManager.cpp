/*
 * Polls a list of cameras and announces a change in their sizes through one shared event. The
 * first frame with a non-empty list only records a baseline; later frames compare with it and
 * update it in the same pass. The recorded vectors run parallel to CameraList, index for index.
 */
#include "ui/AlignManager.h"

namespace Orvane::UI {

void AlignManager::Describe(engine::FieldBuilder<AlignManager>& f) {
  f.Field("CameraList", &AlignManager::CameraList)
      .State("_total", &AlignManager::_total)
      .State("_cameraWidthLastAlign", &AlignManager::_cameraWidthLastAlign)  // pixels
      .State("_cameraHeightLastAlign", &AlignManager::_cameraHeightLastAlign)
      .State("_lastOrthoSize", &AlignManager::_lastOrthoSize)
      .State("_lastAspect", &AlignManager::_lastAspect)
      .State("_state", &AlignManager::_state);
}

engine::Event<>& AlignManager::CameraChanged() {
  // Created on the first call, so a listener can subscribe before an AlignManager exists.
  static engine::Event<> changed;
  return changed;
}

void AlignManager::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      if (CameraList.empty()) break;
      Record();
      _state = STATE::READY;
      break;
    case STATE::READY:
      if (CheckForChanges()) CameraChanged().Raise();
      break;
  }
}

void AlignManager::Record() {
  _total = static_cast<int>(CameraList.size());
  _cameraWidthLastAlign.assign(CameraList.size(), 0);
  _cameraHeightLastAlign.assign(CameraList.size(), 0);
  _lastOrthoSize.assign(CameraList.size(), 0);
  _lastAspect.assign(CameraList.size(), 0);
  for (std::size_t i = 0; i < CameraList.size(); ++i) {
    const engine::Camera* c = CameraList[i].Get();
    // A missing camera keeps zeros, so when it turns up later its real size counts as a change.
    if (!c) continue;
    _cameraWidthLastAlign[i] = c->PixelWidth();
    _cameraHeightLastAlign[i] = c->PixelHeight();
    _lastOrthoSize[i] = c->OrthographicSize();
    _lastAspect[i] = c->Aspect();
  }
}

bool AlignManager::CheckForChanges() {
  bool changed = false;
  // The second bound skips cameras added after Record, which have no recorded slot.
  for (std::size_t i = 0; i < CameraList.size() && i < _lastAspect.size(); ++i) {
    const engine::Camera* c = CameraList[i].Get();
    if (!c) continue;
    if (c->PixelWidth() == _cameraWidthLastAlign[i] && c->PixelHeight() == _cameraHeightLastAlign[i] &&
        c->OrthographicSize() == _lastOrthoSize[i] && c->Aspect() == _lastAspect[i])
      continue;
    _cameraWidthLastAlign[i] = c->PixelWidth();
    _cameraHeightLastAlign[i] = c->PixelHeight();
    _lastOrthoSize[i] = c->OrthographicSize();
    _lastAspect[i] = c->Aspect();
    // The loop goes on after a hit: a second changed camera left unrecorded would raise the event
    // again next frame.
    changed = true;
  }
  return changed;
}

}  // namespace Orvane::UI
