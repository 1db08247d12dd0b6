#pragma once
// The hub with interactable objects on it, the interact key played through the input, and test
// steps that write what ran to a journal.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/hub_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/task.h"
#include "game/inventory/interacted_object.h"
#include "kits/scripting/instruction.h"

namespace interactiontest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes its tag; waits `frames` frames first when above 0; throws when failing is set.
class Step : public scripting::Instruction {
  KORVANI_TYPE(Step, scripting::Instruction)

 public:
  Step(std::string tag, int frames = 0, bool failing = false) : tag(std::move(tag)), frames(frames), failing(failing) {}
  Step() = default;
  std::string tag;
  int frames = 0;
  bool failing = false;
  engine::Task<> Run(scripting::Args) override {
    if (frames == 0 && !failing) {
      Journal().push_back(tag);
      return engine::Completed();
    }
    return Later();
  }

 private:
  engine::Task<> Later() {
    for (int i = 0; i < frames; ++i) co_await engine::wait::NextFrame{};
    if (failing) throw std::runtime_error(tag + " failed");
    Journal().push_back(tag);
  }
};

inline void Add(scripting::InstructionList& list, std::string tag, int frames = 0, bool failing = false) {
  list.instructions.push_back(std::make_unique<Step>(std::move(tag), frames, failing));
}

class Interaction : public hubtest::Hub {
 protected:
  void SetUp() override {
    Hub::SetUp();
    Journal().clear();
  }

  // An interactable on an object of its own, with a tap list and optionally a hold list.
  Korvani::InteractedObject& Interactable(const std::string& name, bool hold, float holdDuration = 1) {
    auto& o = world.CreateObject(name).AddComponent<Korvani::InteractedObject>();
    o.holdDuration = holdDuration;
    Add(o.onInteract, name + " tap");
    if (hold) Add(o.onHold, name + " hold");
    return o;
  }
  void Press() { Key(engine::InputEventKind::KeyDown); }
  void Release() { Key(engine::InputEventKind::KeyUp); }
  // Frames of `step` seconds; at least long enough for a registration of 0.1 s.
  void Seconds(float seconds, float step = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) world.Step(step);
  }

 private:
  void Key(engine::InputEventKind kind) { engine::Input::Of(world).Queue({.kind = kind, .key = engine::KeyCode::E}); }
};

}  // namespace interactiontest
