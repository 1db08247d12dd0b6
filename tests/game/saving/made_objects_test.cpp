// Objects made during play outlive the game: saved with their template, pose and item, made
// again once on loading, however often the game loads and saves.

#include "game/inventory/made_objects.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "game/core/translation.h"
#include "game/inventory/inventory_item.h"
#include "kits/save/auto_save.h"
#include "kits/save/save_store.h"
#include "saving_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;

class MadeDuringPlay : public savingtest::SavingTest {
 protected:
  // One start of the game: a yard to put things in and the managers that save them.
  struct Game {
    engine::World world;
    save::AutoSave* autoSave = nullptr;
    explicit Game(content::ContentStore& store) : world({.types = &savingtest::TestTypes(), .assets = &store}) {
      world.MakeCurrent();
      world.CreateObject("Placed");
      engine::SceneObject& managers = world.CreateObject("Managers");
      autoSave = &managers.AddComponent<save::AutoSave>();
      managers.AddComponent<Translation>().translationData =
          static_cast<TranslationData*>(store.Find(TranslationData::StaticType(), "translations/texts"));
      managers.AddComponent<Korvani::MadeObjects>();
      world.Step(0.02f);
    }
    ~Game() { world.Close(); }  // as the window's close does: every manager saves, the store writes
    // What the player would make: the item's world template, at a pose, marked.
    engine::SceneObject& Make(const engine::Template& from, Korvani::InventoryItem& item, Vec3 at, Quat turned,
                              engine::Transform* parent) {
      engine::SceneObject& made = engine::Instantiate(world, from, at, turned, parent);
      made.GetComponentInChildren<Korvani::InventoryItemReflection>()->item = &item;
      Korvani::MadeObjects::Mark(made, from);
      return made;
    }
    std::vector<Korvani::MadeObject*> Made() {
      std::vector<Korvani::MadeObject*> standing;
      for (auto* mark : world.FindComponents<Korvani::MadeObject>(engine::Search::IncludeInactive))
        if (!mark->object().IsDestroying()) standing.push_back(mark);
      return standing;
    }
  };

  template <class T>
  T& Asset(const char* path) {
    auto* found = static_cast<T*>(store.Find(T::StaticType(), path));
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  engine::LogCapture log;
};

TEST_F(MadeDuringPlay, EachIsMadeAgainOnceInPlaceWithItsItem) {
  auto& chair = Asset<Korvani::InventoryItem>("items/kursi_plastik");
  auto& water = Asset<Korvani::InventoryItem>("items/air_mineral");
  auto& placedChair = Asset<engine::Template>("items/kursi_plastik_placed");
  auto& bottle = Asset<engine::Template>("items/air_mineral");
  const Quat turned = engine::QuatFromEuler({0, 240, 0});
  {
    Game first(store);
    engine::Transform& yard = first.world.Find("/Placed")->transform();
    first.Make(placedChair, chair, {-11, 0.06f, -63.2f}, turned, &yard);
    first.Make(bottle, water, {2, 0.5f, 3}, Quat(1, 0, 0, 0), nullptr);
    // Picked up again before the save: it is not made again.
    first.world.Destroy(first.Make(bottle, water, {5, 0.5f, 5}, Quat(1, 0, 0, 0), nullptr));
    first.autoSave->Save();
  }
  // Load twice in a start, then save and load again: each thing stands once, where it stood.
  for (int start = 0; start < 2; ++start) {
    Game again(store);
    again.autoSave->Load();
    again.autoSave->Load();
    again.autoSave->Save();
    again.autoSave->Load();
    again.world.Step(0.02f);
    const std::vector<Korvani::MadeObject*> made = again.Made();
    ASSERT_EQ(made.size(), 2u) << "start " << start;
    const engine::SceneObject& c = made[0]->object();
    EXPECT_EQ(made[0]->madeFrom.get(), &placedChair);
    EXPECT_EQ(c.GetComponentInChildren<Korvani::InventoryItemReflection>()->item.get(), &chair);
    EXPECT_EQ(c.parent(), again.world.Find("/Placed"));
    EXPECT_LT(glm::distance(c.transform().position(), Vec3(-11, 0.06f, -63.2f)), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(c.transform().rotation(), turned)), 0.9999f);
    const engine::SceneObject& b = made[1]->object();
    EXPECT_EQ(b.GetComponentInChildren<Korvani::InventoryItemReflection>()->item.get(), &water);
    EXPECT_EQ(b.parent(), nullptr);
    if (start == 0) again.autoSave->Save();  // the next start finds the same
  }
  for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(MadeDuringPlay, AThingWhoseTemplateIsGoneCostsNoOthers) {
  auto& water = Asset<Korvani::InventoryItem>("items/air_mineral");
  auto& bottle = Asset<engine::Template>("items/air_mineral");
  {
    Game first(store);
    first.Make(bottle, water, {1, 0.5f, 1}, Quat(1, 0, 0, 0), nullptr);
    first.Make(bottle, water, {2, 0.5f, 2}, Quat(1, 0, 0, 0), nullptr);
    first.autoSave->Save();
    // An older game's record, naming a template that content no longer has.
    save::SaveStore& saved = save::SaveStore::Of(first.world);
    save::Record state = saved.Load<save::Record>("/Managers:MadeObjects");
    save::Record first0 = *state.members()[0].value.As<save::Record>();
    first0.Set("template", save::Value(save::AssetLink{"Template", "items/long_gone", {}}));
    state.Set("0", first0);
    saved.Save("/Managers:MadeObjects", state);
  }
  Game again(store);
  again.autoSave->Load();
  ASSERT_EQ(again.Made().size(), 1u);
  EXPECT_LT(glm::distance(again.Made()[0]->object().transform().position(), Vec3(2, 0.5f, 2)), 1e-4f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "items/long_gone"));
}

}  // namespace
