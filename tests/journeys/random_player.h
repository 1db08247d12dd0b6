#pragma once
// An impatient player, at random from a seed: walks and turns, taps whatever button the screen
// shows (the HUD's, a panel's, a shop's), holds and taps the interact key at whatever is in
// reach, heads for the town's interactables along the walkers' mesh, buys, takes and quits jobs
// as those buttons allow, picks up and drops, gets in, drives and gets out, and now and then
// closes the game and starts it again from its save. Any of that may break into any other: a
// panel opened while walking, while driving or in the middle of a hold.
//
// Checked as it plays: every frame, gold plus diamonds equal the start plus all income less all
// expense (Currency's totals); every so often, and at the end, a short run of the ways out a
// player would find on screen (close buttons, the driving panel's exit) brings it back to
// walking with the HUD at hand. The fixture fails on any logged error.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driving.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/economy/currency.h"

namespace journey {

class RandomPlayer : public DrivingJourney {
 protected:
  void SetUp() override {
    world.SetSceneLoader(content::SceneLoaderFor(KORVANI_CONTENT_DIR));
    DrivingJourney::SetUp();
    ServeShots();
  }
  // The HUD's photo button needs something that draws, as the window's frame loop does.
  void ServeShots() {
    ASSERT_TRUE(Renderer()) << "no off-screen drawing";
    Renderer()->ServeShots(world);
  }
  engine::render::Renderer* Renderer() const {
    return pictures.renderer ? pictures.renderer.get() : drawing.renderer.get();
  }

