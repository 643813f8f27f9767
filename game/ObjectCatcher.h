#pragma once
// Flies objects from places in the world to a fixed element of the display, one throw at a time
// and at least _throwDelay apart: each throw instantiates Prefab over the world position (seen
// through WorldCamera, placed in UICamera's layer) and sends its ThrowObject to Target.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"

class ObjectCatcher : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, INITIALIZING = 1, READY = 2 };

  static void Describe(engine::FieldBuilder<ObjectCatcher>& f);

  // Queues amount throws from position.
  void ThrowObject(int amount, engine::Vec3 position);
  void SpawnObject(engine::Vec3 position);
  void Arrived() { OnArrived.Raise(); }
  std::size_t Queued() const { return _trhowRequests.size(); }

  void OnFrame() override;

  engine::Event<> OnArrived;

 private:
  void UpdateReady();

  engine::Ref<engine::SceneObject> Target;
  engine::ResourceRef<engine::Template> Prefab;
  engine::Ref<engine::Camera> UICamera;
  engine::Ref<engine::Camera> WorldCamera;
  int SoundEffect = -1;     // clip played at each throw; -1 none
  float _throwDelay = 0.1f;  // seconds between throws
  std::vector<engine::Vec3> _trhowRequests;  // world positions, oldest first
  float _timeForNextThrow = 0;               // scene time
  float _cameraDistance = 0;
  STATE _state = STATE::LIMBO;
};

BT_ENUM_NAMES(ObjectCatcher::STATE, "LIMBO", "INITIALIZING", "READY");
