// The animation and aim nodes: how long each waits, in game or unscaled time, with which kind of
// player, and a scene that writes every setting, loaded through the content loader.

#include "game/nodes/general/play_animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "apps/types/all_types.h"
#include "engine/animation/animation.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/scene/scheduler.h"
#include "game/nodes/general/aim_weight.h"
#include "kits/character/aim_solver.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/trigger.h"

namespace {

using scripting::ObjectField;
using scripting::TimeMode;

struct Stamped {
  std::string tag;
  double real;  // seconds since the run began, unscaled
};

std::vector<Stamped>& Stamps() {
  static std::vector<Stamped> stamps;
  return stamps;
}

// Notes when the list reaches it.
class Stamp : public scripting::Instruction {
  KORVANI_TYPE(Stamp, scripting::Instruction, tag)

 public:
  std::string tag;
  engine::Task<> Run(scripting::Args) override {
    Stamps().push_back({tag, engine::World::Current().unscaledTime()});
    return engine::Completed();
  }
};

const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry types = [] {
    engine::TypeRegistry r;
    apps::RegisterAllTypes(r);
    r.Add<Stamp>();
    return r;
  }();
  return types;
}

// Runs a node as a script run of its own and notes the unscaled time it ends at.
engine::Task<> RunNoting(scripting::Instruction* node, scripting::Args args, double* endedAt) {
  co_await node->Run(args);
  *endedAt = engine::World::Current().unscaledTime();
}

class MotionNodes : public ::testing::Test {
 protected:
  MotionNodes() {
    Stamps().clear();
    engine::Diagnostics faults;
    const bool loaded = content::LoadScene(world, KORVANI_MOTION_CONTENT "/scenes/motion.yaml", faults);
    EXPECT_TRUE(loaded && !faults.HasErrors()) << faults.Text();
    world.Step(kFrame);
  }

  // Starts the node; the unscaled seconds it took, or -1 while it has not ended after `limit`.
  double Seconds(scripting::Instruction& node, double limit = 5) {
    const double start = world.unscaledTime();
    double ended = -1;
    world.scheduler().Start(nullptr, RunNoting(&node, scripting::Args(), &ended), engine::RoutineKind::Script);
    while (ended < 0 && world.unscaledTime() - start < limit) world.Step(kFrame);
    return ended < 0 ? -1 : ended - start;
  }
  engine::SceneObject& At(const char* path) { return *world.Find(path); }

  static constexpr float kFrame = 0.02f;
  content::ContentStore store{KORVANI_MOTION_CONTENT, Types()};
  engine::World world{{.types = &Types(), .assets = &store}};
};

// A wait ends in the frame its time is up: within a frame of the seconds asked.
MATCHER_P(Took, seconds, "") { return arg >= seconds - 1e-4 && arg <= seconds + 0.02 + 1e-4; }

