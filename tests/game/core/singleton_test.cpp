// The manager base: lookup, caching, the missing-manager error and the destroy flag.

#include "game/core/singleton.h"

#include <gtest/gtest.h>

namespace {

class Wallet : public Singleton<Wallet> {
  KORVANI_TYPE(Wallet, SingletonBase)
 public:
  int gold = 0;

 protected:
  void OnDestroy() override { saved = true; }  // replaces the base's step, as saving managers do

 public:
  bool saved = false;
};

class Clock : public Singleton<Clock> {
  KORVANI_TYPE(Clock, SingletonBase)
};

// Asks for the wallet in its own OnCreate, before the wallet's OnCreate has run.
class EarlyCaller : public engine::Component {
  KORVANI_TYPE(EarlyCaller, engine::Component)
 public:
  int seenGold = -1;

 protected:
  void OnCreate() override { seenGold = Wallet::Instance().gold; }
};

TEST(Singleton, AMissingManagerIsAnErrorOnEveryCall) {
  engine::World world;
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Wallet::HasReference());
    try {
      Wallet::Instance();
      FAIL() << "no error";
    } catch (const engine::MissingReferenceError& e) {
      EXPECT_STREQ(e.what(), "The singleton reference to a Wallet does not found!");
    }
  }
}

TEST(Singleton, AManagerOnAnInactiveObjectIsNotFound) {
  engine::World world;
  engine::SceneObject& o = world.CreateObject("Managers");
  o.AddComponent<Wallet>();
  o.SetActive(false);
  EXPECT_FALSE(Wallet::HasReference());
  o.SetActive(true);
  EXPECT_TRUE(Wallet::HasReference());
}

TEST(Singleton, CachesUntilDestroyedThenSearchesAgain) {
  engine::World world;
  engine::SceneObject& first = world.CreateObject("First");
  Wallet& a = first.AddComponent<Wallet>();
  Wallet& b = world.CreateObject("Second").AddComponent<Wallet>();
  EXPECT_EQ(&Wallet::Instance(), &a);  // two in a scene: the first found serves everybody
  EXPECT_EQ(&Wallet::Instance(), &a);
  world.Destroy(first);
  world.Step(0.02f);
  EXPECT_EQ(&Wallet::Instance(), &b);
}

TEST(Singleton, ACallerThatRunsFirstGetsTheManagerWithItsSceneValues) {
  engine::World world;
  // The caller's object comes first; the wallet exists with its value already set.
  engine::SceneObject& caller = world.CreateDormantObject("Caller");
  auto& early = caller.AddComponent<EarlyCaller>();
  engine::SceneObject& managers = world.CreateDormantObject("Managers");
  managers.AddComponent<Wallet>().gold = 250;
  world.Awaken(caller);
  world.Awaken(managers);
  EXPECT_EQ(early.seenGold, 250);
}

TEST(Singleton, OnlyTheBasesOwnDestroyStepSetsTheFlag) {
  engine::World world;
  auto& wallet = world.CreateObject("W").AddComponent<Wallet>();
  auto& clock = world.CreateObject("C").AddComponent<Clock>();
  EXPECT_FALSE(Clock::IsDestroy());
  world.Destroy(wallet.object());
  world.Destroy(clock.object());
  world.Step(0.02f);
  EXPECT_TRUE(Clock::IsDestroy());
  EXPECT_FALSE(Wallet::IsDestroy());
}

TEST(Singleton, WorldsShareNoCache) {
  {
    engine::World world;
    world.CreateObject("W").AddComponent<Wallet>().gold = 1;
    EXPECT_EQ(Wallet::Instance().gold, 1);
  }
  engine::World next;
  EXPECT_FALSE(Wallet::HasReference());
}

}  // namespace
