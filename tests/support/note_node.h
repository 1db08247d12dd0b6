#pragma once
// An instruction that notes its tag when it runs, for tests that ask which lists ran and in
// what order.

#include <string>
#include <vector>

#include "engine/scene/task.h"
#include "kits/scripting/instruction.h"

namespace testsupport {

class Note : public scripting::Instruction {
  KORVANI_TYPE(Note, scripting::Instruction, tag)

 public:
  std::string tag;
  // Every tag noted since the last clear, in order.
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  engine::Task<> Run(scripting::Args) override {
    Heard().push_back(tag);
    return engine::Completed();
  }
};

}  // namespace testsupport
