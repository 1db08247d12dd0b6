// A character's interaction focus: the nearest tracker within reach across the ground and in
// front; and the tracker's count of interactions under way.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/world.h"
#include "kits/character/interaction.h"
#include "kits/scripting/instruction.h"

using engine::Vec3;

namespace {

// Waits a frame, then fails when asked to.
class Pause : public scripting::Instruction {
  KORVANI_TYPE(Pause, scripting::Instruction)

 public:
  bool failing = false;
  engine::Task<> Run(scripting::Args) override {
    co_await engine::wait::NextFrame{};
    if (failing) throw std::runtime_error("the interaction failed");
  }
};

TEST(InteractionFocus, TakesTheNearestTrackerInReachAndInFront) {
  engine::World world;
  auto& who = world.CreateObject("Player");
  auto& focus = who.AddComponent<character::InteractionFocus>();
  focus.reach = 2;
  focus.viewAngle = 180;  // nothing behind
  const auto tracker = [&](const char* name, Vec3 at) -> character::InteractionTracker& {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    return o.AddComponent<character::InteractionTracker>();
  };
  auto& behind = tracker("Behind", {0, 0, -0.5f});
  auto& high = tracker("On a shelf", {0, 3, 1.5f});  // height does not count
  auto& far = tracker("Far", {0, 0, 2.5f});
  world.Step(0.02f);
  EXPECT_EQ(focus.Target(), &high);
  auto& near = tracker("Near", {1, 0, 0.5f});
  world.Step(0.02f);
  EXPECT_EQ(focus.Target(), &near);
  near.SetEnabled(false);
  high.object().SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(focus.Target(), nullptr);  // only the one behind and the far one are left
  who.transform().SetEulerAngles({0, 180, 0});
  world.Step(0.02f);
  EXPECT_EQ(focus.Target(), &behind);
  (void)far;
}

// Asks a character's focus in its own OnUpdate, as a hotspot does.
class FocusReader : public engine::Component {
  KORVANI_TYPE(FocusReader, engine::Component)

 public:
  character::InteractionFocus* focus = nullptr;
  character::InteractionTracker* seen = nullptr;
  void OnUpdate() override { seen = focus ? focus->Target() : nullptr; }
};

// The focus a reader sees in a frame is that frame's, whether the reader updates before the
// character or after it: the scene's order must not delay it by a frame.
TEST(InteractionFocus, IsThisFramesFocusForReadersBeforeAndAfterTheCharacter) {
  engine::World world;
  auto& before = world.CreateObject("Before").AddComponent<FocusReader>();
  auto& who = world.CreateObject("Player");
  auto& focus = who.AddComponent<character::InteractionFocus>();
  focus.reach = 2;
  focus.viewAngle = 90;
  auto& after = world.CreateObject("After").AddComponent<FocusReader>();
  before.focus = after.focus = &focus;
  auto& ahead = world.CreateObject("Ahead");
  ahead.transform().SetPosition({0, 0, 1});
  auto& tracker = ahead.AddComponent<character::InteractionTracker>();
  who.transform().SetEulerAngles({0, 180, 0});
  world.Step(0.02f);
  EXPECT_EQ(before.seen, nullptr);
  EXPECT_EQ(after.seen, nullptr);
  who.transform().SetEulerAngles({0, 0, 0});
  world.Step(0.02f);
  EXPECT_EQ(before.seen, &tracker);
  EXPECT_EQ(after.seen, &tracker);
  who.SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(before.seen, nullptr) << "a switched-off character has no focus";
}

TEST(InteractionTracker, CountsEachRunUntilItEndsHoweverItEnds) {
  engine::World world;
  auto& tracker = world.CreateObject("Stall").AddComponent<character::InteractionTracker>();
  auto pause = std::make_unique<Pause>();
  Pause* step = pause.get();
  tracker.onInteract.instructions.push_back(std::move(pause));
  tracker.Interact(nullptr);
  EXPECT_TRUE(tracker.IsInteracting());
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_FALSE(tracker.IsInteracting());
  step->failing = true;
  tracker.Interact(nullptr);
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_FALSE(tracker.IsInteracting());
}

}  // namespace
