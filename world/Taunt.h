#pragma once
// A speech bubble of a pirate, zombie or animal. So far only the request to make a remark,
// kept until the bubble's own behaviour serves it.
#include "engine/Component.h"
#include "engine/Reflection.h"

class Taunt : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Taunt>& f);

  // Requests a remark.
  void Speak() { _taunt = true; }
  bool Requested() const { return _taunt; }

 private:
  bool _taunt = false;
};
