// Copy runners: each run on its own copy, held by an object that goes when the run ends.

#include "kits/scripting/copy_runner.h"

#include "engine/base/log.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/trigger.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using ::testing::ElementsAre;

// The list in original is what gets copied, slot is the parent under which the runners are made,
// and host carries the routines that await them.
class CopyRunner : public ScriptTest {
 protected:
  void SetUp() override {
    original = Build(R"(
name: Item
components:
  - Actions:
      instructions: [{Record: {tag: first}}, {WaitFrames: {frames: 1}}, {Record: {tag: second}}]
)")
                   .GetComponent<scripting::Actions>();
    slot = &world->CreateObject("Slot");
    host = &slot->AddComponent<scripting::Actions>();  // owns the awaiting routines
  }
  // The cast is unchecked, so the index must be that of a Record: 0 or 2 in the list built above,
  // where 1 is the WaitFrames.
  Record& RecordAt(std::size_t index) { return static_cast<Record&>(*original->instructions.instructions[index]); }
  // Counts all children of the slot, which works because the tests put nothing but runners under
  // it.
  std::size_t Runners() const { return slot->transform().childCount(); }

  // Awaits a copy's run, then records that it went on.
  static engine::Task<> AwaitThenRecord(engine::Task<> run, std::string tag) {
    co_await run;
    Journal().push_back(tag);
  }

  scripting::Actions* original = nullptr;
  engine::SceneObject* slot = nullptr;
  scripting::Actions* host = nullptr;
};

TEST_F(CopyRunner, ARunUsesItsOwnCopyAndItsObjectGoesWhenItEnds) {
  host->RunScript(AwaitThenRecord(
      scripting::RunCopy(*world, original->instructions, scripting::Args(slot), &slot->transform()), "awaiter"));
  // The copy has been made by now, so this edit reaches only the original and the run still
  // records "second".
  RecordAt(2).tag = "changed";
  EXPECT_EQ(Runners(), 1u);
  EXPECT_EQ(slot->transform().GetChild(0)->object().name(), "Instructions Runner");
  Step();
  EXPECT_THAT(Journal(), ElementsAre("first", "second", "awaiter"));
  EXPECT_EQ(Runners(), 0u);  // destroyed at the end of the frame in which the run ended
}

TEST_F(CopyRunner, AFailingRunFaultsItsAwaiterAndStillGoes) {
  RecordAt(2).tag = "unreached";
  // Replaced before the copy is made, so the copy fails right after its first step and never
  // reaches the last Record.
  original->instructions.instructions[1] = std::make_unique<Fail>();
  engine::LogCapture log;
  host->RunScript(AwaitThenRecord(
      scripting::RunCopy(*world, original->instructions, scripting::Args(slot), &slot->transform()), "awaiter"));
  Step();
  EXPECT_THAT(Journal(), ElementsAre("first"));
  // The error is logged under the host's path, since the host owns the routine that awaited the
  // run.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/Slot (Actions): the step failed"));
  EXPECT_EQ(Runners(), 0u);
}

TEST_F(CopyRunner, ARunDiesWithItsRunnerAndNothingIsLeftBehind) {
  // The slot's object goes mid-run: its runner child goes with it, and so does the awaiting run.
  static_cast<WaitFrames&>(*original->instructions.instructions[1]).frames = 2;
  host->RunScript(AwaitThenRecord(
      scripting::RunCopy(*world, original->instructions, scripting::Args(slot), &slot->transform()), "awaiter"));
  engine::SceneObject& other = world->CreateObject("Other");
  auto& otherHost = other.AddComponent<scripting::Actions>();
  // This awaiter belongs to Other, which lives on, but its runner is under the slot. It ends with
  // the runner, so "other" is never recorded.
  otherHost.RunScript(AwaitThenRecord(
      scripting::RunCopy(*world, original->instructions, scripting::Args(slot), &slot->transform()), "other"));
  world->Destroy(*slot);
  Step(3);
  EXPECT_THAT(Journal(), ElementsAre("first", "first"));
  EXPECT_EQ(world->scheduler().RoutineCount(), 0u);

  // A run that is made but never started leaves no runner either.
  const std::size_t before = world->ObjectCount();
  {
    // The task is dropped at the end of the block without being awaited or handed to RunScript.
    engine::Task<> unstarted =
        scripting::RunCopy(*world, original->instructions, scripting::Args(&other), &other.transform());
  }
  Step();
  EXPECT_EQ(world->ObjectCount(), before);
}

TEST_F(CopyRunner, ATemplateIsCopiedOnceAndEachRunnerCopiesIt) {
  engine::Ref<scripting::InstructionsRunner> kept = scripting::MakeTemplate(*world, original->instructions);
  // The template already has its own copy, so both runs below still record "first".
  RecordAt(0).tag = "after the template";
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->object().activeInHierarchy());

  // The two runners wait separately, so their steps interleave: both record "first" at once, and
  // both record "second" a frame later.
  scripting::MakeRunner(*kept, &slot->transform()).Start(scripting::Args(slot));
  scripting::MakeRunner(*kept, &slot->transform()).Start(scripting::Args(slot));
  Step();
  EXPECT_THAT(Journal(), ElementsAre("first", "first", "second", "second"));
  EXPECT_EQ(Runners(), 0u);
  EXPECT_TRUE(kept);

  world->Unload();  // a template goes with its scene
  EXPECT_FALSE(kept);
}

TEST_F(CopyRunner, AConditionCopyAnswersTheCombinedCheckAndGoes) {
  auto* holder =
      Build(
          "{name: Checks, components: [{Trigger: {event: OnCall, conditions: [{Holds: }, {Holds: {value: false}}]}}]}")
          .GetComponent<scripting::Trigger>();
  // The check combines its conditions with "and": true and false give false. Negating the second
  // makes both true, and the next call sees that because it takes a fresh copy.
  EXPECT_FALSE(scripting::CheckCopy(*world, holder->conditions, scripting::Args(slot), &slot->transform()));
  holder->conditions.conditions[1]->negate = true;
  EXPECT_TRUE(scripting::CheckCopy(*world, holder->conditions, scripting::Args(slot), &slot->transform()));
  // The answers come back at once, but the two copies stay under the slot until the frame ends.
  EXPECT_EQ(Runners(), 2u);
  Step();
  EXPECT_EQ(Runners(), 0u);
}

}  // namespace
}  // namespace scripting_test
