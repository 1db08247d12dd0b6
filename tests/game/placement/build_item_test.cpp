// Placement items and containers: their checks, and the stand-in pivot parent taken apart.

#include "game/placement/build_item.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/placement/pivot_helper.h"

namespace {

using BuildSystem::BuildItem;
using engine::LogCapture;
using engine::LogLevel;

// Each row departs from a complete item in one respect, except the third, which lacks both picture
// and prefab: only the picture error is expected there, so the check stops at the first missing
// part. An empty label and a missing ghost are logged but leave the item valid.
TEST(BuildItem, ChecksPictureThenTemplateAndOnlyReportsAMissingGhost) {
  engine::Template world, ghost;
  engine::ui::Sprite chair;
  struct Case {
    const char* label;
    engine::ui::Sprite* picture;
    engine::Template* prefab;
    engine::Template* ghostTemplate;
    bool valid;
    std::vector<std::pair<LogLevel, const char*>> lines;
  };
  const Case cases[] = {
      {"Kursi", &chair, &world, &ghost, true, {}},
      {"", &chair, &world, &ghost, true, {{LogLevel::Warning, "Build Item name is null"}}},
      {"Kursi", nullptr, nullptr, &ghost, false, {{LogLevel::Error, "item: kursi has null UiPicture!"}}},
      {"Kursi", &chair, nullptr, &ghost, false, {{LogLevel::Error, "item: kursi has null Prefab!"}}},
      {"Kursi",
       &chair,
       &world,
       nullptr,
       true,
       {{LogLevel::Error, "item: kursi has no cached ghost please regenerate it"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.picture ? "/picture" : ""));
    BuildItem item;
    // The messages quote this lower-case name, not the label in Name; the differing case would
    // expose a mix-up.
    item.name = "kursi";
    item.Name = c.label;
    item.UiPicture = c.picture;
    item.Prefab = c.prefab;
    item.ghostCache = c.ghostTemplate;
    LogCapture log;
    EXPECT_EQ(item.isValid(), c.valid);
    // Ends the test on a count mismatch, because the loop below indexes the captured lines by the
    // expected count.
    ASSERT_EQ(log.Lines().size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(log.Lines()[i].level, c.lines[i].first);
      EXPECT_EQ(log.Lines()[i].text, c.lines[i].second);
    }
  }
}

TEST(BuildItemContainer, IsValidWithAtLeastOneItem) {
  BuildSystem::BuildItemContainer container;
  EXPECT_FALSE(container.isValid());
  BuildItem item;
  // The item has neither picture nor prefab, yet the container counts as valid: its presence is
  // enough.
  container.items.emplace_back(&item);
  EXPECT_TRUE(container.isValid());
}

TEST(PivotHelper, DeletePivotFreesTheGhostWhereItStandsAndRemovesTheParentLater) {
  engine::World world;
  engine::SceneObject& parent = world.CreateObject("Temp_Ghost_Pivot_Parent");
  parent.transform().SetPosition({3, 1, -2});
  parent.transform().SetEulerAngles({0, 90, 0});
  auto& helper = parent.AddComponent<BuildSystem::PivotHelper>();
  engine::SceneObject& ghost = world.CreateObject("Ghost", &parent.transform());
  // Under a parent at (3, 1, -2) yawed by 90, local forward points along world x, so this offset
  // puts the ghost at (4, 1.5, -2).
  ghost.transform().SetLocalPosition({0, 0.5f, 1});
  world.CreateObject("Part", &ghost.transform());
  const engine::Vec3 seen = ghost.transform().position();

  engine::Transform* freed = helper.DeletePivot();
  ASSERT_EQ(freed, &ghost.transform());
  EXPECT_EQ(freed->parent(), nullptr);
  EXPECT_NEAR(glm::distance(freed->position(), seen), 0, 1e-5f);
  EXPECT_NEAR(freed->eulerAngles().y, 90, 1e-3f);
  // The reference turns false once the parent is destroyed, so the steps below bracket the delay:
  // still there after 0.08 s, gone by 0.12 s.
  engine::Ref<engine::SceneObject> held = &parent;
  for (int i = 0; i < 4; ++i) world.Step(0.02f);  // 0.08 s
  EXPECT_TRUE(held);
  for (int i = 0; i < 2; ++i) world.Step(0.02f);
  EXPECT_FALSE(held);
  EXPECT_EQ(ghost.transform().childCount(), 1u);
}

}  // namespace
