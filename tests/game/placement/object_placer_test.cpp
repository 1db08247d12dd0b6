// The object placer: the ghost on the aim point, its pivot, its turning, and placing.

#include "game/placement/object_placer.h"

#include "engine/base/log.h"
#include "game/placement/pivot_helper.h"
#include "kits/touch/pointer_area.h"
#include "placer_fixture.h"

namespace {

using engine::KeyCode;
using engine::LogCapture;
using engine::LogLevel;
using placertest::BuildItem;
using placertest::ObjectPlacer;
using placertest::Placing;
using placertest::Vec3;

bool Near(Vec3 a, Vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }

// Toggle creates the ghost at once, but only a step moves it to the aim point, so positions are
// checked both before and after Steps.
TEST_F(Placing, AGhostStandingOnItsBaseFollowsTheAimPointAsItIs) {
  Steps();
  placer->Toggle(true);
  EXPECT_TRUE(placer->IsToggle());
  EXPECT_EQ(events, "create ");
  ASSERT_TRUE(placer->ghostObjInstance);
  EXPECT_FALSE(placer->usingFakePivot);
  EXPECT_EQ(Ghost().object().name(), "Ghost");
  EXPECT_TRUE(Near(Ghost().position(), {0, 0, -4}));  // made where the placer stands
  Steps();
  EXPECT_TRUE(Near(Ghost().position(), {0, 0, 0}));  // then put on the ground under the camera
  camera->transform().SetPosition({2, 6, 3});
  Steps();
  EXPECT_TRUE(Near(Ghost().position(), {2, 0, 3}));
  // Nothing on the ground layers within reach: the ghost stays.
  placer->maxPlaceDistance = 5;
  // The camera hangs 6 above the ground and the reach is now 5, so the downward aim falls 1 short.
  // Moving the camera as well makes a ghost that still followed show up at (-3, 0, 1).
  camera->transform().SetPosition({-3, 6, 1});
  Steps();
  EXPECT_TRUE(Near(Ghost().position(), {2, 0, 3}));
  placer->Toggle(false);
  Steps();
  EXPECT_FALSE(placer->ghostObjInstance);
  EXPECT_EQ(events, "create destroy ");
}

TEST_F(Placing, AGhostPivotedAtItsCentreHangsUnderAStandInThatPutsItsBaseOnTheGround) {
  chair.ghostCache = &centredGhost;  // 2 m tall, its origin in the middle
  Steps();
  placer->Toggle(true);
  Steps();
  ASSERT_TRUE(placer->usingFakePivot);
  EXPECT_EQ(Ghost().object().name(), "Temp_Ghost_Pivot_Parent");
  EXPECT_NE(Ghost().object().GetComponent<BuildSystem::PivotHelper>(), nullptr);
  auto* renderer = Ghost().object().GetComponentInChildren<engine::graphics::MeshRenderer>();
  const engine::graphics::Bounds box = renderer->WorldBounds();
  EXPECT_TRUE(Near(box.Center(), {0, 1, 0}));
  EXPECT_NEAR(box.min.y, 0, 1e-3f);
}

TEST_F(Placing, APivotCountsAsAtTheBaseOnlyWellBelowTheCentre) {
  // The standing cube is 1 m tall: its origin lies 0.5 m below the centre, over the third.
  struct Case {
    Vec3 shapeAt;
    bool atBase;
  };
  // With a height of 1 the threshold is about 0.333: an offset of 0.5 passes and 0.3 does not. At
  // -0.5 the origin is above the centre, which fails whatever the distance. The last case is only
  // 0.2 below but 0.4 to the side, about 0.447 in a straight line, and passes, so height alone
  // does not decide.
  for (const Case c :
       {Case{{0, 0.5f, 0}, true}, Case{{0, 0.3f, 0}, false}, Case{{0, -0.5f, 0}, false}, Case{{0.4f, 0.2f, 0}, true}}) {
    SCOPED_TRACE(c.shapeAt.x + c.shapeAt.y);
    engine::graphics::Model model;
    model.shapes.push_back({.position = c.shapeAt, .size = {1, 1, 1}});
    assets.byPath["standing"] = &model;
    placer->Toggle(true);
    EXPECT_EQ(placer->usingFakePivot, !c.atBase);
    // Retires this ghost while its model, which is local to the loop body, still exists; the next
    // case then starts without a ghost.
    placer->Toggle(false);
    Steps();
  }
}

TEST_F(Placing, TheGhostLiesOnASlopeTurnedByItsYawInItsOwnFrame) {
  world.Destroy(*world.Find("Ground"));
  Ground({0, -0.5f, 0}, {0, 0, 30}, 0);  // tilted about z
  placer->objectSnapCurrentRotaion = 90;
  Steps();
  placer->Toggle(true);
  Steps();
  // The tilt takes up to about (-0.5, 0.866, 0). The order of the two turns matters: yawing about
  // the world's up after tilting would swing the ghost's up to (0, 0.866, 0.5), off the slope.
  const Vec3 normal = glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1)) * Vec3(0, 1, 0);
  EXPECT_TRUE(Near(Ghost().up(), normal));
  // Turned right by 90 in its own frame, then tilted: its forward is the tilted world right.
  EXPECT_TRUE(Near(Ghost().forward(), glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1)) * Vec3(1, 0, 0)));
}

