#pragma once
// What the town's journeys share: a new game of the real town, played through the window's keys
// and fingers alone at 60 frames a second. A journey looks at the world only to decide what a
// player would do next (which way to turn, whether a prompt shows); it never moves anything
// itself. Any logged error fails it. With KORVANI_JOURNEY_PICTURES naming a folder, Picture
// draws the town there, off screen, for a person to look at. With KORVANI_JOURNEY_SHUFFLE set to
// a seed, every scene loads with its top-level objects, and their children, in a shuffled
// order: a journey's outcome must not hang on the order the scene is written in.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/image_file.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/inventory/interacted_object.h"
#include "kits/character/character_motor.h"
#include "kits/character/orbit_camera.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"

namespace journey {

using engine::Vec2;
using engine::Vec3;
using engine::host::EventKind;

constexpr int kWidth = 1080, kHeight = 608;  // a phone held sideways; the size drawn off screen
constexpr float kFrame = 1.0f / 60;

// Off screen, the town as a player would see it; only when pictures are asked for. It opens
// before anything loads, as drawing needs its context first.
struct Pictures {
  Pictures() {
    const char* to = std::getenv("KORVANI_JOURNEY_PICTURES");
    if (!to) return;
    folder = to;
    std::string error;
    window = engine::host::Window::Open({.width = kWidth, .height = kHeight, .offscreen = true}, error);
    EXPECT_TRUE(window) << error;
    if (window) renderer = std::make_unique<engine::render::Renderer>();
  }
  std::optional<std::filesystem::path> folder;
  std::unique_ptr<engine::host::Window> window;
  std::unique_ptr<engine::render::Renderer> renderer;
};

// Off screen drawing for journeys that compare pixels or take photos, whether or not pictures
// are asked for; opened before the town loads. With sharePictures it stays shut while the
// pictures' own context is open, as one context then serves both.
struct Drawing {
  explicit Drawing(bool sharePictures = false) {
    if (sharePictures && std::getenv("KORVANI_JOURNEY_PICTURES")) return;
    std::string error;
    window = engine::host::Window::Open({.width = kWidth, .height = kHeight, .offscreen = true}, error);
    if (window) renderer = std::make_unique<engine::render::Renderer>();
  }
  std::unique_ptr<engine::host::Window> window;
  std::unique_ptr<engine::render::Renderer> renderer;
};

// Any scene, played through the window's keys and fingers at a fixed frame rate: the world, its
// content and the input session, the frame steps and key presses, and the check that nothing
// logged an error. Declared before the world, the pictures' context opens first.
class ScenePlay : public testing::Test {
 protected:
  ScenePlay() {
    const char* seed = std::getenv("KORVANI_JOURNEY_SHUFFLE");
    content::ShuffleSceneOrder(seed && *seed ? std::optional<std::uint64_t>(std::strtoull(seed, nullptr, 10))
                                             : std::nullopt);
  }
  // Loads a scene of the content folder, by its path there ("scenes/town.yaml").
  void LoadScene(const char* path) {
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / path, faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
  }
  // The window closes (every manager saves as the town closes, and the store writes) and the
  // game starts again on its data folder, in a new world, as a new process would; with fresh,
  // on an empty one, as a new game.
  void CloseAndOpen(bool fresh = false) {
    world.Close();
    if (fresh) std::filesystem::remove_all(save::DataFolder());
    session.~PlaySession();
    world.~World();
    new (&world) engine::World({.types = &apps::Types(), .assets = &store});
    new (&session) apps::PlaySession(world, kWidth, kHeight);
    world.SetSceneLoader(content::SceneLoaderFor(KORVANI_CONTENT_DIR));
    LoadScene("scenes/town.yaml");
  }
  void TearDown() override {
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(frame);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frame))); }
  void Key(const char* name, bool down) {
    session.Hear({.kind = down ? EventKind::KeyDown : EventKind::KeyUp, .key = name});
  }
  void Tap(const char* name) {
    Key(name, true);
    Frames();
    Key(name, false);
    Frames(tapSettleFrames);
  }
  // Waits (up to a limit of game seconds) until the condition holds; false if it never did.
  bool WaitFor(float seconds, const std::function<bool()>& holds) {
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
      if (holds()) return true;
      Frames();
    }
    return holds();
  }
  void Picture(const std::string& name) {
    if (!pictures.renderer) return;
    const engine::host::LoopOptions loop = session.Options();
    pictures.renderer->DrawFrame(world, loop.interface(), 0, 0, loop.worldInterface());
    EXPECT_TRUE(engine::graphics::WritePng(pictures.renderer->ReadPicture(), *pictures.folder / (name + ".png")));
  }

  float frame = kFrame;     // seconds a frame; a journey may play at another rate
  int tapSettleFrames = 3;  // frames a tap waits after the key goes up
  engine::LogCapture log;
  Pictures pictures;
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  apps::PlaySession session{world, kWidth, kHeight};
};