TEST_F(MotionNodes, PlayAnimationWaitsBySecondKindsClipSetAlwaysAndByFirstKindsClipWhenAsked) {
  struct Case {
    const char* object;
    const char* clip;
    float speed;
    bool waitToComplete;
    TimeMode mode;
    double seconds;  // unscaled, at a time scale of 0.5; 0: done in the same call
  };
  const Case cases[] = {
      {"/Walker", "open", 1, false, TimeMode::GameTime, 3},     // 1.5 s of game time
      {"/Walker", "open", 4, true, TimeMode::Unscaled, 1.5},    // the speed does not shorten it
      {"/Walker", "wave", 1, false, TimeMode::GameTime, 0.02},  // no entry: 0 s, one frame
      {"/Cart", "open", 1, false, TimeMode::GameTime, 0},
      {"/Cart", "open", 3, true, TimeMode::GameTime, 3},
      {"/Cart", "nod", 0.5f, true, TimeMode::Unscaled, 0.8},
      {"/Kiosk", "open", 1, true, TimeMode::GameTime, 0},  // no player at all
  };
  engine::LogCapture log;  // the unknown clip is logged by the player
  world.SetTimeScale(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " " << c.clip << " x" << c.speed << " wait " << c.waitToComplete);
    MPlayAnimation node;
    node.m_Animation = ObjectField::Pick(&At(c.object));
    node.m_AnimationName = c.clip;
    node.m_Speed = c.speed;
    node.m_WaitToComplete = c.waitToComplete;
    node.m_Mode = c.mode;
    EXPECT_EQ(node.Caption(), std::optional<std::string>(std::string("Play ") + c.clip));
    if (c.seconds == 0) {
      const double start = world.unscaledTime();
      double ended = -1;
      world.scheduler().Start(nullptr, RunNoting(&node, scripting::Args(), &ended), engine::RoutineKind::Script);
      EXPECT_EQ(ended, start) << "done in the same call";
    } else {
      EXPECT_THAT(Seconds(node), Took(c.seconds));
    }
  }
  // The players really play at the speed asked, from the clip's start.
  auto* player = At("/Walker").GetComponent<engine::ClipPlayer>();
  EXPECT_EQ(player->current(), "open");
  auto* blender = At("/Cart/Figure").GetComponent<engine::ClipBlender>();
  EXPECT_EQ(blender->current(), "nod");
  EXPECT_EQ(blender->speed, 0.5f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MotionNodes, AFirstKindPlayerWithoutTheClipIsASceneFaultOnlyWhenItMustWait) {
  engine::LogCapture log;
  MPlayAnimation node;
  node.m_Animation = ObjectField::Pick(&At("/Cart"));
  node.m_AnimationName = "wave";
  EXPECT_NO_THROW((void)node.Run(scripting::Args()));
  node.m_WaitToComplete = true;
  EXPECT_THROW((void)node.Run(scripting::Args()), engine::MissingReferenceError);
  node.m_Animation = {};
  node.m_WaitToComplete = false;
  EXPECT_THROW((void)node.Run(scripting::Args()), engine::MissingReferenceError);
}

TEST_F(MotionNodes, PlayStateNameWaitsTheStatesLengthInTheModesTimeAndReallyMovesTheParts) {
  struct Case {
    const char* state;
    bool waitToComplete;
    TimeMode mode;
    double seconds;  // unscaled, at a time scale of 0.5
  };
  const Case cases[] = {
      {"Open", true, TimeMode::GameTime, 1.5},  // a 1.5 s clip at speed 2: 0.75 s of game time
      {"Open", true, TimeMode::Unscaled, 0.75}, {"Closed", true, TimeMode::GameTime, 2},
      {"Shut", true, TimeMode::Unscaled, 1},  // unknown: the state that plays, Closed, is waited
      {"Open", false, TimeMode::GameTime, 0},
  };
  engine::LogCapture log;
  world.SetTimeScale(0.5f);
  auto& animator = *At("/Menu").GetComponent<engine::StateAnimator>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " wait " << c.waitToComplete);
    animator.Play("Closed");
    AnimatorPlayStatename node;
    node.m_Animator = ObjectField::Pick(&At("/Menu"));
    node.m_StateName = c.state;
    node.m_WaitToComplete = c.waitToComplete;
    node.m_Mode = c.mode;
    EXPECT_EQ(node.Caption(), std::optional<std::string>(std::string("Play ") + c.state));
    if (c.seconds == 0) {
      EXPECT_TRUE(node.Run(scripting::Args()).done());
      EXPECT_EQ(animator.CurrentState().name, c.state);
    } else {
      EXPECT_THAT(Seconds(node), Took(c.seconds));
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the unknown state, by the animator";
  // The flag leads from Closed to Open, which a second later holds the lid up at the clip's end.
  world.SetTimeScale(1);
  animator.SetFlag("isOpen", true);
  for (int i = 0; i < 50; ++i) world.Step(kFrame);
  EXPECT_EQ(animator.CurrentState().name, "Open");
  const engine::Quat up = engine::QuatFromEuler({-90, 0, 0});
  EXPECT_GT(std::abs(glm::dot(At("/Menu/Lid").transform().localRotation(), up)), 0.99999f);
}

