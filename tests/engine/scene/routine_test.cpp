// Routines, script runs and delayed calls: when they resume, when they end, and that a frame
// is never freed while it runs or resumed after its owner has gone.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

using engine::RoutineId;
using engine::SceneObject;
using engine::Task;
using engine::World;
using namespace engine;  // for wait::

namespace {

// Its coroutines write their progress into log, so a test can tell how far each one ran.
class Worker : public engine::Component {
 public:
  KORVANI_TYPE(Worker, engine::Component)
  static void Describe(engine::TypeBuilder<Worker>& t) {
    // CallLater and CallRepeating name their target by these strings.
    t.Operation("Ping", &Worker::Ping);
    t.Operation("Boom", &Worker::Boom);
  }

  std::vector<std::string> log;
  int pings = 0;
  // Set by the test from the result of StartRoutine, and read by StopsItself after its first wait.
  RoutineId self;

  void Ping() { ++pings; }
  void Boom() { throw std::runtime_error("boom"); }

  // The parameter is copied into the coroutine's frame, so it is still valid after a suspension.
  Task<> Steps(double seconds) {
    log.emplace_back("begin");
    co_await wait::Seconds{seconds};
    log.emplace_back("after wait");
    co_await wait::NextFrame{};
    log.emplace_back("end");
  }

  Task<> RealSteps(double seconds) {
    co_await wait::RealSeconds{seconds};
    log.emplace_back("real done");
  }

  Task<> StopsItself() {
    co_await wait::NextFrame{};  // its id is known once the start has returned
    log.emplace_back("before stop");
    StopRoutine(self);
    co_await wait::NextFrame{};  // never resumed: the frame goes when it suspends here
    log.emplace_back("after stop");
  }

  // Waits a frame before it returns or throws, so its result has to reach an awaiter that is
  // itself suspended.
  Task<int> Child(bool fail) {
    co_await wait::NextFrame{};
    if (fail) throw std::runtime_error("child failed");
    co_return 5;
  }

  Task<> Parent(bool fail) {
    // If the child throws, the exception comes out of this co_await, the line below is skipped and
    // the error leaves Parent as well.
    int v = co_await Child(fail);
    log.push_back("child gave " + std::to_string(v));
  }

