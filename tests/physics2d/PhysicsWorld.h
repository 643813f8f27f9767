/*
 * Turns the 2D physics messages of a test world into lines of text that tests can count and
 * compare. Object() puts a recorder on what it creates, the other helpers add a body or a shape,
 * and Step() runs a frame and hands back what was written. The recorders share the fixture's one
 * log, so its lines stand in order of delivery. An object created straight through the world has
 * no recorder and writes nothing, though the lines of others can still name it.
 */
#pragma once
// A world with the game's systems and helpers to place 2D bodies and colliders in it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "tests/support/GameWorldTest.h"

using Lines = std::vector<std::string>;

// Writes every 2D message its object receives as "<self> <kind> <other>"; solid contacts are
// "contact-begin" and so on. onBegin runs inside the begin handler, onFrame every frame.
class ContactRecorder : public engine::Component {
 public:
  // Not owned. It must be set before the first message, as Write() follows it unchecked; Object()
  // points it at the fixture's log.
  Lines* log = nullptr;
  std::function<void(engine::Collider2D& other)> onBegin;
  std::function<void()> onFrame;
  // Replaced at each contact begin, so after several it holds the latest.
  engine::Collision2D firstContact;

  void OnFrame() override {
    if (onFrame) onFrame();
  }
  void OnOverlapBegin2D(engine::Collider2D& other) override {
    Write("begin", other);
    // Runs after the line is written, so anything the handler causes is logged behind its begin.
    if (onBegin) onBegin(other);
  }
  void OnOverlapStay2D(engine::Collider2D& other) override { Write("stay", other); }
  void OnOverlapEnd2D(engine::Collider2D& other) override { Write("end", other); }
  void OnContactBegin2D(const engine::Collision2D& c) override {
    firstContact = c;
    Write("contact-begin", *c.collider);
  }
  void OnContactStay2D(const engine::Collision2D& c) override { Write("contact-stay", *c.collider); }
  void OnContactEnd2D(const engine::Collision2D& c) override { Write("contact-end", *c.collider); }

 private:
  void Write(const char* kind, engine::Collider2D& other) {
    log->push_back(Object().Name() + " " + kind + " " + other.Object().Name());
  }
};

class PhysicsWorld : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    physics = world.GetSystem<engine::Physics2DSystem>();
    ASSERT_NE(physics, nullptr);
  }

  engine::SceneObject* Object(const std::string& name, engine::Vec2 position, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = world.CreateObject(name, parent);
    o->SetPosition(position);
    recorders.push_back(o->AddComponent<ContactRecorder>());
    recorders.back()->log = &log;
    return o;
  }
  static engine::Body2D* Body(engine::SceneObject* o, bool kinematic, float gravityScale = 1) {
    auto* b = o->AddComponent<engine::Body2D>();
    b->SetKinematic(kinematic);
    b->SetGravityScale(gravityScale);
    return b;
  }
  static engine::CircleCollider2D* Circle(engine::SceneObject* o, float radius, bool trigger) {
    auto* c = o->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return c;
  }
  // The size is the full width and height, not the half extents Box2D takes.
  static engine::BoxCollider2D* Box(engine::SceneObject* o, engine::Vec2 size, bool trigger) {
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return c;
  }
  // One frame of one physics step; returns the messages it delivered.
  Lines Step() {
    // Clearing first drops anything logged between steps. The result is a copy, so it outlives the
    // next call.
    log.clear();
    world.RunFrame(engine::Time::kPhysicsStep);
    return log;
  }
  static Lines Only(const Lines& lines, const std::string& self) {
    Lines out;
    // Matches at the start of the line only, and with the space: "Drive" takes neither "OtherDrive
    // begin Zone" nor lines where Drive is the other side.
    for (const auto& l : lines)
      if (l.rfind(self + " ", 0) == 0) out.push_back(l);
    return out;
  }

  engine::Physics2DSystem* physics = nullptr;
  std::vector<ContactRecorder*> recorders;
  Lines log;
};
