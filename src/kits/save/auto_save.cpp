/*
 * Keeps a list of components for each world and moves their state to and from the save store. The
 * list lives in the world's statics, so an AutoSave serves everything enlisted in its world,
 * whichever object it sits on. Save and Load both walk a copy of the live entries, ask each entry
 * for its key and pass a fresh Record between it and the store. A standard exception from one
 * entry is logged and the walk goes on to the next.
 */
#include "kits/save/auto_save.h"

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "kits/save/save_store.h"

namespace save {
namespace {

struct Enlisted {
  struct Entry {
    engine::Ref<engine::Component> component;
    Persistent* persistent;  // the same object; valid while component is
  };
  std::vector<Entry> entries;

  // The live entries, with the dead dropped; a copy, since restoring may enlist more.
  std::vector<Entry> Live() {
    std::erase_if(entries, [](const Entry& e) { return !e.component; });
    return entries;
  }
};

}  // namespace

std::string Persistent::SaveKey() const {
  // Persistent does not derive from Component, so this is a cast across to a sibling base. It
  // gives null when the whole object is not a component as well.
  const auto* component = dynamic_cast<const engine::Component*>(this);
  if (!component) throw std::logic_error("a Persistent that is no component must choose its own SaveKey");
  return component->object().Path() + ":" + component->Type().name;
}

void AutoSave::Describe(engine::TypeBuilder<AutoSave>& type) {
  type.Operation("Save", &AutoSave::Save).Operation("Load", &AutoSave::Load);
}

void AutoSave::Enlist(engine::Component& component, Persistent& persistent) {
  auto& entries = component.world().Statics<Enlisted>().entries;
  // One component must have one entry: with two, Save would report it as clashing with itself and
  // Load would restore it twice.
  for (auto& e : entries)
    if (e.component.get() == &component) return;
  entries.push_back({&component, &persistent});
}

void AutoSave::Withdraw(engine::Component& component) {
  std::erase_if(component.world().Statics<Enlisted>().entries,
                [&](const Enlisted::Entry& e) { return e.component.get() == &component; });
}

std::size_t AutoSave::EnlistedCount(engine::World& world) { return world.Statics<Enlisted>().Live().size(); }

void AutoSave::Save() {
  SaveStore& store = SaveStore::Of(world());
  std::set<std::string> written;
  for (auto& e : world().Statics<Enlisted>().Live()) {
    try {
      std::string key = e.persistent->SaveKey();
      // The key is claimed before the state is captured, so a second object with the same key is
      // refused even when capturing the first one fails.
      if (!written.insert(key).second) {
        engine::log::Error("{} saves under \"{}\", as another object does; only the first is saved",
                           engine::DescribeComponent(e.component.get()), key);
        continue;
      }
      Record state;
      e.persistent->CaptureState(state);
      store.Save(key, state, file);
    } catch (const std::exception& ex) {
      engine::log::Error("{} could not be saved: {}", engine::DescribeComponent(e.component.get()), ex.what());
    }
  }
}

void AutoSave::Load() {
  SaveStore& store = SaveStore::Of(world());
  for (auto& e : world().Statics<Enlisted>().Live()) {
    if (!e.component) continue;  // an earlier restore destroyed it
    try {
      Record state;
      // With no record under the key, RestoreState is not called and the component stays as the
      // scene made it. LaidOut needs this, since an empty record would make it remove all its
      // children.
      if (store.TryLoad(e.persistent->SaveKey(), state, file)) e.persistent->RestoreState(state);
    } catch (const std::exception& ex) {
      engine::log::Error("{} could not be restored: {}", engine::DescribeComponent(e.component.get()), ex.what());
    }
  }
}

}  // namespace save
