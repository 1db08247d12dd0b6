// The town's items as content: some thirty, in every rarity and every function, each with a
// world object that shows its model and can be dropped, an icon, and its name and description
// in all seven languages. Placeable ones name a valid placement item, the fuel can holds fuel,
// prices are in the item's own currency, and every model keeps within the triangles that a
// software-drawn town can afford.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/graphics/components.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "game/core/translation.h"
#include "game/inventory/inventory_item.h"

namespace {

using Korvani::Inventory;
using Korvani::InventoryItem;

constexpr std::size_t kSmallTriangles = 260;      // a thing held in the hand
constexpr std::size_t kFurnitureTriangles = 400;  // a thing placed at home

class TownItems : public testing::Test {
 protected:
  template <class T>
  T* Find(const std::string& path) {
    return static_cast<T*>(store.Find(T::StaticType(), path, faults, {}));
  }
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  engine::Diagnostics faults;
};

TEST_F(TownItems, EachHasItsObjectIconTextsAndPlaceAndTheyCoverEveryKind) {
  const auto* table = Find<TranslationData>("translations/texts");
  ASSERT_NE(table, nullptr);
  auto row = [&](const std::string& id) -> const LocaleData* {
    for (const LocaleData& r : table->localeData)
      if (r.Id == id) return &r;
    return nullptr;
  };
  std::set<Inventory::ItemType> rarities;
  std::set<Inventory::ItemFunction> functions;
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(KORVANI_CONTENT_DIR) / "items")) {
    const std::string path = "items/" + file.path().stem().string();
    auto* item = Find<InventoryItem>(path);
    ASSERT_NE(item, nullptr) << path << faults.Text();
    ++count;
    rarities.insert(item->m_ItemType);
    functions.insert(item->m_ItemFunction);

    for (const std::string& key : {item->m_Names, item->m_Description}) {
      const LocaleData* r = row(key);
      ASSERT_NE(r, nullptr) << path << ": no row " << key;
      for (const std::string* text :
           {&r->English, &r->Indonesia, &r->Melayu, &r->Rusia, &r->Arab, &r->Chinese, &r->Portuguese})
        EXPECT_FALSE(text->empty()) << key;
    }
    EXPECT_TRUE(item->m_Icon) << path;
    EXPECT_TRUE(item->m_CanDrop) << path;

    // Dropped, it falls as its model under a rigid body and can be linked back to its item.
    ASSERT_TRUE(item->m_Prefab) << path;
    engine::SceneObject& dropped = engine::Instantiate(world, *item->m_Prefab);
    EXPECT_NE(dropped.GetComponent<engine::Rigidbody>(), nullptr) << path;
    EXPECT_NE(dropped.GetComponentInChildren<Korvani::InventoryItemReflection>(), nullptr) << path;
    const auto* renderer = dropped.GetComponentInChildren<engine::graphics::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << path;
    ASSERT_TRUE(renderer->model) << path;

    const bool placeable = item->m_ItemFunction == Inventory::ItemFunction::Placeable;
    EXPECT_LE(renderer->model->mesh().TriangleCount(), placeable ? kFurnitureTriangles : kSmallTriangles) << path;
    EXPECT_EQ(static_cast<bool>(item->m_BuildObject), placeable) << path;
    if (placeable) {
      EXPECT_TRUE(item->m_BuildObject->isValid() && item->m_BuildObject->ghostCache) << path;
    }
    EXPECT_EQ(item->m_StatFuel > 0, item->m_ItemFunction == Inventory::ItemFunction::Fuel) << path;

    const bool gold = item->m_CurrencyType == Korvani::Currency::CurrencyType::Gold;
    EXPECT_GT(gold ? item->m_BuyPriceGold : item->m_BuyPriceDiamond, 0) << path;
    EXPECT_EQ(gold ? item->m_BuyPriceDiamond : item->m_BuyPriceGold, 0) << path;
  }
  EXPECT_GE(count, 25);
  EXPECT_LE(count, 40);
  EXPECT_EQ(rarities.size(), 4u);
  EXPECT_EQ(functions.size(), 4u);
  EXPECT_FALSE(faults.HasErrors()) << faults.Text();
}

}  // namespace