TEST_F(Placing, SnapStepsTurnByTheKeysAndTheButtonAndEightMakeThreeSixty) {
  Steps();
  placer->Toggle(true);
  driver.Tap(KeyCode::Mouse1);
  Steps();
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 45);
  // The negative key is assigned only now, and one tap of it takes back the 45 that the positive
  // key added.
  placer->negativeRotateKey = KeyCode::R;
  driver.Tap(KeyCode::R);
  Steps();
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 0);
  // The on-screen button named after the key counts as the key.
  auto& button = world.CreateObject("Turn").AddComponent<touch::TouchButton>();
  button.buttonName = "Mouse1";
  button.rect = {0, 0, 100, 100};
  // Each round lifts the finger again, so it counts as one new press and adds one step of 45.
  for (int i = 0; i < 8; ++i) {
    driver.FingerDown(1, {50, 50});
    Steps();
    driver.FingerUp(1, {50, 50});
    Steps();
  }
  // The stored angle is not wrapped: eight steps from 0 leave 360, while the ghost's own yaw reads
  // as 0.
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 360);
  Steps();
  EXPECT_NEAR(Ghost().eulerAngles().y, 0, 1e-2f);
  // Off, the keys do nothing.
  placer->Toggle(false);
  driver.Tap(KeyCode::Mouse1);
  Steps();
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 360);
}

TEST_F(Placing, ContinuousTurningGoesAtItsSpeedWhileHeld) {
  placer->SetRotaionMode(ObjectPlacer::RotationMode::continuous);
  Steps();
  placer->Toggle(true);
  driver.Hold(KeyCode::Mouse1, 1);
  // The turn builds up over the frames of the hold, about 7 degrees in all, so the tolerance
  // leaves room for a frame more or less.
  EXPECT_NEAR(placer->objectSnapCurrentRotaion, 7, 0.2f);
  placer->negativeRotateKey = KeyCode::R;
  driver.Press(KeyCode::Mouse1);
  driver.Hold(KeyCode::R, 1);  // both held: they cancel
  EXPECT_NEAR(placer->objectSnapCurrentRotaion, 7, 0.2f);
}

TEST_F(Placing, FaceModeTurnsTheGhostToThePlacerAndIgnoresTheKeys) {
  placer->SetRotaionMode(ObjectPlacer::RotationMode::facePlacer);
  camera->transform().SetPosition({4, 6, -4});  // the ghost lands 4 m to the placer's right
  Steps();
  placer->Toggle(true);
  driver.Tap(KeyCode::Mouse1);
  // The ghost is created on the placer itself, where there is no direction to face; it needs a
  // step to land before its yaw can settle.
  Steps(3);
  // The ghost stands at (4, 0, -4) and the placer at (0, 0, -4), so it must look along -x. That
  // yaw is given as 270, not -90.
  EXPECT_NEAR(placer->objectSnapCurrentRotaion, 270, 1e-2f);
  EXPECT_TRUE(Near(Ghost().forward(), {-1, 0, 0}));
  // Two equal positions give no direction, and the result falls back to 0 just as it does for a
  // null argument, though only the latter is checked for an error.
  EXPECT_FLOAT_EQ(ObjectPlacer::GetFaceToRotation(&placer->transform(), &placer->transform()), 0);
  LogCapture log;
  EXPECT_FLOAT_EQ(ObjectPlacer::GetFaceToRotation(nullptr, &placer->transform()), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetFaceToRotaion can't have null parameters"));
}

// The cameras are created so that picking by creation order would go wrong: first a disabled one,
// then one with depth 2, and last the one expected. The choice is made during the first step, not
// when the component is added.
TEST(PlacerStart, WithoutACameraItTakesTheFirstDrawnOneSwitchedOn) {
  engine::World world{{.types = &placertest::Types()}};
  auto& off = world.CreateObject("Aim").AddComponent<engine::graphics::Camera>();
  off.SetEnabled(false);
  auto& later = world.CreateObject("Overlay").AddComponent<engine::graphics::Camera>();
  later.depth = 2;
  auto& main = world.CreateObject("Main").AddComponent<engine::graphics::Camera>();
  auto& placer = world.CreateObject("Placer").AddComponent<ObjectPlacer>();
  world.Step(0.02f);
  EXPECT_EQ(placer.cam.get(), &main);
}

TEST(PlacerStart, FaceModeAndContinuousConflictAndContinuousWins) {
  engine::World world{{.types = &placertest::Types()}};
  auto& placer = world.CreateObject("Placer").AddComponent<ObjectPlacer>();
  // Setting both fields directly bypasses SetRotaionMode, which is how the two modes can be on
  // together; the first step sorts it out by clearing faceMe.
  placer.faceMe = placer.useContinuousRotation = true;
  LogCapture log;
  world.Step(0.02f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing cam, please assign it!"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings conflict, faceMe mode can't be enabled in continuous rotation"));
  EXPECT_FALSE(placer.faceMe);
  EXPECT_TRUE(placer.useContinuousRotation);
}

