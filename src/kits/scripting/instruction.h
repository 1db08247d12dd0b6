#pragma once
// The instruction base: a step of a list. Content writes one as {ClassName: {settings}}; its
// catalogue entry (title, category path, icon, ...) comes from the type's Describe:
//
//   class AddMoney : public scripting::Instruction {
//     KORVANI_TYPE(AddMoney, scripting::Instruction, m_CurrencyType, m_Value, m_ShowNotif)
//    public:
//     static void Describe(engine::TypeBuilder<AddMoney>& type);
//     engine::Task<> Run(scripting::Args args) override;
//     std::optional<std::string> Caption() const override;
//   };
//
// An instruction is Referable so that a run of it is never resumed once it has been freed (its
// list went with its owner): the scheduler checks the anchor of every awaiting frame.

#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "engine/scene/type_info.h"
#include "kits/scripting/args.h"

namespace scripting {

class Instruction : public engine::Reflected, public engine::Referable {
  KORVANI_ROOT_TYPE(Instruction)

 public:
  // A step done at once returns engine::Completed() and the list goes on in the same call. A
  // step that waits returns a task that ends when it is done; the list awaits it. An exception
  // ends the step and the run of every list that awaits it.
  virtual engine::Task<> Run(Args args) = 0;

  // The editor's caption from the current settings; none shows the catalogue title instead.
  virtual std::optional<std::string> Caption() const { return std::nullopt; }
};

}  // namespace scripting
