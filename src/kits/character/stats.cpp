/*
 * Holds a character's numbers and its journal as lists searched by name, where the first match
 * wins. Stats keeps the current values in values_, matched to attributes by index, and both
 * classes emit changed only when the value or state differs from the one held.
 */
#include "kits/character/stats.h"

#include <algorithm>

namespace character {

void Stats::OnCreate() {
  values_.clear();
  // The inner max turns a negative max into 0, as std::clamp needs its low bound no higher than
  // its high one.
  for (auto& a : attributes) values_.push_back(std::clamp(a.base, 0.0f, std::max(a.max, 0.0f)));
}

int Stats::Find(std::string_view name) const {
  for (std::size_t i = 0; i < attributes.size(); ++i)
    if (attributes[i].name == name) return static_cast<int>(i);
  return -1;
}

float Stats::Get(std::string_view name) const {
  const int i = Find(name);
  if (i < 0) return 0;
  return static_cast<std::size_t>(i) < values_.size() ? values_[i] : attributes[i].base;
}

float Stats::GetMax(std::string_view name) const {
  const int i = Find(name);
  return i < 0 ? 0 : attributes[i].max;
}

void Stats::Set(std::string_view name, float value) {
  const int i = Find(name);
  if (i < 0) return;
  while (values_.size() < attributes.size()) values_.push_back(attributes[values_.size()].base);
  const float v = std::clamp(value, 0.0f, std::max(attributes[i].max, 0.0f));
  if (v == values_[i]) return;
  values_[i] = v;
  changed.Emit(attributes[i].name, v);
}

void Stats::SetMax(std::string_view name, float max) {
  const int i = Find(name);
  if (i < 0) return;
  attributes[i].max = max;
  // Setting the value again brings it under the new max: 80 with the max lowered to 50 becomes 50
  // and emits changed.
  Set(name, Get(name));
}

const JournalEntry* Journal::Find(std::string_view name) const {
  for (auto& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

JournalState Journal::State(std::string_view name) const {
  const JournalEntry* e = Find(name);
  return e ? e->state : JournalState::Inactive;
}

void Journal::SetState(std::string_view name, JournalState state) {
  auto* e = const_cast<JournalEntry*>(Find(name));
  if (!e) e = &entries.emplace_back(JournalEntry{std::string(name), {}, JournalState::Inactive});
  // A new entry starts Inactive, so adding one in that state emits nothing.
  if (e->state == state) return;
  e->state = state;
  changed.Emit(e->name, state);
}

}  // namespace character