  Task<> Immediate() {
    int v = co_await ImmediateChild();
    log.push_back("immediate " + std::to_string(v));
  }
  // Has no wait, so its value is ready as soon as it is run.
  Task<int> ImmediateChild() { co_return 3; }
};

class Routines : public ::testing::Test {
 protected:
  World world;
  // Members are initialised in the order they are declared: the world must come first, then the
  // object, then its worker.
  SceneObject& object = world.CreateObject("Obj");
  Worker& worker = object.AddComponent<Worker>();
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

TEST_F(Routines, RunsAtOnceToItsFirstWaitThenOnGameTime) {
  worker.StartRoutine(worker.Steps(0.1));
  EXPECT_EQ(worker.log, std::vector<std::string>{"begin"});
  // Four frames make 0.08 s, still short of the 0.1 s wait.
  Frames(4);
  EXPECT_EQ(worker.log.size(), 1u);
  Frames(1);  // 5 x 0.02 s reaches 0.1 s
  EXPECT_EQ(worker.log.back(), "after wait");
  Frames(1);
  EXPECT_EQ(worker.log.back(), "end");
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, TimeScaleStretchesGameWaitsButNotRealOnes) {
  // At half scale a 0.02 s frame moves game time by 0.01 s. Five frames give 0.1 s of real time
  // but 0.05 s of game time, so just the real wait is over; ten frames bring game time to 0.1 s.
  world.SetTimeScale(0.5f);
  worker.StartRoutine(worker.Steps(0.1));
  worker.StartRoutine(worker.RealSteps(0.1));
  Frames(5);
  EXPECT_EQ(worker.log, (std::vector<std::string>{"begin", "real done"}));
  Frames(5);
  EXPECT_EQ(worker.log.back(), "after wait");
}

TEST_F(Routines, AFinishedChildGoesOnInTheSameCall) {
  worker.StartRoutine(worker.Immediate());
  // No frame has been stepped: parent and child both ran to their end inside StartRoutine.
  EXPECT_EQ(worker.log, std::vector<std::string>{"immediate 3"});
}

TEST_F(Routines, AChildsValueAndErrorReachItsAwaiter) {
  engine::LogCapture log;
  worker.StartRoutine(worker.Parent(false));
  worker.StartRoutine(worker.Parent(true));
  Frames(2);
  EXPECT_EQ(worker.log, std::vector<std::string>{"child gave 5"});
  // The logged error names the object's path and the component's type before the exception's text.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/Obj (Worker): child failed"));
}

TEST_F(Routines, ARoutineThatStopsItselfIsFreedAtItsNextWait) {
  // The id is stored in time because the routine suspends before it reads self.
  worker.self = worker.StartRoutine(worker.StopsItself());
  Frames(3);
  EXPECT_EQ(worker.log, std::vector<std::string>{"before stop"});
  EXPECT_FALSE(world.scheduler().IsRunning(worker.self));
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, DeactivationEndsTimedRoutinesButNotScriptRunsOrDelayedCalls) {
  worker.StartRoutine(worker.Steps(0.05));
  worker.RunScript(worker.RealSteps(0.05));
  worker.CallLater("Ping", 0.05);
  // All three waits are still pending here. The timed routine has written "begin" and gets no
  // further, while the script run and the delayed call finish during the ten frames, which make
  // 0.2 s.
  object.SetActive(false);
  Frames(10);
  EXPECT_EQ(worker.log, (std::vector<std::string>{"begin", "real done"}));
  EXPECT_EQ(worker.pings, 1);
}

TEST_F(Routines, AnOwnerDestroyedWhileItsRoutineWaitsIsNeverResumed) {
  worker.StartRoutine(worker.Steps(0.05));
  // Covers a nested wait too: Parent is suspended on Child, so two frames have to go with the
  // owner.
  worker.RunScript(worker.Parent(false));
  world.Destroy(object);
  Frames(10);  // a resumed frame would touch the freed worker: the sanitizers would see it
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, AMemberRoutineOfAnotherObjectDiesWithThatObject) {
  // The routine belongs to this worker but awaits a coroutine of an object that goes away.
  SceneObject& other = world.CreateObject("Other");
  Worker& helper = other.AddComponent<Worker>();
  struct Runner {
    // A static function holds the pointer as a parameter in its own frame. The outer frame thus
    // belongs to worker, while the inner one runs as a member of helper.
    static Task<> Await(Worker* w) { co_await w->Steps(0.1); }
  };
  worker.StartRoutine(Runner::Await(&helper));
  world.Destroy(other);
  Frames(10);
  // The whole chain ends, including the outer frame, whose own owner is still alive.
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  engine::LogCapture log;
  object.SetActive(false);
  // The argument is evaluated first, so a Task exists before StartRoutine refuses it. The empty
  // log shows that making a Task runs none of its body.
  EXPECT_FALSE(worker.StartRoutine(worker.Steps(0.1)));
  EXPECT_TRUE(worker.log.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(Routines, RepeatedCallsRunUntilCancelledAndAFaultyCallIsLogged) {
  engine::LogCapture log;
  worker.CallRepeating("Ping", 0.1, 0.1);
  // The throwing call shares the scheduler with the repeating one, whose five pings show that it
  // goes on regardless.
  worker.CallLater("Boom", 0.0);
  Frames(26);  // 0.52 s: calls at 0.1, 0.2, 0.3, 0.4, 0.5
  EXPECT_EQ(worker.pings, 5);
  EXPECT_TRUE(worker.IsCallPending("Ping"));
  worker.CancelCalls("Ping");
  Frames(10);
  EXPECT_EQ(worker.pings, 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  // An unknown name is reported by CallLater itself; no frame is stepped before the check.
  worker.CallLater("NoSuchOperation", 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no operation \"NoSuchOperation\""));
}

TEST_F(Routines, DelayedCallsOfADestroyedOwnerAreDropped) {
  worker.CallLater("Ping", 0.1);
  world.Destroy(object);
  Frames(10);
  EXPECT_EQ(world.scheduler().CallCount(), 0u);
}

TEST_F(Routines, WaitUntilChecksAtOnceThenEveryFrame) {
  int counter = 0;
  struct Waiter {
    static Task<> Run(Worker* w, int* c) {
      // The condition counts its own checks: one inside StartRoutine, then one a frame, so the
      // third check, in the second frame, lets the routine go on.
      co_await wait::Until{[c] { return ++*c >= 3; }};
      w->log.emplace_back("until");
    }
  };
  worker.StartRoutine(Waiter::Run(&worker, &counter));
  EXPECT_EQ(counter, 1);
  Frames(2);
  EXPECT_EQ(worker.log, std::vector<std::string>{"until"});
}

TEST_F(Routines, ALongStallIsClampedNotCaughtUp) {
  struct Stepper : engine::Component {
    int steps = 0;
    // Reuses the type information of Component, so this local class needs no declaration of its
    // own.
    const engine::TypeInfo& Type() const override { return Component::StaticType(); }
    void OnPhysicsStep() override { ++steps; }
  };
  // The cast is valid because the component just handed over was made as a Stepper.
  auto& s = static_cast<Stepper&>(object.AddComponent(std::make_unique<Stepper>()));
  // A frame of zero length adds no time, so the steps counted come from the long frame.
  world.Step(0.0f);
  world.Step(5.0f);
  // 0.25 / 0.02 is 12.5, which gives 12 whole steps.
  EXPECT_EQ(s.steps, 12);  // 0.25 s at most, in 0.02 s steps
  EXPECT_FLOAT_EQ(world.deltaTime(), 0.25f);
}

}  // namespace