TEST_F(Placing, PlacingMakesTheLinkedObjectUnderTheSpawnParentAndTheNextGhost) {
  Steps();
  placer->Toggle(true);
  placer->objectSnapCurrentRotaion = 90;
  camera->transform().SetPosition({1, 6, 2});
  Steps();
  // Drops the "create" from Toggle, so that the string below shows only what placing itself
  // raises, in order: the placement, the old ghost's removal, then the new ghost.
  events.clear();
  LogCapture log;
  EXPECT_TRUE(placer->PlaceObject(&chairItem));
  EXPECT_EQ(events, "place destroy create ");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Created: Ghost"));
  ASSERT_EQ(spawnParent->childCount(), 1u);
  engine::Transform& placed = *spawnParent->GetChild(0);
  EXPECT_EQ(placed.object().name(), "Chair");
  EXPECT_TRUE(Near(placed.position(), {1, 0, 2}));
  EXPECT_NEAR(placed.eulerAngles().y, 90, 1e-2f);
  auto* link = placed.object().GetComponentInChildren<Korvani::InventoryItemReflection>();
  ASSERT_NE(link, nullptr);
  // The link carries the item passed to PlaceObject, not the build item that the ghost was made
  // from.
  EXPECT_EQ(link->item.get(), &chairItem);
  Steps();
  EXPECT_TRUE(placer->ghostObjInstance);
  EXPECT_EQ(world.FindComponents<engine::graphics::MeshRenderer>().size(), 1u);  // the old ghost went
  // The place key places too, linked to nothing; placing stays on.
  placer->placeKey = KeyCode::Mouse0;
  driver.Tap(KeyCode::Mouse0);
  Steps();
  ASSERT_EQ(spawnParent->childCount(), 2u);
  link = spawnParent->GetChild(1)->object().GetComponentInChildren<Korvani::InventoryItemReflection>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->item.get(), nullptr);
  EXPECT_TRUE(placer->IsToggle());
}

TEST_F(Placing, AStandInPivotIsTakenApartOnPlacing) {
  chair.ghostCache = &centredGhost;
  Steps();
  placer->Toggle(true);
  Steps();
  EXPECT_TRUE(placer->PlaceObject(&chairItem));
  ASSERT_EQ(spawnParent->childCount(), 1u);
  EXPECT_TRUE(Near(spawnParent->GetChild(0)->position(), {0, 1, 0}));  // where the centred ghost stood
  for (int i = 0; i < 10; ++i) Steps();
  // The old stand-in and its ghost are gone; the new ghost has its own.
  EXPECT_EQ(world.FindComponents<BuildSystem::PivotHelper>().size(), 1u);
  EXPECT_EQ(world.FindComponents<engine::graphics::MeshRenderer>().size(), 1u);
}

