// Trigger events that are nodes: the collide-velocity event on real bodies and on contacts in
// the plane, the landing event on a real character, both written in scene files and loaded by
// the content loader; and the stop-audio instruction.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/base/log.h"
#include "engine/content/scene_file.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/nodes/general/audio_source_stop.h"
#include "game/nodes/general/collision_velocity.h"
#include "game/nodes/general/land_store_velocity.h"
#include "kits/character/character_motor.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/trigger.h"
#include "kits/scripting/value_fields.h"

namespace {

// What the Note instructions saw, in order: "target|object|number".
std::vector<std::string>& Notes() {
  // The loader creates the Note instructions, so the tests have no handle on them to collect
  // results from. One static list serves them all.
  static std::vector<std::string> notes;
  return notes;
}

// Writes the list's target, what its object field names and what its number field reads.
class Note : public scripting::Instruction {
  // The fields named here are the ones a scene can set, as in "Note: {object: {LastCollided: }}".
  KORVANI_TYPE(Note, scripting::Instruction, object, number)

 public:
  scripting::ObjectField object;
  scripting::NumberField number;
  // Both fields are read when the instruction runs, not when it loads, so the note shows the state
  // the event left behind. A missing target or object is written as "-", and an unset number reads
  // 0.
  engine::Task<> Run(scripting::Args args) override {
    engine::SceneObject* o = object.Get(args);
    Notes().push_back((args.target ? args.target->name() : "-") + "|" + (o ? o->name() : "-") + "|" +
                      scripting::CaptionText(number.Get(args)));
    return engine::Completed();
  }
};

// Built once on first use and kept until the program ends, since the worlds hold a pointer to it.
// Note is added to the program's own types so that scene text can name it.
const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry types = [] {
    engine::TypeRegistry r;
    apps::RegisterAllTypes(r);
    r.Add<Note>();
    return r;
  }();
  return types;
}

class TriggerEvents : public ::testing::Test {
 protected:
  // The list is static and would otherwise carry one test's notes into the next.
  void SetUp() override { Notes().clear(); }

  // Writes the scene and loads it through the content loader; the faults' text.
  std::string Load(const std::string& yaml) {
    // The folder carries the running test's name, so tests run at the same time in separate
    // processes do not overwrite each other's scene.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("trigger-events-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "scene.yaml";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before the loader opens it.
    std::ofstream(file) << yaml;
    engine::Diagnostics faults;
    content::LoadScene(*world, file, faults);
    std::filesystem::remove_all(folder);
    return faults.Text();
  }
  void Run(float seconds) {
    // Rounding keeps a quotient that falls just under a whole number from losing a step, as 0.02f
    // is not exact. Half a second gives 25 steps.
    for (long i = 0; i < std::lround(seconds / 0.02f); ++i) world->Step(0.02f);
  }
  engine::SceneObject& At(const char* path) {
    engine::SceneObject* o = world->Find(path);
    // A mistyped path fails with its name in the message, and callers can use the reference
    // without a null check.
    if (!o) throw std::runtime_error(std::string("no object at ") + path);
    return *o;
  }

  // A new world for the next case; the old one closes first.
  void Fresh() {
    // Assigning alone would build the new world while the old one still existed. References
    // obtained through At end here as well.
    world.reset();
    world = std::make_unique<engine::World>(engine::WorldOptions{.types = &Types()});
  }

  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(engine::WorldOptions{.types = &Types()});
};

// A wall with a trigger, and a ball sent at it without gravity or drag, so that the speed it
// meets the wall at is the speed it was given (at least 1 m/s: a slower body falls asleep).
std::string WallScene(const char* event, const char* ballTag) {
  // The wall's near face is at x = -0.5 and the ball's front at -2.5, which leaves 2 m to cross.
  // Earlier has no components: it stands in as the object collided with before the ball.
  return std::string(R"(
objects:
  - name: Wall
    components:
      - BoxCollider: {size: [1, 4, 4]}
      - Trigger:
          event: )") +
         event + R"(
          instructions:
            - Note: {object: {LastCollided: }}
  - name: Earlier
  - name: Ball
    tag: )" +
         ballTag +
         R"(
    position: [-3, 0, 0]
    components:
      - SphereCollider: {radius: 0.5}
      - Rigidbody: {useGravity: false}
)";
}