class Journey : public ScenePlay {
 protected:
  // A new game: nothing saved, the town loaded, a second for the player to be let out.
  void SetUp() override {
    std::filesystem::remove_all(save::DataFolder());
    ASSERT_NO_FATAL_FAILURE(PrepareSave());
    ASSERT_NO_FATAL_FAILURE(LoadScene("scenes/town.yaml"));
    // A new game's welcome notice is taken as read, so that it lands among no journey's own
    // notices and draws nothing from the seeded generator; the HUD journey shows it.
    save::SaveStore::Of(world).Save("welcomeShown", true);
    // The player's language, for pictures of the town in another; what a journey expects to
    // read goes through the same table.
    if (const char* language = std::getenv("KORVANI_JOURNEY_LANGUAGE")) {
      Translation::Language chosen{};
      ASSERT_TRUE(engine::EnumFromName(language, chosen)) << "no language " << language;
      Translation::Instance().SetLanguange(chosen);
    }
    Seconds(1);
    motor = world.FindComponent<character::CharacterMotor>();
    orbit = world.FindComponent<character::OrbitCamera>();
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(orbit, nullptr);
  }
  // A journey that starts from a prepared save writes it here; by default a new game.
  virtual void PrepareSave() {}
  void Hold(const char* name, float seconds) {
    Key(name, true);
    Seconds(seconds);
    Key(name, false);
    Frames(3);
  }
  // A finger down and up on the middle of an interface element, where it was last laid out.
  void TapUi(engine::SceneObject& object) {
    auto* element = object.GetComponent<engine::ui::Element>();
    ASSERT_NE(element, nullptr) << object.name() << " is not on the interface";
    auto* canvas = object.GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr) << object.name();
    const engine::graphics::UiRect& r = element->rect();
    ASSERT_GT(r.width, 0) << object.name() << " is not laid out";
    const float x = (r.x + r.width / 2) * canvas->scale(), y = (r.y + r.height / 2) * canvas->scale();
    session.Hear({.kind = EventKind::PointerDown, .pointer = 3, .x = x, .y = y});
    Frames();
    session.Hear({.kind = EventKind::PointerUp, .pointer = 3, .x = x, .y = y});
    Frames(2);
  }

  Vec3 Feet() const { return motor->transform().position(); }
  // Degrees clockwise from north (+z), the orbit camera's yaw, from the player to a point.
  float HeadingTo(Vec3 point) const {
    const Vec3 to = point - Feet();
    return glm::degrees(std::atan2(to.x, to.z));
  }
  static float Apart(float a, float b) { return std::remainder(a - b, 360.0f); }

  // A finger drags across open sky, a few pixels a frame, until the camera faces that way.
  void TurnCameraTo(float yaw) {
    Vec2 at{kWidth / 2.0f, 150};
    session.Hear({.kind = EventKind::PointerDown, .pointer = 7, .x = at.x, .y = at.y});
    Frames();
    for (int i = 0; i < 400 && std::abs(Apart(orbit->yaw, yaw)) > 2; ++i) {
      at.x += Apart(orbit->yaw, yaw) > 0 ? -3.0f : 3.0f;
      session.Hear({.kind = EventKind::PointerMove, .pointer = 7, .x = at.x, .y = at.y});
      Frames();
    }
    session.Hear({.kind = EventKind::PointerUp, .pointer = 7, .x = at.x, .y = at.y});
    Frames();
    ASSERT_LT(std::abs(Apart(orbit->yaw, yaw)), 2.5f) << "the camera turned to " << yaw;
  }

  // Walks (W held, the camera steered by a finger on the sky) through each point in turn, until
  // the feet are within `within` metres of the last. Fails when the player stops getting closer.
  void WalkTo(std::initializer_list<Vec3> route, float within = 0.8f, bool run = false) {
    WalkTo(std::vector<Vec3>(route), within, run);
  }
  void WalkTo(const std::vector<Vec3>& route, float within = 0.8f, bool run = false) {
    for (const Vec3& point : route) {
      ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(point)));
      Vec2 at{kWidth / 2.0f, 150};
      session.Hear({.kind = EventKind::PointerDown, .pointer = 7, .x = at.x, .y = at.y});
      Key("W", true);
      if (run) Key("Left Shift", true);
      float best = 1e9f;
      int stalled = 0;
      for (int i = 0; i < 60 * 120; ++i) {
        const Vec3 to = point - Feet();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        if (flat < within) break;
        if (flat < best - 0.05f) best = flat, stalled = 0;
        if (++stalled > 180) break;  // three seconds without getting closer
        const float error = Apart(orbit->yaw, HeadingTo(point));
        if (std::abs(error) > 1) {
          at.x += std::clamp(-error, -4.0f, 4.0f);
          session.Hear({.kind = EventKind::PointerMove, .pointer = 7, .x = at.x, .y = at.y});
        }
        Frames();
      }
      Key("W", false);
      if (run) Key("Left Shift", false);
      session.Hear({.kind = EventKind::PointerUp, .pointer = 7, .x = at.x, .y = at.y});
      Seconds(0.5f);  // the walk eases off
      const Vec3 to = point - Feet();
      ASSERT_LT(std::sqrt(to.x * to.x + to.z * to.z), within + 0.6f)
          << "the player got stuck at " << Feet().x << ", " << Feet().z << " on the way to " << point.x << ", "
          << point.z;
    }
  }

  // Holds a key until the thing is the game manager's current interaction, then lets go.
  void WalkUntilInFocus(const char* key, const std::function<Korvani::InteractedObject*()>& offer) {
    auto& manager = Korvani::GameManager::Instance();
    Key(key, true);
    for (int i = 0; i < 600 && (!offer() || manager.interactedObject.get() != offer()); ++i) Frames();
    Key(key, false);
    Seconds(0.6f);
    ASSERT_NE(offer(), nullptr);
    ASSERT_EQ(manager.interactedObject.get(), offer())
        << "not in focus where the player stopped, at " << Feet().x << ", " << Feet().z
        << "; in focus: " << (manager.interactedObject ? manager.interactedObject->object().Path() : "nothing");
  }

  bool NoticeSays(const std::string& text) {
    auto& manager = Korvani::GameManager::Instance();
    for (auto* parent : {manager.notifInGameParent.get(), manager.notifMainParent.get(), manager.notifSideParent.get()})
      if (parent)
        for (const engine::Transform* notice : parent->children())
          if (notice->object().activeInHierarchy())
            for (const auto* label : notice->object().GetComponentsInChildren<engine::text::Label>())
              if (label->text == Translation::Instance().GetTranslationText(text)) return true;
    return false;
  }

  character::CharacterMotor* motor = nullptr;
  character::OrbitCamera* orbit = nullptr;
};

}  // namespace journey
