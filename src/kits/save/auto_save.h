#pragma once
// Saving whole objects. A component that outlives its scene implements Persistent, capturing
// its state as a record and restoring it from one, and enlists in its world; an AutoSave
// component in the scene saves and restores everything enlisted when its Save and Load
// operations run (the game's data manager calls them).

#include <string>
#include <type_traits>

#include "engine/scene/component.h"
#include "kits/save/value.h"

namespace save {

class Persistent {
 public:
  virtual ~Persistent() = default;
  virtual void CaptureState(Record& state) const = 0;
  // Gets what CaptureState gave, perhaps from an older game: check members, never assume them.
  virtual void RestoreState(const Record& state) = 0;
  // The key the record is saved under. By default the object's path and the type, as
  // "/Town/Car:Car": stable while the scene keeps its names, and never one of the game's own
  // keys, which are field names.
  virtual std::string SaveKey() const;
};

class AutoSave : public engine::Component {
 public:
  std::string file = "save.json";  // the store's file that the records go to

  KORVANI_TYPE(AutoSave, engine::Component, file)
  static void Describe(engine::TypeBuilder<AutoSave>& type);

  // Enlists a component in its world. Enlisting again changes nothing; a destroyed component
  // drops out by itself, and a closing scene takes all with it.
  template <class T>
    requires(std::is_base_of_v<engine::Component, T>&& std::is_base_of_v<Persistent, T>)
  static void Enlist(T& component) { Enlist(component, static_cast<Persistent&>(component)); }
  static void Withdraw(engine::Component& component);
  // The live components enlisted in world, in the order they enlisted.
  static std::size_t EnlistedCount(engine::World& world);

  // Captures every enlisted component and saves its record under its key.
  void Save();
  // Restores every enlisted component whose key is saved, each once per call. A record that
  // fails to restore is logged and costs no others.
  void Load();

 private:
  static void Enlist(engine::Component& component, Persistent& persistent);
};

}  // namespace save
