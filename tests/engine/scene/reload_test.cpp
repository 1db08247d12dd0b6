// Reloading a scene many times leaves nothing behind: every count that a scene fills (objects,
// components, physics objects, agents, voices, canvases, routines and calls) is the same after
// the twentieth reload as after the first.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Ninety steps of this length make 1.5 s of play.
constexpr float kFrame = 1.0f / 60;

// Bobs its object in a routine that never ends, blinks by a repeated call, asks for an
// overlay button, and reloads the scene when that button or its own timer says so.
class Keeper : public Component {
  KORVANI_TYPE(Keeper, Component)
 public:
  // CallRepeating looks the method up by this string, so the name here and the one in OnStart must
  // agree.
  static void Describe(TypeBuilder<Keeper>& type) { type.Operation("Blink", &Keeper::Blink); }
  void Blink() { ++blinks; }
  int blinks = 0;

 protected:
  void OnStart() override {
    StartRoutine(Bob());
    // The first call comes after 0.1 s and the next ones 0.1 s apart, so a run of 1.5 s holds far
    // more than the two blinks the test asks for.
    CallRepeating("Blink", 0.1, 0.1);
  }
  void OnImmediateGui() override {
    if (ui::ImmediateGui::Of(world()).Button({0, 0, 200, 50}, "Again", {})) world().LoadScene("yard");
  }

 private:
  Task<> Bob() {
    for (;;) {
      // The height swings between 0.9 and 1.1 with game time.
      transform().SetPosition({0, 1 + 0.1f * std::sin(static_cast<float>(world().time())), 0});
      // This wait hands control back once a frame; without it the endless loop would never return
      // to the scheduler.
      co_await wait::NextFrame{};
    }
  }
};

struct Counts {
  // Count() fills these by position, so a new field must take the same place in both lists.
  std::size_t objects, components, bodies, simulated, touching, agents, crowd, voices, canvases, routines, calls;
  bool operator==(const Counts&) const = default;
};

// GoogleTest prints a Counts through this operator when a comparison fails, so the message shows
// which figure differs. The pairs with a slash are bodies/simulated and agents/crowd.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "objects " << c.objects << ", components " << c.components << ", physics " << c.bodies << "/"
             << c.simulated << ", touching " << c.touching << ", agents " << c.agents << "/" << c.crowd << ", voices "
             << c.voices << ", canvases " << c.canvases << ", routines " << c.routines << ", calls " << c.calls;
}

class SceneReload : public ::testing::Test {
 protected:
  // The services are added once, before any load, and stay with the world while scenes come and
  // go. The loader runs for each LoadScene and rebuilds the same yard into the world it is given.
  SceneReload() {
    world.AddService(audio::AudioService::OpenLoopback());
    world.AddService(std::make_unique<ui::UiSystem>(world));
    // One channel with 22050 samples at 22050 Hz is one second of sound.
    clip = audio::AudioClip::FromSound(
        {.channels = 1, .sampleRate = 22050, .samples = std::vector<std::int16_t>(22050, 8000)}, "hum");
    world.SetSceneLoader([this](World& w, const std::string& name) {
      Build(w);
      ++loads;
      w.SetSceneName(name);
      return true;
    });
  }

  // The yard, as a loader builds it: all objects dormant first, then awakened in order.
  void Build(World& w) {
    SceneObject& floor = w.CreateDormantObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the walker stands.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {20, 1, 20};
    std::vector<SceneObject*> made{&floor};
    for (int i = 0; i < 3; ++i) {
      SceneObject& crate = w.CreateDormantObject("Crate");
      // The crates stand at x = -2, 0 and 2 and start at heights 2, 3 and 4. The gaps keep them
      // apart, so that once landed each touches just the floor, which gives three touching pairs.
      crate.transform().SetPosition({static_cast<float>(i * 2 - 2), 2.0f + i, 3});
      crate.AddComponent<BoxCollider>();
      crate.AddComponent<Rigidbody>().mass = 20;
      made.push_back(&crate);
    }
    SceneObject& walker = w.CreateDormantObject("Walker");
    walker.transform().SetPosition({-4, 0, -4});
    walker.AddComponent<NavAgent>();
    made.push_back(&walker);
    SceneObject& radio = w.CreateDormantObject("Radio");
    auto& source = radio.AddComponent<audio::AudioSource>();
    source.clip = clip.get();
    // The clip lasts 1 s and the count is taken after 1.5 s, so without the loop the voice could
    // have ended by then.
    source.loop = source.playOnStart = true;
    radio.AddComponent<Keeper>();
    made.push_back(&radio);
    SceneObject& hud = w.CreateDormantObject("Hud");
    hud.AddComponent<ui::Element>();
    hud.AddComponent<ui::Canvas>();
    // The panel is a child of the hud and is not put into made: it is awakened through its parent
    // and is not one of the world's roots.
    SceneObject& panel = w.CreateDormantObject("Panel", &hud.transform());
    panel.AddComponent<ui::Element>().size = {300, 80};
    panel.AddComponent<ui::Image>();
    made.push_back(&hud);
    for (SceneObject* o : made) w.Awaken(*o);
    // The baked box spans -10 to 10 in x and z, the same area as the 20 x 20 floor. Baking comes
    // after the objects are awake and before the walker gets a destination on the mesh.
    Navigation::Of(w).Bake({-10, -2, -10}, {10, 4, 10}, NavBakeSettings{}, {});
    w.FindComponent<NavAgent>()->SetDestination({4, 0, 4});
  }