TEST_F(Placing, NothingToPlaceOrNoGhostPlacesNothing) {
  Steps();
  LogCapture log;
  EXPECT_FALSE(placer->PlaceObject(&chairItem));  // an item, but placing is off: no ghost
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to spawn object, ghost reference is null!"));
  // Clearing the log separates the two refusals: a missing ghost is reported, while having no
  // object to place returns false silently.
  log.Clear();
  placer->objectToPlace = nullptr;
  EXPECT_FALSE(placer->PlaceObject(&chairItem));
  EXPECT_TRUE(log.Lines().empty());
  placer->Toggle(true);  // placing on, still nothing to make a ghost of
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No item to instantiate! Aborting ghost creation."));
  // Failing to make a ghost does not switch placing off again.
  EXPECT_TRUE(placer->IsToggle());
  EXPECT_EQ(spawnParent->childCount(), 0u);
  // An item handed over without a world template makes nothing of the ghost.
  chair.Prefab = nullptr;
  placer->objectToPlace = &chair;
  // Placing is already on here, yet a repeated Toggle(true) still tries to make a ghost. It
  // succeeds because the ghost comes from ghostCache; the missing Prefab matters only on placing.
  placer->Toggle(true);
  EXPECT_FALSE(placer->PlaceObject(&chairItem));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "item: chair has null Prefab!"));
  EXPECT_EQ(spawnParent->childCount(), 0u);
  // The refused placement leaves the current ghost standing, so placing can go on with it.
  EXPECT_TRUE(placer->ghostObjInstance);
}

TEST_F(Placing, AGhostWithoutTemplateOrRendererLeavesNothingBehind) {
  Steps();
  // Taken before any attempt, so that a half-made ghost left in the world would show up in the
  // final count.
  const std::size_t before = world.ObjectCount();
  LogCapture log;
  chair.ghostCache = nullptr;
  placer->Toggle(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "item: chair has no cached ghost! Aborting ghost creation."));
  chair.ghostCache = &bareGhost;
  placer->Toggle(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No mesh renderer found!"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No renderers found!"));
  EXPECT_FALSE(placer->ghostObjInstance);
  // Neither attempt raises an event: a ghost that fails its renderer check is neither announced as
  // created nor as destroyed.
  EXPECT_EQ(events, "");
  Steps();
  EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(Placing, SettersCheckTheirItemsAndModesOutsideTheEnumerationsAreIgnored) {
  BuildItem broken;  // no picture
  LogCapture log;
  placer->SetObjectToPlace(&broken);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid item!"));
  placer->SetObjectToPlaceAndCreateGhost(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "invalid Item!"));
  // Both setters reject bad input before storing anything, so the earlier item is kept.
  EXPECT_EQ(placer->objectToPlace.get(), &chair);
  // Five matches no place mode, so the flag keeps its value; the valid mode that follows shows the
  // setter does change it.
  placer->SetPlaceMode(static_cast<ObjectPlacer::PlaceMode>(5));
  EXPECT_TRUE(placer->placeInScreenCenter);
  placer->SetPlaceMode(ObjectPlacer::PlaceMode::mousePos);
  EXPECT_FALSE(placer->placeInScreenCenter);
  placer->SetRotaionMode(static_cast<ObjectPlacer::RotationMode>(9));
  EXPECT_FALSE(placer->faceMe || placer->useContinuousRotation);
  // A valid item makes a ghost at once, with placing off; it stays where it was made.
  engine::ui::Sprite picture;
  // The setter accepts only an item that passes isValid, which requires a picture.
  chair.UiPicture = &picture;
  placer->SetObjectToPlaceAndCreateGhost(&chair);
  ASSERT_TRUE(placer->ghostObjInstance);
  Steps(2);
  EXPECT_TRUE(Near(Ghost().position(), {0, 0, -4}));
  EXPECT_FALSE(placer->IsToggle());
}

TEST_F(Placing, TheToggleKeyWorksOnlyWhileActive) {
  Steps();
  driver.Tap(KeyCode::E);
  Steps();
  EXPECT_TRUE(placer->IsToggle());
  // Disabling also ends placing, and the key is then ignored. A direct call to Toggle still works
  // while disabled, as the last lines show.
  placer->Enable(false);
  EXPECT_FALSE(placer->IsToggle());
  driver.Tap(KeyCode::E);
  Steps();
  EXPECT_FALSE(placer->IsToggle());
  placer->Toggle(true);
  EXPECT_TRUE(placer->IsToggle());
}

TEST_F(Placing, ThroughThePointerTheGhostLandsUnderIt) {
  placer->placeInScreenCenter = false;
  touch::Controls::Of(world).screenSize = {800, 600};
  Steps();
  placer->Toggle(true);
  driver.MoveMouse({400, 300});
  Steps();
  EXPECT_TRUE(Near(Ghost().position(), {0, 0, 0}));
  // Mouse moves are relative: from the middle at (400, 300) this reaches y = 0. Half of the 60
  // degree view is 30, and from a height of 6 that lands 6 * tan(30°), about 3.46, ahead.
  driver.MoveMouse({0, -300});  // the top edge: 30 degrees ahead of straight down at 60 of view
  Steps();
  EXPECT_TRUE(Near(Ghost().position(), {0, 0, 6 * std::tan(glm::radians(30.0f))}));
}

}  // namespace
