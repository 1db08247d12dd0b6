#pragma once
// "Set Time": moves the sky's clock on its current day, each of hours, minutes and seconds
// changed by its own field from the clock's value (by default to 07:00:00). The clock stops
// while it is set and then runs again, whatever it did before. Values out of range carry like a
// clock's, so Set 31 hours at 22:00 wakes at 07:00 the next day. The jump counts as the time it
// stands for: a night skipped counts its day and opens the shops of the new hour (see the sky's
// SkipTo). Nothing happens in a scene without a sky.
//
//   - SkylineSetTime: {m_Hours: {Set: 31}, m_Minutes: {Set: 0}, m_Seconds: {Set: 0}}

#include "kits/scripting/instruction.h"
#include "kits/scripting/number_change.h"

class SkylineSetTime : public scripting::Instruction {
  KORVANI_TYPE(SkylineSetTime, scripting::Instruction, m_Hours, m_Minutes, m_Seconds)

 public:
  scripting::NumberChange m_Hours{scripting::NumberOperation::Set, 7};
  scripting::NumberChange m_Minutes{scripting::NumberOperation::Set, 0};
  scripting::NumberChange m_Seconds{scripting::NumberOperation::Set, 0};

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<SkylineSetTime>& type);
};
