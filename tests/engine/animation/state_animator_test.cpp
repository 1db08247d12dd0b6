// The state animator on the small figure: states that really move the parts, their lengths at
// speed, the transitions a menu's open and collapsed looks need, and names that are not there.

#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"

namespace animtest {
namespace {

using engine::AnimatorState;
using engine::StateAnimator;

// Holds the arm at a fixed pitch (a clip of one key), so a pose tells the state apart.
std::unique_ptr<AnimationClip> Hold(const std::string& name, float length, float degrees) {
  return Clip(name, length, true, {{"Body/Left Arm", {{0, Vec3(degrees, 0, 0)}}}});
}

class Animator : public Figure {
 protected:
  // The menu's looks: closed, open and collapsed, each holding the arm at its own pitch.
  StateAnimator& Menu(float fade = 0) {
    auto& a = root->AddComponent<StateAnimator>();
    a.states = {{"Closed", closed.get()}, {"Open", open.get()}, {"Collapsed", collapsed.get()}};
    a.flags = {{"isOpen", false}, {"isCollapsed", false}};
    a.transitions = {{"Closed", "Open", {{"isOpen", true}}, fade},
                     {"", "Closed", {{"isOpen", false}}, fade},
                     {"Open", "Collapsed", {{"isCollapsed", true}}, fade},
                     {"Collapsed", "Open", {{"isCollapsed", false}}, fade}};
    world.Awaken(*root);
    return a;
  }
  std::string Current(const StateAnimator& a) { return a.CurrentState(0).name; }

  std::unique_ptr<AnimationClip> closed = Hold("menu_closed", 1, 0);
  std::unique_ptr<AnimationClip> open = Hold("menu_open", 1, 60);
  std::unique_ptr<AnimationClip> collapsed = Hold("menu_collapsed", 1, -30);
};

TEST_F(Animator, PlayMovesThePartsThroughTheClipAndReportsTheNewStateAtOnce) {
  auto wave = Clip("wave", 1, true, {Swing("Body/Left Arm", 1, 40)});
  auto idle = Hold("idle", 2, 10);
  auto& a = root->AddComponent<StateAnimator>();
  a.states = {{"Idle", idle.get()}, {"Wave", wave.get(), 2}};
  world.Awaken(*root);
  EXPECT_EQ(Current(a), "Idle") << "the first state when none is named to start in";
  Frames(1);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(10)));

  a.Play("Wave");
  EXPECT_EQ(Current(a), "Wave");
  EXPECT_FLOAT_EQ(a.CurrentState().length, 0.5f);
  EXPECT_EQ(a.CurrentState().normalisedTime, 0);
  Frames(5);  // 0.25 s at speed 2: halfway through the clip, the top of the swing
  EXPECT_NEAR(a.CurrentState().normalisedTime, 0.5f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(40)));
  EXPECT_TRUE(SameTurn(Leg().localRotation(), legRest)) << "a part no clip names keeps its pose";
  a.Play("Wave", 0.25f);  // the playing state starts over, here a quarter in
  EXPECT_NEAR(a.CurrentState().normalisedTime, 0.25f, 1e-6f);
  EXPECT_EQ(a.CurrentState(1).name, "") << "there is only layer 0";
}

TEST_F(Animator, AStatesLengthIsOnePassAtItsSpeedAndTheAnimatorsAndAHeldStateStopsAtItsEnd) {
  auto clip = Clip("wave", 1.5f, true, {Swing("Body/Left Arm", 1.5f, 40)});
  struct Case {
    float stateSpeed, animatorSpeed, length;
  };
  const Case cases[] = {{1, 1, 1.5f}, {2, 1, 0.75f}, {-0.5f, 1, 3}, {2, 2, 0.375f}, {0, 1, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stateSpeed << " x " << c.animatorSpeed);
    engine::SceneObject& animated = world.CreateDormantObject("Animated");
    auto& a = animated.AddComponent<StateAnimator>();
    a.states = {{"Wave", clip.get(), c.stateSpeed}};
    a.speed = c.animatorSpeed;
    world.Awaken(animated);
    EXPECT_FLOAT_EQ(a.CurrentState().length, c.length);
  }
  // A held state stops at its end; a looping state wraps, even on a clip made to hold.
  auto wave = Clip("wave", 1, false, {{"Body/Left Arm", {{0, Vec3(0)}, {1, Vec3(-90, 0, 0)}}}});
  auto& a = root->AddComponent<StateAnimator>();
  a.states = {{"Once", wave.get(), 1, false}, {"Again", wave.get(), 1, true}};
  world.Awaken(*root);
  Frames(30);
  EXPECT_FLOAT_EQ(a.CurrentState().normalisedTime, 1);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(-90)));
  a.Play("Again");
  Frames(25);  // 1.25 s
  EXPECT_NEAR(a.CurrentState().normalisedTime, 1.25f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(-22.5f)));
}