  // Takes one snapshot from the world, its services and its scheduler. The searches include
  // inactive objects, so a leftover that is merely switched off still shows up in the figures.
  Counts Count() {
    const Navigation& nav = Navigation::Of(world);
    return {world.ObjectCount(),
            world.FindComponents<Component>(Search::IncludeInactive).size(),
            Physics::Of(world).ObjectCount(),
            Physics::Of(world).SimulatedCount(),
            Physics::Of(world).TouchingPairCount(),
            nav.AgentCount(),
            nav.CrowdAgentCount(),
            world.GetService<audio::AudioService>()->VoiceCount(),
            world.FindComponents<ui::Canvas>(Search::IncludeInactive).size(),
            world.scheduler().RoutineCount(),
            world.scheduler().CallCount()};
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  World world;
  std::unique_ptr<audio::AudioClip> clip;
  int loads = 0;
};

TEST_F(SceneReload, TwentyReloadsLeaveTheCountsOfTheFirst) {
  // The error count is compared with this starting value at the end, so errors logged earlier
  // don't matter.
  const int errors = log::ErrorCount();
  world.LoadScene("yard");
  // The 1.5 s give the crates time to fall and come to rest on the floor before the first
  // snapshot.
  Run(90);
  const Counts first = Count();
  ASSERT_EQ(first.bodies, 4u) << first;  // the floor and three crates
  ASSERT_EQ(first.simulated, 4u);
  ASSERT_EQ(first.touching, 3u) << "the crates have landed";
  ASSERT_EQ(first.agents, 1u);
  ASSERT_EQ(first.crowd, 1u);
  ASSERT_EQ(first.voices, 1u);
  ASSERT_EQ(first.canvases, 1u);
  ASSERT_GE(first.routines, 1u);
  ASSERT_GE(first.calls, 1u);
  ASSERT_TRUE(world.GetService<audio::AudioService>()->hasDevice());
  // Starts at 1 because the first load is already done: 19 more make twenty. Each load runs the
  // same 90 frames, so both snapshots are taken at the same age of the scene.
  for (int i = 1; i < 20; ++i) {
    world.LoadScene("yard");
    Run(90);
  }
  EXPECT_EQ(Count(), first);
  // The floor, three crates, the walker, the radio and the hud make seven; the panel hangs below
  // the hud.
  EXPECT_EQ(world.roots().size(), 7u);
  // Each load makes a new Keeper whose blinks start at 0, so this counts calls of the last load
  // alone.
  EXPECT_GE(world.FindComponent<Keeper>()->blinks, 2) << "the last load's calls run";
  EXPECT_EQ(log::ErrorCount(), errors);
}

// The scene's own way to reload, a button of its overlay, works the same from the second load on.
TEST_F(SceneReload, TheScenesOwnOverlayButtonReloadsIt) {
  world.LoadScene("yard");
  Run(2);
  const Counts first = Count();
  for (int i = 0; i < 3; ++i) {
    Input& input = Input::Of(world);
    // The point (50, 20) lies inside the button's 200 x 50 rectangle. The press is seen in one
    // frame and the release in the next, which makes a full click.
    input.Queue({.kind = InputEventKind::MouseMove, .position = {50, 20}, .delta = {0, 0}});
    input.Queue({.kind = InputEventKind::KeyDown, .key = KeyCode::Mouse0});
    Run(1);
    input.Queue({.kind = InputEventKind::KeyUp, .key = KeyCode::Mouse0});
    Run(2);
  }
  // One load by the test itself and one for each of the three clicks.
  EXPECT_EQ(loads, 4);
  EXPECT_EQ(Count(), first);
}

}  // namespace
}  // namespace engine
