/*
 * Turns life-cycle callbacks into lines of text such as "r.create", appended in call order to one
 * list shared by the whole process. Tests then search that list by content or by position. It
 * outlives worlds and tests, so a test that needs a fresh record clears it first.
 */
#pragma once
// A component that writes every life-cycle call it gets into a shared journal.

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace testscene {

struct Journal {
  std::vector<std::string> lines;
  bool Has(const std::string& line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int IndexOf(const std::string& line) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    // An absent line gives -1, which is less than any real index, so a check of order should also
    // check presence.
    return -1;
  }
};

inline Journal& TheJournal() {
  static Journal journal;
  return journal;
}

class Recorder : public engine::Component {
 public:
  std::string label = "r";
  int value = 0;
  engine::Ref<Recorder> other;
  KORVANI_TYPE(Recorder, engine::Component, label, value, other)

  int updates = 0;
  void Note(const char* what) { TheJournal().lines.push_back(label + "." + what); }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // The counter goes on rising, but just the first update is noted, so long runs don't flood the
    // journal.
    if (updates++ == 0) Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

}  // namespace testscene