// The item menu sets "isOpen" and "isCollapsed"; each look plays at the next animation step.
TEST_F(Animator, FlagsMoveTheMenuBetweenItsLooks) {
  StateAnimator& a = Menu();
  struct Step {
    const char* flag;
    bool value;
    const char* state;
    float pitch;
  };
  const Step steps[] = {{"isOpen", true, "Open", 60},       {"isCollapsed", true, "Collapsed", -30},
                        {"isCollapsed", false, "Open", 60}, {"isCollapsed", true, "Collapsed", -30},
                        {"isOpen", false, "Closed", 0},     {"isCollapsed", false, "Closed", 0},
                        {"isOpen", true, "Open", 60}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.flag << " := " << s.value);
    a.SetFlag(s.flag, s.value);
    EXPECT_EQ(a.GetFlag(s.flag), s.value);
    Frames(1);
    EXPECT_EQ(Current(a), s.state);
    EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(s.pitch)));
  }
  // A transition from any state leading to the state that plays does not start it over.
  a.SetFlag("isOpen", false);
  Frames(4);
  const float time = a.CurrentState().normalisedTime;
  Frames(2);
  EXPECT_NEAR(a.CurrentState().normalisedTime, time + 0.1f, 1e-4f);
}

// The pose and the panel's alpha both ease over the fade; the open state makes the menu visible.
TEST_F(Animator, ATransitionCrossFadesOverItsSeconds) {
  auto& group = root->AddComponent<engine::ui::CanvasGroup>();
  group.alpha = 0;
  StateAnimator& a = Menu(0.2f);
  a.states[0].alpha = 0;
  a.states[1].alpha = 1;  // Collapsed leaves the alpha as it is
  Frames(1);
  a.SetFlag("isOpen", true);
  Frames(2);  // 0.1 s of the 0.2 s fade: halfway from 0 to 60 degrees
  EXPECT_EQ(Current(a), "Open");
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(30)));
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
  Frames(2);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(60)));
  EXPECT_EQ(group.alpha, 1);
  a.SetFlag("isCollapsed", true);
  Frames(5);
  EXPECT_EQ(Current(a), "Collapsed");
  EXPECT_EQ(group.alpha, 1);
  a.SetFlag("isCollapsed", false);
  a.SetFlag("isOpen", false);
  a.Play("Closed");  // a play switches at once
  Frames(1);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(0)));
}

TEST_F(Animator, NamesThatAreNotThereAreLoggedOnceAndChangeNothing) {
  engine::LogCapture log;
  auto& a = root->AddComponent<StateAnimator>();
  a.states = {{"Closed", closed.get()}, {"Open", open.get()}};
  a.flags = {{"isOpen", false}};
  a.transitions = {{"Closed", "Open", {{"isOpne", true}}}, {"Closed", "Shut", {{"isOpen", true}}}};
  a.startState = "Open";
  world.Awaken(*root);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "each bad transition, when first enabled";
  EXPECT_TRUE(log.Contains("\"isOpne\""));
  EXPECT_TRUE(log.Contains("\"Shut\""));
  Frames(1);
  a.Play("Opened");
  a.Play("Opened");
  a.SetFlag("isClosed", true);
  a.SetFlag("isClosed", true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("no state \"Opened\""));
  EXPECT_TRUE(log.Contains("no flag \"isClosed\""));
  EXPECT_FALSE(a.GetFlag("isClosed"));
  EXPECT_EQ(Current(a), "Open");
  a.Play("Closed");
  a.SetFlag("isOpen", true);  // only the broken transitions lead out of Closed
  Frames(3);
  EXPECT_EQ(Current(a), "Closed");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
}  // namespace animtest
