/*
 * Checks how references to assets and components are saved and found again. Assets are written as
 * type and path with their registered members, components as type and object path, and loading
 * resolves these against the content and scene of the reading world. A round trip therefore builds
 * a Content, hands its registry and assets to a Game, saves, and then reads through another Game
 * given the same content. The failure cases put a value straight into the store and check the
 * reason thrown, the value kept and the level logged.
 */
#include "kits/save/links.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
using Links = DataFolderTest;
using save::LoadError;

class TestItem : public engine::Asset {
 public:
  std::string m_Names;
  KORVANI_TYPE(TestItem, engine::Asset, m_Names)
};

class TestClip : public engine::Asset {
  KORVANI_TYPE(TestClip, engine::Asset)
};

class Tank : public engine::Component {
  KORVANI_TYPE(Tank, engine::Component)
};

class Horn : public engine::Component {
  KORVANI_TYPE(Horn, engine::Component)
};

// Content as a loader would hold it: one asset per path, made once.
class TestAssets : public engine::AssetStore {
 public:
  template <class T>
  T& Add(const std::string& path) {
    auto asset = std::make_unique<T>();
    asset->path = path;
    // For "items/nasi_goreng" the last slash is at 5, so the name is "nasi_goreng"; without a
    // slash, npos + 1 wraps to 0 and the name is the whole path.
    asset->name = path.substr(path.rfind('/') + 1);
    // The reference is taken before the pointer moves into the map; the asset itself stays where
    // it is on the heap, so callers may keep the address. Adding a second asset under the same
    // path would destroy the first.
    T& ref = *asset;
    assets_[path] = std::move(asset);
    return ref;
  }
  using engine::AssetStore::Find;
  engine::Asset* Find(const engine::TypeInfo& type, std::string_view path, engine::Diagnostics& diagnostics,
                      const engine::SourcePos& at) override {
    auto it = assets_.find(std::string(path));
    // IsA accepts a derived asset, so asking for engine::Asset finds a TestItem, while asking for
    // a TestClip at the item's path falls through to the error.
    if (it != assets_.end() && it->second->Type().IsA(type)) return it->second.get();
    diagnostics.Error(at, "no " + type.name + " at " + std::string(path));
    return nullptr;
  }

 private:
  std::map<std::string, std::unique_ptr<engine::Asset>> assets_;
};

struct Content {
  Content() {
    types.Add<TestItem>();
    types.Add<TestClip>();
    types.Add<Tank>();
    types.Add<Horn>();
    item = &assets.Add<TestItem>("items/nasi_goreng");
    item->m_Names = "item_nasi_goreng";
    assets.Add<TestClip>("clips/horn");
    save::RegisterAssetMembers<TestItem>(
        [](const TestItem& i, save::Record& r) { r.Set("m_Names", i.m_Names).Set("name", i.name); });
  }
  // The world gets pointers into this object, so a Content must outlive the Game made from it; the
  // tests declare it first.
  engine::WorldOptions Options() { return {1, &types, &assets}; }
  engine::TypeRegistry types;
  TestAssets assets;
  TestItem* item;
};

TEST_F(Links, AnItemComesBackAsTheSameDefinition) {
  Content content;
  {
    // The inner scope ends this run, which writes save.json before it is parsed below.
    Game run(content.Options());
    run.store.Save("slot0item", engine::AssetRef<TestItem>(content.item));
    run.store.Save("slot1item", engine::AssetRef<TestItem>());
  }
  const auto values = nlohmann::json::parse(Read("save.json"))["values"];
  EXPECT_EQ(values["slot0item"], nlohmann::json::parse(R"({"asset": {"type": "TestItem", "path": "items/nasi_goreng",
      "members": {"m_Names": {"string": "item_nasi_goreng"}, "name": {"string": "nasi_goreng"}}}})"));
  EXPECT_EQ(values["slot1item"], nlohmann::json::parse(R"({"asset": null})"));

  Game later(content.Options());
  EXPECT_EQ(later.store.Load<engine::AssetRef<TestItem>>("slot0item").get(), content.item);
  EXPECT_EQ(later.store.Load<TestItem*>("slot0item"), content.item);
  EXPECT_EQ(later.store.Load<engine::AssetRef<TestItem>>("slot1item"), engine::AssetRef<TestItem>());
  // Asked as a base, it is the same asset.
  EXPECT_EQ(later.store.Load<engine::Asset*>("slot0item"), content.item);
}

// Builds the same paths in whichever world it is given: /Town/Car with a Horn and a Tank, and
// /Town/Bench with neither. A component link is resolved by path, so the reading world needs this
// scene before it loads.
void BuildTown(engine::World& world) {
  engine::SceneObject& town = world.CreateObject("Town");
  engine::SceneObject& car = world.CreateObject("Car", &town.transform());
  car.AddComponent<Horn>();
  car.AddComponent<Tank>();
  world.CreateObject("Bench", &town.transform());
}

