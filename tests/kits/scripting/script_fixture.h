#pragma once
// What the scripting tests share: a world whose registry knows the kit and a few test-only
// nodes, content written as YAML and built through the object builder, and a journal that the
// test nodes write to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/condition.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/value_fields.h"

namespace scripting_test {

// What the test nodes did, in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes its tag.
class Record : public scripting::Instruction {
  KORVANI_TYPE(Record, scripting::Instruction, tag)

 public:
  std::string tag;
  engine::Task<> Run(scripting::Args) override {
    Journal().push_back(tag);
    return engine::Completed();
  }
  std::optional<std::string> Caption() const override { return scripting::Compose("Record {0}", tag); }
};

// Waits the given number of frames.
class WaitFrames : public scripting::Instruction {
  KORVANI_TYPE(WaitFrames, scripting::Instruction, frames)

 public:
  int frames = 1;
  engine::Task<> Run(scripting::Args) override {
    for (int i = 0; i < frames; ++i) co_await engine::wait::NextFrame{};
  }
};

// Throws its message.
class Fail : public scripting::Instruction {
  KORVANI_TYPE(Fail, scripting::Instruction, message)

 public:
  std::string message = "the step failed";
  engine::Task<> Run(scripting::Args) override { throw std::runtime_error(message); }
};

// Writes what its fields resolve to: "object|number|text|flag".
class Probe : public scripting::Instruction {
  KORVANI_TYPE(Probe, scripting::Instruction, object, number, text, flag)

 public:
  scripting::ObjectField object;
  scripting::NumberField number;
  scripting::TextField text;
  scripting::BoolField flag;
  engine::Task<> Run(scripting::Args args) override {
    engine::SceneObject* o = object.Get(args);
    Journal().push_back((o ? o->name() : "-") + "|" + scripting::CaptionText(number.Get(args)) + "|" + text.Get(args) +
                        "|" + scripting::CaptionText(flag.Get(args)));
    return engine::Completed();
  }
};

// Answers its value; gives a caption.
class Holds : public scripting::Condition {
  KORVANI_TYPE(Holds, scripting::Condition, value)

 public:
  bool value = true;
  bool Check(const scripting::Args&) override { return value; }
  std::optional<std::string> Caption() const override { return scripting::Compose("Holds {0}", value); }
};

// Holds, and gives no caption.
class Quiet : public scripting::Condition {
  KORVANI_TYPE(Quiet, scripting::Condition)

 public:
  bool Check(const scripting::Args&) override { return true; }
};

// A getter of the game's kind: twice the number of its own value field.
class Twice : public scripting::NumberGetter {
  KORVANI_TYPE(Twice, scripting::NumberGetter, of)

 public:
  scripting::NumberField of;
  double Get(const scripting::Args& args) const override { return 2 * of.Get(args); }
  std::string Caption() const override { return scripting::Compose("Twice {0}", of); }
};

// A setter of the game's kind: writes the text as its object's name.
class RenameObject : public scripting::TextSetter {
  KORVANI_TYPE(RenameObject, scripting::TextSetter, object)

 public:
  scripting::ObjectField object;
  void Set(const std::string& value, const scripting::Args& args) override { object.Get(args)->SetName(value); }
  std::optional<std::string> Get(const scripting::Args& args) const override {
    engine::SceneObject* o = object.Get(args);
    return o ? std::optional<std::string>(o->name()) : std::nullopt;
  }
};

// A component holding one field of each kind, for resolving fields outside any node.
class FieldHolder : public engine::Component {
  KORVANI_TYPE(FieldHolder, engine::Component, object, number, text, flag, numberOut, textOut, flagOut)

 public:
  scripting::ObjectField object;
  scripting::NumberField number;
  scripting::TextField text;
  scripting::BoolField flag{true};
  scripting::NumberOutput numberOut;
  scripting::TextOutput textOut;
  scripting::BoolOutput flagOut;
};

// YAML text as the engine's data tree, with lines, for the object builder.
engine::DataNode ParseYaml(std::string_view text);

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest();

  // Builds one object description (and its children), resolves references and delivers the
  // life cycle; any load fault fails the test.
  engine::SceneObject& Build(std::string_view yaml);
  // Builds, expecting faults: the diagnostics' text.
  std::string BuildFaults(std::string_view yaml);
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(0.02f);
  }
  template <class C>
  C& ComponentAt(std::string_view path) {
    engine::SceneObject* o = world->Find(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    C* c = o->GetComponent<C>();
    if (!c) throw std::runtime_error(std::string(path) + " lacks the component");
    return *c;
  }

  engine::TypeRegistry types;
  std::unique_ptr<engine::World> world;
};

}  // namespace scripting_test
