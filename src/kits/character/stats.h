#pragma once
// Named numbers of a character (energy, hunger, ...), each with a base and a max; and the
// journal of named entries (tasks and notes) with their states.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace character {

struct StatAttribute {
  std::string name;
  float base = 0;   // the value it starts at
  float max = 100;  // the value never goes above this, nor below 0
  KORVANI_RECORD(StatAttribute, name, base, max)
};

class Stats : public engine::Component {
  KORVANI_TYPE(Stats, engine::Component, attributes)

 public:
  std::vector<StatAttribute> attributes;

  bool Has(std::string_view name) const { return Find(name) >= 0; }
  // Unknown names read 0 and are not written.
  float Get(std::string_view name) const;
  float GetMax(std::string_view name) const;
  void Set(std::string_view name, float value);
  void Add(std::string_view name, float amount) { Set(name, Get(name) + amount); }
  void SetMax(std::string_view name, float max);

  engine::Signal<const std::string&, float> changed;

 protected:
  void OnCreate() override;

 private:
  int Find(std::string_view name) const;
  std::vector<float> values_;
};

KORVANI_ENUM(JournalState, Inactive, Active, Completed, Abandoned)

struct JournalEntry {
  std::string name;
  std::string text;
  JournalState state = JournalState::Inactive;
  KORVANI_RECORD(JournalEntry, name, text, state)
};

class Journal : public engine::Component {
  KORVANI_TYPE(Journal, engine::Component, entries)

 public:
  std::vector<JournalEntry> entries;

  // Inactive for an unknown name.
  JournalState State(std::string_view name) const;
  // Sets an entry's state, adding the entry when it is new.
  void SetState(std::string_view name, JournalState state);
  const JournalEntry* Find(std::string_view name) const;

  engine::Signal<const std::string&, JournalState> changed;
};

}  // namespace character