TEST_F(Links, AComponentComesBackFromItsObjectPath) {
  Content content;
  {
    Game run(content.Options());
    BuildTown(run.world);
    run.store.Save("tank", engine::Ref<Tank>(run.world.Find("/Town/Car")->GetComponent<Tank>()));
    run.store.Save("none", engine::Ref<Tank>());
  }
  Game later(content.Options());
  BuildTown(later.world);
  // The expected tank belongs to the second world; the one that was saved went away with the
  // first.
  Tank* tank = later.world.Find("/Town/Car")->GetComponent<Tank>();
  EXPECT_EQ(later.store.Load<engine::Ref<Tank>>("tank"), tank);
  EXPECT_EQ(later.store.Load<Tank*>("tank"), tank);
  EXPECT_EQ(later.store.Load<engine::Component*>("tank"), tank);
  EXPECT_FALSE(later.store.Load<engine::Ref<Tank>>("none"));
}

struct Unreachable {
  const char* name;
  save::Value stored;
  // Reads key "k" the throwing way.
  std::function<void(save::SaveStore&)> load;
  // Reads it the managers' way into a set value; true when that value stayed put.
  std::function<bool(save::SaveStore&, engine::World&, Content&)> tryLoad;
  LoadError::Reason reason;
};

// Hides T behind two std::function members so that one table can hold rows of different reference
// types. The start value comes from initial, and tryLoad demands that it is set: with a null
// start, a load that cleared the value would look like one that left it alone.
template <class T>
Unreachable Case(const char* name, save::Value stored, LoadError::Reason reason,
                 T (*initial)(engine::World&, Content&)) {
  return {name, std::move(stored), [](save::SaveStore& s) { s.Load<T>("k"); },
          [initial](save::SaveStore& s, engine::World& w, Content& c) {
            T value = initial(w, c);
            const T before = value;
            return before && !s.TryLoad("k", value) && value == before;
          },
          reason};
}

engine::AssetRef<TestItem> AnItem(engine::World&, Content& c) { return c.item; }
engine::AssetRef<TestClip> AClip(engine::World&, Content& c) { return c.assets.Find<TestClip>("clips/horn"); }
engine::Ref<Tank> ATank(engine::World& w, Content&) { return w.Find("/Town/Car")->GetComponent<Tank>(); }
engine::Ref<Horn> AHorn(engine::World& w, Content&) { return w.Find("/Town/Car")->GetComponent<Horn>(); }

TEST_F(Links, AReferenceThatCannotComeBackIsAFaultOfItsOwnKind) {
  using R = LoadError::Reason;
  const Unreachable cases[] = {
      Case("an item asked as a clip", save::Value(save::AssetLink{"TestItem", "items/nasi_goreng"}), R::WrongKind,
           AClip),
      Case("a double asked as an item", save::Value(2.0), R::WrongKind, AnItem),
      Case("an item no longer in the content", save::Value(save::AssetLink{"TestItem", "items/gone"}), R::Unresolved,
           AnItem),
      Case("an asset type no longer known", save::Value(save::AssetLink{"OldItem", "items/nasi_goreng"}), R::Unresolved,
           AnItem),
      Case("a tank asked as a horn", save::Value(save::ComponentLink{"Tank", "/Town/Car"}), R::WrongKind, AHorn),
      Case("an object no longer in the scene", save::Value(save::ComponentLink{"Tank", "/Town/Truck"}), R::Unresolved,
           ATank),
      Case("an object without it", save::Value(save::ComponentLink{"Tank", "/Town/Bench"}), R::Unresolved, ATank),
      Case("an item asked as a component", save::Value(save::AssetLink{"TestItem", "items/nasi_goreng"}), R::WrongKind,
           ATank),
  };
  Content content;
  for (const Unreachable& c : cases) {
    SCOPED_TRACE(c.name);
    Game run(content.Options());
    BuildTown(run.world);
    run.store.Put("k", c.stored);
    try {
      c.load(run.store);
      ADD_FAILURE() << "no exception";
    } catch (const LoadError& e) {
      EXPECT_EQ(e.reason(), c.reason) << e.what();
      EXPECT_NE(std::string(e.what()).find("\"k\""), std::string::npos) << e.what();
    }
    // A wrong kind is a fault of code or content; a reference that is gone is the content
    // moving on under an old save.
    engine::LogCapture log;
    EXPECT_TRUE(c.tryLoad(run.store, run.world, content));
    const engine::LogLevel level = c.reason == R::WrongKind ? engine::LogLevel::Error : engine::LogLevel::Warning;
    // One line in total and one at the expected level, so nothing else was logged beside it.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(level), 1);
  }
}

}  // namespace