TEST_F(MotionNodes, PlayStateNameSkipsAnObjectWithoutAnAnimatorUnlessItMustWait) {
  AnimatorPlayStatename node;
  node.m_Animator = ObjectField::Pick(&At("/Walker"));
  node.m_StateName = "Open";
  EXPECT_TRUE(node.Run(scripting::Args()).done());
  node.m_WaitToComplete = true;
  EXPECT_THROW((void)node.Run(scripting::Args()), engine::MissingReferenceError);
  node.m_Animator = {};
  node.m_WaitToComplete = false;
  EXPECT_THROW((void)node.Run(scripting::Args()), engine::MissingReferenceError);
}

// The aim node sets the solver's weight, and the solver really turns the head by it.
TEST_F(MotionNodes, TheAimBlendTurnsTheHeadFromNotAtAllToFully) {
  auto& solver = *At("/Looker").GetComponent<character::AimSolver>();
  engine::Transform& head = At("/Looker/Neck/Head").transform();
  auto miss = [&] {
    const engine::Vec3 to = glm::normalize(At("/Kiosk").transform().position() - head.position());
    return glm::degrees(std::acos(std::clamp(glm::dot(head.forward(), to), -1.0f, 1.0f)));
  };
  const engine::Quat rest = head.localRotation();
  instructionBrevanIKaimWeight node;
  EXPECT_FLOAT_EQ(node.m_IKweight, 1);
  EXPECT_THROW((void)node.Run(scripting::Args()), engine::MissingReferenceError);
  node.m_aimIK = &solver;
  node.m_IKweight = 0;
  EXPECT_TRUE(node.Run(scripting::Args()).done());
  world.Step(kFrame);
  EXPECT_EQ(head.localRotation(), rest);
  EXPECT_GT(miss(), 30);
  node.m_IKweight = 1;
  (void)node.Run(scripting::Args());
  EXPECT_EQ(solver.positionWeight, 1);
  world.Step(kFrame);
  EXPECT_LT(miss(), 0.05f);
}

// The scene's script writes every setting; fired at a time scale of 0.5 it waits 0.75 s
// unscaled for the state, 3 s for the second kind's 1.5 s clip in game time, 1.5 s unscaled for
// the first kind's, and sets the aim blend at once.
TEST_F(MotionNodes, AScriptWrittenInContentRunsEveryNodeWithItsSettings) {
  world.SetTimeScale(0.5f);
  const double start = world.unscaledTime();
  At("/Script").GetComponent<scripting::Trigger>()->Fire();
  for (int i = 0; i < 300; ++i) world.Step(kFrame);
  ASSERT_EQ(Stamps().size(), 4u);
  const std::pair<const char*, double> expected[] = {
      {"opened", 0.75}, {"walked", 3.75}, {"carted", 5.25}, {"aimed", 5.25}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(Stamps()[i].tag, expected[i].first);
    EXPECT_NEAR(Stamps()[i].real - start, expected[i].second, 0.02 * (i + 1) + 1e-4);
  }
  EXPECT_EQ(At("/Walker").GetComponent<engine::ClipPlayer>()->speed(), 2);
  EXPECT_EQ(At("/Cart/Figure").GetComponent<engine::ClipBlender>()->speed, 3);
  EXPECT_EQ(At("/Looker").GetComponent<character::AimSolver>()->positionWeight, 0.75f);
}

TEST(MotionCatalogue, EachNodeShowsWithItsTitleAndCategory) {
  const std::string listing = scripting::CatalogueListing(Types());
  for (const char* line : {"AnimatorPlayStatename\tPlay State Name\tKorvani/Animator/Play State Name\n",
                           "MPlayAnimation\tPlay Animation\tKorvani/Frameloom/Play Animation\n",
                           "instructionBrevanIKaimWeight\tBrevanIK set AimIK blend\tBrevanIK/Set AimIK Blend\n"})
    EXPECT_NE(listing.find(line), std::string::npos) << line;
  const std::optional<std::string> aim = scripting::CatalogueEntry(Types(), "instructionBrevanIKaimWeight");
  ASSERT_TRUE(aim);
  EXPECT_NE(aim->find("The amount to set the IK blend to"), std::string::npos) << *aim;
}

}  // namespace
