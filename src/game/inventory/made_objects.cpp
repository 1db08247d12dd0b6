/*
 * Turns objects made during play into save records and back into objects. Mark ties an object to
 * its template; CaptureState writes a record for each standing mark that has a template, and
 * RestoreState clears the standing marks, builds an object from each usable record and marks it
 * again. The marks in the world are the only list kept, so whatever is to be saved must carry one.
 */
#include "game/inventory/made_objects.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "game/inventory/inventory_item.h"
#include "kits/save/links.h"

namespace Korvani {
namespace {

save::Record VectorRecord(engine::Vec3 v) {
  save::Record r;
  r.Set("x", v.x).Set("y", v.y).Set("z", v.z);
  return r;
}

save::Record QuatRecord(engine::Quat q) {
  save::Record r;
  r.Set("w", q.w).Set("x", q.x).Set("y", q.y).Set("z", q.z);
  return r;
}

engine::Vec3 VectorOf(const save::Record& r) { return {r.Get<float>("x"), r.Get<float>("y"), r.Get<float>("z")}; }

engine::Quat QuatOf(const save::Record& r) {
  const engine::Quat q(r.Get<float>("w"), r.Get<float>("x"), r.Get<float>("y"), r.Get<float>("z"));
  // Dividing by the length gives a unit rotation: components 0, 0, 3, 4 have length 5 and become
  // 0, 0, 0.6, 0.8. A NaN or infinite component makes the length non-finite and falls back to
  // upright too.
  const float length = glm::length(q);
  // A hand-edited file may hold no rotation at all: upright, then.
  return std::isfinite(length) && length > 1e-6f ? q / length : engine::Quat(1, 0, 0, 0);
}

// The marked objects still standing, in the order they were marked.
std::vector<MadeObject*> Standing(engine::World& world) {
  std::vector<MadeObject*> standing;
  // Objects that RestoreState has just destroyed last until the end of the frame; without the
  // IsDestroying test a capture in that frame would save them beside their replacements.
  for (MadeObject* mark : world.FindComponents<MadeObject>(engine::Search::IncludeInactive))
    if (!mark->object().IsDestroying()) standing.push_back(mark);
  return standing;
}

}  // namespace

void MadeObjects::Mark(engine::SceneObject& made, const engine::Template& from) {
  // An existing mark is reused, since a second one would list the object twice in Standing and so
  // save it twice. Marking again only changes the template.
  MadeObject* mark = made.GetComponent<MadeObject>();
  if (!mark) mark = &made.AddComponent<MadeObject>();
  mark->madeFrom = const_cast<engine::Template*>(&from);
}

void MadeObjects::CaptureState(save::Record& state) const {
  int index = 0;
  for (MadeObject* mark : Standing(world())) {
    // Skipped before index moves on, so the keys have no gaps: of three marks with the second
    // lacking a template, the records are "0" and "1".
    if (!mark->madeFrom) continue;
    const engine::SceneObject& made = mark->object();
    const auto* reflection = made.GetComponentInChildren<InventoryItemReflection>(engine::Search::IncludeInactive);
    save::Record one;
    one.Set("template", mark->madeFrom);
    one.Set("item", reflection ? reflection->item : engine::AssetRef<InventoryItem>());
    one.Set("position", VectorRecord(made.transform().position()));
    one.Set("rotation", QuatRecord(made.transform().rotation()));
    // An empty path stands for no parent, and RestoreState reads it so.
    one.Set("parent", made.parent() ? made.parent()->Path() : std::string());
    one.Set("active", made.activeSelf());
    state.Set(std::to_string(index++), one);
  }
}

void MadeObjects::RestoreState(const save::Record& state) {
  engine::World& w = world();
  // The old objects go before any new one is marked; after the loop, this line would destroy the
  // new ones as well.
  for (MadeObject* mark : Standing(w)) w.Destroy(mark->object());
  for (const save::Record::Member& member : state.members()) {
    // Each record has its own try, so one that throws is logged by its key and the loop goes on to
    // the next.
    try {
      const save::Record* one = member.value.As<save::Record>();
      if (!one) throw save::LoadError(save::LoadError::Reason::WrongKind, "it is no record");
      const auto from = one->Get<engine::AssetRef<engine::Template>>("template", &w);
      if (!from) throw save::LoadError(save::LoadError::Reason::Missing, "it names no template");
      const auto item = one->Get<engine::AssetRef<InventoryItem>>("item", &w);
      const std::string parentPath = one->Get<std::string>("parent");
      engine::SceneObject* parent = parentPath.empty() ? nullptr : w.Find(parentPath);
      // The pose is read while the arguments are evaluated, so a bad position or rotation throws
      // before anything is made.
      engine::SceneObject& made =
          engine::Instantiate(w, *from, VectorOf(one->Get<save::Record>("position")),
                              QuatOf(one->Get<save::Record>("rotation")), parent ? &parent->transform() : nullptr);
      if (auto* reflection = made.GetComponentInChildren<InventoryItemReflection>(engine::Search::IncludeInactive))
        reflection->item = item;
      // Without a new mark the object would be missing from the next save.
      Mark(made, *from);
      // Stays true if the record has no "active" member, which leaves the object as its template
      // made it.
      bool active = true;
      one->TryGet("active", active);
      if (!active) made.SetActive(false);
    } catch (const std::exception& e) {
      engine::log::Warn("a saved object made during play ({}) is not made again: {}", member.name, e.what());
    }
  }
}

}  // namespace Korvani