// The target speed is inclusive: 4.9 does not fire and 5 does. Cart against Car shows that tags
// are compared whole, not by prefix. The ball is given no layer, so it passes for layer 0 and is
// rejected for 8.
TEST_F(TriggerEvents, ARealCollisionFiresAtTheTargetSpeedWithTheOtherObjectAsTarget) {
  const char* const fast = "{EventOnCollisionVelocity: {m_TargetVelocity: 5, match: Tag, tag: Car}}";
  const struct Case {
    const char* event;
    const char* tag;
    float speed;
    // The notes expected for the case. "Ball|Ball|0" means that the list's target and the last
    // collided object are both the ball, and 0 is Note's unset number.
    std::vector<std::string> notes;
    const char* lastCollided;
  } cases[] = {
      {fast, "Car", 4.9f, {}, "Earlier"},
      {fast, "Car", 5, {"Ball|Ball|0"}, "Ball"},
      {fast, "Cart", 9, {}, "Earlier"},  // the filter rejects it: the last one stays
      {"{EventOnCollisionVelocity: {}}", "Untagged", 1, {"Ball|Ball|0"}, "Ball"},
      {"{EventOnCollisionVelocity: {match: Object, object: /Ball}}", "Untagged", 1, {"Ball|Ball|0"}, "Ball"},
      {"{EventOnCollisionVelocity: {match: Object, object: /Earlier}}", "Untagged", 1, {}, "Earlier"},
      {"{EventOnCollisionVelocity: {match: Layer, layer: 0}}", "Untagged", 1, {"Ball|Ball|0"}, "Ball"},
      {"{EventOnCollisionVelocity: {match: Layer, layer: 8}}", "Untagged", 1, {}, "Earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.tag + " at " + std::to_string(c.speed));
    Notes().clear();
    Fresh();
    ASSERT_EQ(Load(WallScene(c.event, c.tag)), "");
    // Seeding the last collided object lets a case tell a collision that was turned down, where
    // Earlier stays, from one that was accepted, where Ball replaces it.
    scripting::SetLastCollided(*world, At("/Earlier"));
    Run(0.02f);  // the bodies join the physics
    At("/Ball").GetComponent<engine::Rigidbody>()->SetVelocity({c.speed, 0, 0});
    // The slowest ball, at 1 m/s, needs 2 s for the 2 m gap, so 2.5 s is enough for every case.
    Run(2.5f);
    EXPECT_EQ(Notes(), c.notes);
    ASSERT_NE(scripting::LastCollided(*world), nullptr);
    EXPECT_EQ(scripting::LastCollided(*world)->name(), c.lastCollided);
  }
}

TEST_F(TriggerEvents, ContactsInThePlaneCompareTheLengthOfTheirRelativeVelocity) {
  ASSERT_EQ(Load(R"(
objects:
  - name: Paddle
    components:
      - Trigger:
          event: {EventOnCollisionVelocity: {m_TargetVelocity: 5, match: Tag, tag: Puck}}
          instructions: [{Note: {object: {LastCollided: }}}]
  - name: Puck
    tag: Puck
  - name: Crumb
)"),
            "");
  // The contacts are handed straight to the trigger, without bodies or physics steps, so the
  // speeds are exactly those written here.
  auto& paddle = *At("/Paddle").GetComponent<scripting::Trigger>();
  engine::Collision2D contact;
  contact.object = &At("/Puck");
  contact.relativeVelocity = {3, 3.9f};  // 4.92 m/s
  paddle.CollisionEnter2D(contact);
  EXPECT_TRUE(Notes().empty());
  contact.relativeVelocity = {-3, 4};  // 5 m/s, whichever way
  paddle.CollisionEnter2D(contact);
  EXPECT_EQ(Notes(), std::vector<std::string>{"Puck|Puck|0"});
  contact.object = &At("/Crumb");
  // At 40 m/s the speed is far above the target of 5, which leaves the tag as the sole reason for
  // refusal.
  contact.relativeVelocity = {0, 40};
  paddle.CollisionEnter2D(contact);
  EXPECT_EQ(Notes().size(), 1u) << "the filter rejects it";
  EXPECT_EQ(scripting::LastCollided(*world), &At("/Puck"));

  paddle.SetEnabled(false);
  // The contact keeps its 40 m/s and has the right tag again, so both conditions hold and what
  // silences it is the disabled trigger.
  contact.object = &At("/Puck");
  paddle.CollisionEnter2D(contact);
  EXPECT_EQ(Notes().size(), 1u) << "a disabled trigger hears nothing";
}

// A character standing on a floor whose trigger stores each landing in a global variable.
constexpr const char* kLandingScene = R"(
objects:
  - name: Vars
    components:
      - GlobalVariables: {variables: [{name: landing, number: 0}]}
  - name: Floor
    position: [0, -0.5, 0]
    components:
      - BoxCollider: {size: [20, 1, 20]}
  - name: Player
    components:
      - CharacterController: {}
      - CharacterMotor: {readInput: false}
      - Trigger:
          event: {EventCharacterOnLandStoreVelocity: {character: {Self: }, m_Set: {Global: landing}}}
          instructions:
            - Note: {object: {Self: }, number: {Global: landing}}
)";