  // Plays from a seed for `seconds` of game time; `restarts` caps the closes and opens.
  void Play(unsigned seed, double seconds, int restarts = 4) {
    rng_.seed(seed);
    restartsLeft_ = restarts;
    ASSERT_NO_FATAL_FAILURE(NoteStart());
    const double until = played_ + seconds;
    int sinceCheck = 0;
    while (played_ < until && !HasFatalFailure()) {
      ASSERT_NO_FATAL_FAILURE(Act());
      ++actions;
      if (afterAction) afterAction(played_);
      if (++sinceCheck >= 40) {
        sinceCheck = 0;
        ASSERT_NO_FATAL_FAILURE(ExpectWayBack());
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWayBack());
  }

  // A new game, for the next seed in the same test.
  void NewGame() {
    ASSERT_NO_FATAL_FAILURE(Restart(true));
    actions = 0;
    tapped.clear();
    moneyFault_ = false;
  }

  virtual void EachFrame() {}
  std::function<void(double played)> afterAction;  // game seconds played so far, over restarts
  int actions = 0;
  std::set<std::string> tapped;  // every button tapped, for a person reading the log

 private:
  // One frame, and the money checked after it.
  void Step(int n = 1) {
    for (int i = 0; i < n && !HasFatalFailure(); ++i) {
      Frames();
      EachFrame();
      played_ += frame;
      // "Start again" loads the scene anew: a new player, a new wallet with a new game's money.
      if (!player_ || !cameraOf_) motor = nullptr, orbit = nullptr;
      CheckMoney();
    }
  }
  void Wait(float seconds) { Step(std::max(1, static_cast<int>(std::lround(seconds / frame)))); }

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(float p) { return Uniform(0, 1) < p; }

  // gold + diamonds - income + expense stays what it was at the start: every change of the
  // wallet is an income or an expense. Rounding: the totals are sums of many doubles.
  double Balance() const {
    const auto& c = Korvani::Currency::Instance();
    return c.m_GoldValue + c.m_DiamodValue - c.totalIncome + c.totalExpense;
  }
  double Scale() const {
    const auto& c = Korvani::Currency::Instance();
    return std::abs(c.m_GoldValue) + std::abs(c.m_DiamodValue) + c.totalIncome + c.totalExpense;
  }
  void NoteStart() {
    ASSERT_TRUE(Korvani::Currency::HasReference());
    start_ = Balance();
    noted_ = true;
  }
  void CheckMoney() {
    if (!noted_ || !Korvani::Currency::HasReference() || moneyFault_) return;
    const double off = Balance() - start_;
    if (std::abs(off) > 1e-9 * Scale() + 1e-6) {
      moneyFault_ = true;  // once: every later frame would say the same
      const auto& c = Korvani::Currency::Instance();
      ADD_FAILURE() << "the wallet is " << off << " off its income and expense after " << doing_ << ": gold "
                    << c.m_GoldValue << ", diamonds " << c.m_DiamodValue << ", income " << c.totalIncome << ", expense "
                    << c.totalExpense << ", start " << start_;
    }
  }

  engine::ui::UiSystem& Ui() { return *world.GetService<engine::ui::UiSystem>(); }
  static float Alpha(const engine::SceneObject& object) {
    float a = 1;
    for (const engine::SceneObject* o = &object; o; o = o->parent())
      if (auto* g = o->GetComponent<engine::ui::CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
  }
  // Where a finger would press it, when the screen shows it there and nothing covers it.
  std::optional<Vec2> FingerFor(engine::ui::Selectable& widget) {
    if (!widget.IsInteractable()) return std::nullopt;
    auto* element = widget.object().GetComponent<engine::ui::Element>();
    auto* canvas = widget.object().GetComponentInParent<engine::ui::Canvas>();
    if (!element || !canvas || canvas->mode != engine::ui::CanvasMode::Screen) return std::nullopt;
    const engine::graphics::UiRect& r = element->rect();
    if (r.width < 4 || r.height < 4 || Alpha(widget.object()) < 0.1f) return std::nullopt;
    const Vec2 at{(r.x + r.width / 2) * canvas->scale(), (r.y + r.height / 2) * canvas->scale()};
    if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) return std::nullopt;
    engine::ui::Element* hit = Ui().Hit(at);
    for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
      if (o == &widget.object()) return at;
    return std::nullopt;
  }
  struct Target {
    engine::ui::Selectable* widget;
    Vec2 at;
  };
  std::vector<Target> OnScreen() {
    std::vector<Target> found;
    for (auto* widget : world.FindComponents<engine::ui::Selectable>())
      if (auto at = FingerFor(*widget)) found.push_back({widget, *at});
    return found;
  }
  void Finger(Vec2 at) {
    session.Hear({.kind = EventKind::PointerDown, .pointer = 3, .x = at.x, .y = at.y});
    Step();
    session.Hear({.kind = EventKind::PointerUp, .pointer = 3, .x = at.x, .y = at.y});
    Step(2);
  }
  void TapTarget(const Target& t) {
    const std::string path = t.widget->object().Path();
    doing_ = "tapping " + path;
    tapped.insert(path);
    Finger(t.at);
  }
  void TapAnyButton() {
    std::vector<Target> shown = OnScreen();
    if (!shown.empty()) TapTarget(shown[Pick(static_cast<int>(shown.size()))]);
  }

  // A finger across the sky, by that many pixels.
  void DragCamera(float by) {
    Vec2 at{kWidth / 2.0f, 150};
    session.Hear({.kind = EventKind::PointerDown, .pointer = 7, .x = at.x, .y = at.y});
    for (int i = 0; i < 20; ++i) {
      at.x += by / 20;
      session.Hear({.kind = EventKind::PointerMove, .pointer = 7, .x = at.x, .y = at.y});
      Step();
    }
    session.Hear({.kind = EventKind::PointerUp, .pointer = 7, .x = at.x, .y = at.y});
    Step();
  }

  bool Driving() const { return Korvani::GameManager::Instance().isDriving; }
  void FindThePlayer() {
    motor = world.FindComponent<character::CharacterMotor>();
    orbit = world.FindComponent<character::OrbitCamera>();
    player_ = motor && orbit ? &motor->object() : nullptr;
    cameraOf_ = orbit ? &orbit->object() : nullptr;
  }
  void LetGoOfKeys() {
    for (const char* key : {"W", "A", "S", "D", "Left Shift", "Space", "E"}) Key(key, false);
  }

  // Something else in the middle of what it is doing: now and then a button, whatever shows.
  void MaybeInterrupt(int frameOfAction, int at) {
    if (frameOfAction == at) {
      const std::string was = doing_;
      TapAnyButton();
      doing_ = was + ", interrupted by " + doing_;
    }
  }

  void Stroll() {
    const float seconds = Uniform(0.3f, 3);
    const int frames = static_cast<int>(seconds / frame), interrupt = Chance(0.3f) ? Pick(frames) : -1;
    const char* keys[] = {"W", "W", "W", "A", "S", "D"};
    const char* key = keys[Pick(6)];
    const bool run = Chance(0.3f), turn = Chance(0.5f);
    doing_ = fmt::format("walking {} for {:.1f} s{}", key, seconds, run ? ", running" : "");
    Key(key, true);
    if (run) Key("Left Shift", true);
    Vec2 at{Uniform(300, 800), 150};
    if (turn) session.Hear({.kind = EventKind::PointerDown, .pointer = 7, .x = at.x, .y = at.y});
    const float sweep = Uniform(-6, 6);
    for (int f = 0; f < frames && !HasFatalFailure(); ++f) {
      if (turn) {
        at.x = std::clamp(at.x + sweep, 5.0f, kWidth - 5.0f);
        session.Hear({.kind = EventKind::PointerMove, .pointer = 7, .x = at.x, .y = at.y});
      }
      MaybeInterrupt(f, interrupt);
      Step();
    }
    if (turn) session.Hear({.kind = EventKind::PointerUp, .pointer = 7, .x = at.x, .y = at.y});
    Key(key, false);
    if (run) Key("Left Shift", false);
    Step(2);
  }

  // Along the walkers' mesh to something it can tap or hold, steering with a finger on the sky,
  // then a tap or a hold of the interact key, or nothing.
  void HeadFor() {
    std::vector<Korvani::InteractedObject*> offers;
    for (auto* offer : world.FindComponents<Korvani::InteractedObject>()) offers.push_back(offer);
    if (offers.empty() || Driving() || !motor) return Stroll();
    engine::Ref<engine::SceneObject> goal = &offers[Pick(static_cast<int>(offers.size()))]->object();
    const Vec3 there = goal->transform().position();
    doing_ = "heading for " + goal->Path();
    std::vector<Vec3> path = engine::Navigation::Of(world).CalculatePath(Feet(), there);
    if (path.empty()) path = {there};
    const int interrupt = Chance(0.2f) ? Pick(600) : -1;
    Vec2 at{kWidth / 2.0f, 150};
    session.Hear({.kind = EventKind::PointerDown, .pointer = 7, .x = at.x, .y = at.y});
    Key("W", true);
    const bool run = Chance(0.5f);
    if (run) Key("Left Shift", true);
    std::size_t next = 0;
    int stalled = 0, f = 0;
    float best = 1e9f;
    for (; f < static_cast<int>(40 / frame) && next < path.size() && !HasFatalFailure(); ++f) {
      if (!motor || !goal || Driving()) break;
      const Vec3 to = path[next] - Feet();
      const float flat = std::sqrt(to.x * to.x + to.z * to.z);
      const bool last = next + 1 == path.size();
      if (flat < (last ? 1.2f : 0.6f)) {
        ++next, best = 1e9f, stalled = 0;
        continue;
      }
      if (flat < best - 0.05f) best = flat, stalled = 0;
      if (++stalled > static_cast<int>(2 / frame)) break;  // stuck on something; a player gives up
      const float error = Apart(orbit->yaw, HeadingTo(path[next]));
      if (std::abs(error) > 1) {
        at.x = std::clamp(at.x + std::clamp(-error, -6.0f, 6.0f), 5.0f, kWidth - 5.0f);
        session.Hear({.kind = EventKind::PointerMove, .pointer = 7, .x = at.x, .y = at.y});
      }
      MaybeInterrupt(f, interrupt);
      Step();
    }
    Key("W", false);
    if (run) Key("Left Shift", false);
    session.Hear({.kind = EventKind::PointerUp, .pointer = 7, .x = at.x, .y = at.y});
    Step(10);
    if (Chance(0.45f)) TapKey("E");
    else if (Chance(0.5f)) HoldInteract();
  }

  void TapKey(const char* key) {
    doing_ = std::string("tapping ") + key;
    Key(key, true);
    Step();
    Key(key, false);
    Step(3);
  }
  void HoldInteract() {
    const float seconds = Uniform(0.2f, 4);
    const int frames = static_cast<int>(seconds / frame), interrupt = Chance(0.3f) ? Pick(frames) : -1;
    doing_ = fmt::format("holding E for {:.1f} s", seconds);
    Key("E", true);
    for (int f = 0; f < frames && !HasFatalFailure(); ++f) {
      MaybeInterrupt(f, interrupt);
      Step();
    }
    Key("E", false);
    Step(3);
  }

  // The keys and pedals at random, for a while: gas, brake, steering, and a panel now and then.
  void Drive() {
    const float seconds = Uniform(1, 8);
    const int frames = static_cast<int>(seconds / frame), interrupt = Chance(0.3f) ? Pick(frames) : -1;
    doing_ = fmt::format("driving for {:.1f} s", seconds);
    for (int f = 0; f < frames && !HasFatalFailure() && Driving(); ++f) {
      if (f % 20 == 0) {
        Press("W", Chance(0.6f));
        Press("S", Chance(0.15f));
        const float steer = Uniform(0, 1);
        Press("A", steer < 0.25f);
        Press("D", steer > 0.75f);
        Press("Space", Chance(0.05f));
      }
      MaybeInterrupt(f, interrupt);
      Step();
    }
    LetGo();
    Step(2);
  }

  // The game closed as the window's close does and started again on its data folder; with
  // fresh, on an empty one, as a new game.
  void Restart(bool fresh = false) {
    doing_ = "closing and opening the game";
    LetGoOfKeys();
    LetGo();
    ASSERT_NO_FATAL_FAILURE(CloseAndOpen(fresh));
    ASSERT_NO_FATAL_FAILURE(ServeShots());
    Step();
    FindThePlayer();
    Wait(1);
  }

  void Act() {
    // A new scene (a restart, or "start again" in the settings) has a new player.
    if (!player_ || !cameraOf_) FindThePlayer();
    const bool driving = Driving();
    const float roll = Uniform(0, 100);
    if (driving && roll < 35) return Drive();
    if (roll < 20) return Stroll();
    if (roll < 35) return HeadFor();
    if (roll < 62) {
      doing_ = "tapping a button";
      return TapAnyButton();
    }
    if (roll < 70) return TapKey("E");
    if (roll < 76) return HoldInteract();
    if (roll < 86) {
      const char* keys[] = {"1", "2", "3", "4", "5", "Q", "F", "Return", "R", "Space", "Escape"};
      return TapKey(keys[Pick(11)]);
    }
    if (roll < 92) {
      doing_ = "turning the camera";
      return DragCamera(Uniform(-400, 400));
    }
    if (roll < 99.3f || restartsLeft_ <= 0) {
      doing_ = "waiting";
      return Wait(Uniform(0.5f, 4));
    }
    --restartsLeft_;
    ASSERT_NO_FATAL_FAILURE(Restart());
  }

  // Walking, with the HUD at hand: not driving, the joystick's panel and the settings button
  // under a finger, and W moves the feet in one of four directions the camera is turned to.
  bool Walking() {
    auto& manager = Korvani::GameManager::Instance();
    if (manager.isDriving || !manager.panelMobileControl || !manager.panelMobileControl->activeInHierarchy())
      return false;
    auto* settings = manager.btnSettings ? manager.btnSettings->GetComponent<engine::ui::Selectable>() : nullptr;
    if (!settings || !FingerFor(*settings)) return false;
    FindThePlayer();
    if (!motor || !orbit) return false;
    for (int turn = 0; turn < 4; ++turn) {
      const Vec3 from = Feet();
      Key("W", true);
      Wait(0.6f);
      Key("W", false);
      Wait(0.3f);
      if (!motor) return false;
      const Vec3 moved = Feet() - from;
      if (std::sqrt(moved.x * moved.x + moved.z * moved.z) > 0.3f) return true;
      DragCamera(250);  // another way: a wall may stand in front
    }
    return false;
  }

 protected:
  // The ways out a player finds: the driving panel's exit, a close or back button, a "no", or
  // the empty screen around an open list.
  static bool IsWayOut(const std::string& name) {
    for (const char* word : {"Close", "Exit", "Back", "Cancel", "No", "Done", "OK"})
      if (name == word) return true;
    return name.ends_with("Blocker");
  }
  void ExpectWayBack() {
    const std::string was = doing_;
    LetGoOfKeys();
    LetGo();
    Step(2);
    std::string tried;
    for (int round = 0; round < 12 && !HasFatalFailure(); ++round) {
      if (Walking()) return;
      std::vector<Target> ways;
      for (const Target& t : OnScreen())
        if (IsWayOut(t.widget->object().name())) ways.push_back(t);
      if (!ways.empty()) {
        tried += ways.front().widget->object().Path() + "; ";
        TapTarget(ways.front());
      }
      Wait(1);
    }
    std::string shown;
    for (const Target& t : OnScreen()) shown += t.widget->object().Path() + "; ";
    ADD_FAILURE() << "no way back to walking after " << was << "; tried: " << tried << "on screen: " << shown;
  }

  Drawing drawing{true};
  engine::Ref<engine::SceneObject> player_, cameraOf_;  // false once the scene they were in is gone
  std::mt19937 rng_;
  double start_ = 0;
  double played_ = 0;  // game seconds, over restarts
  int restartsLeft_ = 0;
  bool noted_ = false;  // the wallet is checked once play has noted its start
  bool moneyFault_ = false;
  std::string doing_ = "the start";
};

}  // namespace journey