TEST_F(TriggerEvents, ALandingIsStoredBeforeTheListRunsAndHeardOnlyWhileTheTriggerIsEnabled) {
  ASSERT_EQ(Load(kLandingScene), "");
  Run(0.5f);  // settles on the floor
  auto& motor = *At("/Player").GetComponent<character::CharacterMotor>();
  auto& trigger = *At("/Player").GetComponent<scripting::Trigger>();
  // Settling on the floor may itself count as a landing, so its notes are dropped before the
  // measured ones.
  Notes().clear();

  // Emitting the signal by hand gives a known speed. Note reads the global variable, so it can
  // show 7.5 only if the event stored the speed before the instructions ran.
  motor.landed.Emit(7.5f);
  EXPECT_EQ(Notes(), std::vector<std::string>{"Player|Player|7.5"}) << "stored before the instructions ran";

  // A real jump: what is stored is the speed the motor landed at.
  Notes().clear();
  motor.Jump();
  Run(1.5f);
  ASSERT_EQ(Notes().size(), 1u);
  EXPECT_GT(motor.lastLandingSpeed(), 4);
  // The expected text comes from the same CaptionText call that Note uses, with the speed widened
  // to double, which loses nothing.
  EXPECT_EQ(Notes()[0], "Player|Player|" + scripting::CaptionText(static_cast<double>(motor.lastLandingSpeed())));

  // The counts are compared with this starting number because the motor may have other listeners
  // besides the trigger.
  const std::size_t listening = motor.landed.ListenerCount();
  trigger.SetEnabled(false);
  EXPECT_EQ(motor.landed.ListenerCount(), listening - 1);
  // Sent while the trigger is disabled. The 4 below is sent while the whole object is inactive,
  // and the 2 after both are back. Together with the jump that makes two notes, the last of them
  // 2, so neither 3 nor 4 was heard.
  motor.landed.Emit(3);
  trigger.SetEnabled(true);
  EXPECT_EQ(motor.landed.ListenerCount(), listening) << "subscribed once again, not twice";
  At("/Player").SetActive(false);
  motor.landed.Emit(4);
  At("/Player").SetActive(true);
  motor.landed.Emit(2);
  EXPECT_EQ(Notes().size(), 2u);
  EXPECT_EQ(Notes().back(), "Player|Player|2");
}

TEST_F(TriggerEvents, ALandingWithNowhereToStoreIsLoggedAndRunsNothing) {
  std::string scene = kLandingScene;
  // The search text has three closing braces, which matches the event's m_Set and not Note's
  // number field, where two follow. The 19 is the length of that text. Note goes on reading the
  // variable that exists.
  scene.replace(scene.find("{Global: landing}}}"), 19, "{Global: nowhere}}}");
  // An unknown variable name is no loading fault. It shows up when a landing tries to store into
  // it.
  ASSERT_EQ(Load(scene), "");
  Run(0.2f);
  Notes().clear();
  // Counted after the settling run, which may have logged errors of its own, so exactly one more
  // belongs to the landing below.
  const int errors = engine::log::ErrorCount();
  At("/Player").GetComponent<character::CharacterMotor>()->landed.Emit(7.5f);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  // The failed store also stops the instructions, so the list does not run with a stale speed.
  EXPECT_TRUE(Notes().empty());
}

// The cases cover a plain name that is not an event, an unknown type, a known type that is no
// event, an unknown field, a bad choice and a list in place of an event.
TEST_F(TriggerEvents, EventContentFaultsAreReportedAndPlainEventsStillLoad) {
  const struct {
    const char* event;
    const char* fault;
  } cases[] = {
      {"OnLanding", "expected one of OnStart OnEnable OnCall OnDisable, or an event node"},
      {"{Nope: }", "unknown type \"Nope\""},
      {"{Note: }", "Note is not a TriggerEventNode"},
      {"{EventOnCollisionVelocity: {m_TargetSpeed: 5}}", "has no field \"m_TargetSpeed\""},
      {"{EventOnCollisionVelocity: {match: Colour}}", "expected one of Any Tag Layer Object"},
      {"[OnStart]", "expected one of OnStart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    Fresh();
    // The fault is looked for as part of the text, so whatever else the loader reports around it
    // does not matter.
    EXPECT_NE(
        Load(std::string("objects:\n  - {name: T, components: [Trigger: {event: ") + c.event + "}]}\n").find(c.fault),
        std::string::npos);
  }
  Fresh();
  // OnStart needs the world to step before it fires. The bare Note has neither field set, so it
  // writes "T|-|0": the trigger's own object as target, no object, and zero.
  ASSERT_EQ(Load("objects:\n  - {name: T, components: [Trigger: {event: OnStart, instructions: [Note: ]}]}\n"), "");
  Run(0.1f);
  EXPECT_EQ(Notes(), std::vector<std::string>{"T|-|0"});
}

TEST_F(TriggerEvents, TheEventsAndTheStopAreCataloguedWithTheirSettings) {
  const std::string listing = scripting::CatalogueListing(Types());
  // Each listing line holds the type name, the title and the menu path, separated by tabs. The
  // closing newline makes sure nothing follows the path.
  for (const char* line :
       {"EventOnCollisionVelocity\tOn Collide Velocity\tPhysics/On Collide Velocity\n",
        "EventCharacterOnLandStoreVelocity\tOn Land Store Velocity\tCharacters/On Land Store Velocity\n",
        "InstructionCommonAudioSourceStop\tStop Audio Source\tAudio/Stop Audio Source\n"})
    EXPECT_NE(listing.find(line), std::string::npos) << line;
  // Each part is searched for on its own, so neither their order nor the text between them is
  // checked. Field lines are split around the brackets, which leaves the type text inside them
  // open.
  const struct {
    const char* node;
    std::vector<const char*> parts;
  } entries[] = {
      {"EventOnCollisionVelocity",
       {"kind: trigger event", "keywords: Crash, Touch, Bump, Collision", "icon: collision, blue",
        "match (one of Any Tag Layer Object) = Any", "m_TargetVelocity (", ") = 0\n"}},
      {"EventCharacterOnLandStoreVelocity",
       {"kind: trigger event", "description: Executed every time the character lands on the ground",
        "icon: landing mark, yellow", "character (", ") = Self\n", "m_Set (", ") = Global \n",
        "caption: On Land Store Velocity"}},
      {"InstructionCommonAudioSourceStop",
       {"kind: instruction", "icon: headset, blue", "    The Audio Source to be stopped\n",
        "caption: Stop Audio Source: (none)"}},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.node);
    const auto entry = scripting::CatalogueEntry(Types(), e.node);
    ASSERT_TRUE(entry);
    for (const char* part : e.parts) EXPECT_NE(entry->find(part), std::string::npos) << part << "\n" << *entry;
  }
}

TEST_F(TriggerEvents, StopAudioSourceStopsOnlyAPlayingSourceAndMindsNoSource) {
  // The audio service is added before the scene with the AudioSource is loaded.
  world->AddService(audio::AudioService::OpenLoopback(48000));
  ASSERT_EQ(Load(R"(
objects:
  - name: Radio
    components:
      - AudioSource: {loop: true}
  - name: Switch
    components:
      - Trigger:
          event: OnCall
          instructions: [{InstructionCommonAudioSourceStop: {m_AudioSource: /Radio}}]
)"),
            "");
  audio::SoundData hum;
  hum.sampleRate = 48000;
  // These samples last at most 0.1 s at 48000 a second, no longer than the run below. The source
  // is still playing after it because the scene sets loop to true.
  hum.samples.assign(4800, 1000);
  const auto clip = audio::AudioClip::FromSound(std::move(hum), "hum");
  auto& radio = *At("/Radio").GetComponent<audio::AudioSource>();
  // The source gets a plain pointer while the local clip keeps ownership, so the clip has to live
  // for as long as the source plays.
  radio.clip = clip.get();
  radio.Play();
  Run(0.1f);
  ASSERT_TRUE(radio.isPlaying());
  auto& trigger = *At("/Switch").GetComponent<scripting::Trigger>();
  // The list holds its instructions through a base type. The cast reaches the concrete one for its
  // caption, and gives null if the loader built something else.
  const auto* stop = dynamic_cast<InstructionCommonAudioSourceStop*>(trigger.instructions.instructions[0].get());
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->Caption(), "Stop Audio Source: Radio");
  // The trigger's event is OnCall, so it is fired by hand and needs no world step: the source has
  // stopped by the time the call returns.
  trigger.Fire();
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_NO_THROW(trigger.Fire()) << "a source that is not playing is left alone";

  InstructionCommonAudioSourceStop none;
  EXPECT_EQ(none.Caption(), "Stop Audio Source: (none)");
  // With no source set, running the instruction does nothing and does not throw. The cast to void
  // discards the returned task on purpose.
  EXPECT_NO_THROW((void)none.Run(scripting::Args(&At("/Switch"))));
}

}  // namespace
