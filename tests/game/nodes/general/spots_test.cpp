// The hotspot spots: set-active and look spots, tooltips, and the focus rule they share.

#include <gtest/gtest.h>

#include <limits>

#include "../../core/hub_fixture.h"
#include "engine/graphics/components.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/ui_system.h"
#include "game/inventory/inventory_item.h"
#include "game/nodes/general/spot_set_active.h"
#include "game/nodes/general/spot_tooltip.h"
#include "kits/character/head_look.h"
#include "kits/character/interaction.h"
#include "kits/scripting/hotspot.h"

namespace {

using engine::Vec3;

// Compares axis by axis within 1e-4, so a failure tells which axis is off, and the label tells
// which check it was.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The child's scale is one on every axis, so the result is the factor itself. For a parent scale
// of 3 the inverse is 0.3333, or 33.33 hundredths, which rounds to 33 and gives 0.33.
TEST(ParentScaleCompensation, RoundsTheInverseToHundredthsPerAxisAndLeavesAnAxisWithoutAFiniteFactorAlone) {
  const struct {
    Vec3 parent, expected;
  } cases[] = {
      {{2, 3, 8}, {0.5f, 0.33f, 0.12f}},  // 12.5 goes to the even 12
      {{0.5f, 1, 1}, {2, 1, 1}},
      {{200, 1, 300}, {0, 1, 0}},  // 0.5 goes to the even 0: the axis collapses
      {{0, 2, 0}, {1, 0.5f, 1}},   // no factor of a zero scale: that axis keeps its scale
      // Nor of one so small that its inverse leaves the floats, or of one that is no number.
      {{1e-38f, std::numeric_limits<float>::quiet_NaN(), -0.0f}, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    const Vec3 got = ParentScaleCompensation(Vec3(1), c.parent);
    ExpectNear(got, c.expected, "compensated");
    EXPECT_FALSE(std::isnan(got.x) || std::isnan(got.y) || std::isnan(got.z));
  }
}

// An interaction that lasts three frames.
class Wait : public scripting::Instruction {
  KORVANI_TYPE(Wait, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args) override {
    // Each pass gives control back until the next frame, so the interaction is still running one
    // frame after it starts and is over a few frames later.
    for (int i = 0; i < 3; ++i) co_await engine::wait::NextFrame{};
  }
};

// A world with a turned camera and a player who carries the focus component and starts far from
// every hotspot. Tests build hotspots with MakeHotspot, move the player with Near and Away, and
// then step frames, since the spots react to a move when the world next runs. The pointers kept
// here are to objects the world owns.
class Spots : public hubtest::Hub {
 protected:
  void SetUp() override {
    Hub::SetUp();
    auto& cam = world.CreateObject("Camera");
    cam.AddComponent<engine::graphics::Camera>();
    // The camera is turned away from the default rotation, so a label or sign that was never
    // turned to match it fails the comparison.
    cam.transform().SetPositionAndRotation({0, 3, -10}, engine::QuatFromEuler({10, 20, 0}));
    camera = &cam;
    player = &world.CreateObject("Player");
    focus = &player->AddComponent<character::InteractionFocus>();
    // A full circle, so the way the player faces does not decide what gets the focus.
    focus->viewAngle = 360;
    Away();
  }
  // A hotspot at a point, targeting the player; its spots hear their hooks once it is enabled.
  scripting::Hotspot& MakeHotspot(const char* name, Vec3 at, std::unique_ptr<scripting::Spot> spot,
                                  std::unique_ptr<scripting::Spot> second = nullptr) {
    auto& o = world.CreateObject(name);
    // Kept inactive while it is put together, so that the target, the radius and the spots are all
    // in place when activation runs the hooks.
    o.SetActive(false);
    o.transform().SetPosition(at);
    auto& h = o.AddComponent<scripting::Hotspot>();
    h.target = scripting::ObjectField::Pick(player);
    h.radius = 3;
    // The hotspot owns its spots from here on. A test that wants to look at one takes a raw
    // pointer before handing it over, and that pointer is good only while the hotspot lives.
    h.spots.push_back(std::move(spot));
    if (second) h.spots.push_back(std::move(second));
    o.SetActive(true);
    return h;
  }
  // One unit short of the point, well inside the radius of 3 that MakeHotspot sets.
  void Near(Vec3 at) { player->transform().SetPosition(at + Vec3(0, 0, -1)); }
  void Away() { player->transform().SetPosition({0, 0, -100}); }

  engine::SceneObject* camera = nullptr;
  engine::SceneObject* player = nullptr;
  character::InteractionFocus* focus = nullptr;
};

TEST_F(Spots, AHotspotWithoutATargetFindsTheTaggedPlayerAsItIsNowWhenFirstAsked) {
  // Makes a hotspot with no target set, so that it has to look for the player itself.
  const auto untargeted = [&](const char* name) -> scripting::Hotspot& {
    return world.CreateObject(name).AddComponent<scripting::Hotspot>();
  };
  auto& first = world.CreateObject("Walker");
  first.SetTag(scripting::kPlayerTag);
  scripting::Hotspot& early = untargeted("Early");
  // This first question settles the answer: the hotspot keeps the object found here even after the
  // tag has moved on.
  EXPECT_EQ(early.Target(), &first);
  // The tag moves to another: a hotspot asking now finds that one; the first keeps its own.
  auto& second = world.CreateObject("Rider");
  second.SetTag(scripting::kPlayerTag);
  first.SetTag("Untagged");
  EXPECT_EQ(untargeted("Later").Target(), &second);
  EXPECT_EQ(early.Target(), &first);
  // Gone, and a new one under another object.
  world.Destroy(second);
  Frames(1);
  // Parented to the camera, so the search has to look below the top-level objects.
  auto& third = world.CreateObject("Driver", &camera->transform());
  third.SetTag(scripting::kPlayerTag);
  EXPECT_EQ(untargeted("Last").Target(), &third);
}

TEST_F(Spots, SetActiveObjectFollowsTheRadiusAndCompensatesItsParentOnce) {
  auto& parent = world.CreateObject("Shelf");
  parent.transform().SetLocalScale({2, 3, 8});
  auto& sign = world.CreateObject("Sign", &parent.transform());
  auto spot = std::make_unique<SpotSetActiveObject>();
  spot->m_GameObject = scripting::ObjectField::Pick(&sign);
  MakeHotspot("Stall", {5, 0, 5}, std::move(spot));
  Frames(1);
  EXPECT_FALSE(sign.activeSelf());  // active at first, off while nobody is near
  // The scale is adjusted on the first frame, although the player is away and the sign is hidden.
  ExpectNear(sign.transform().localScale(), {0.5f, 0.33f, 0.12f}, "first found");
  Near({5, 0, 5});
  Frames(2);
  EXPECT_TRUE(sign.activeSelf());
  // Applying the factors again on showing would give 0.25, 0.1089 and 0.0144.
  ExpectNear(sign.transform().localScale(), {0.5f, 0.33f, 0.12f}, "only once");
  Away();
  Frames(1);
  EXPECT_FALSE(sign.activeSelf());
}

TEST_F(Spots, SetActiveObjectPlacesOnlyWhenAskedAndKeepsScaleWithoutAdjusting) {
  auto& parent = world.CreateObject("Shelf");
  parent.transform().SetLocalScale(Vec3(2));
  auto& still = world.CreateObject("Still", &parent.transform());
  auto& follows = world.CreateObject("Follows", &parent.transform());
  still.transform().SetPosition({1, 1, 1});
  auto a = std::make_unique<SpotSetActiveObject>();
  a->m_GameObject = scripting::ObjectField::Pick(&still);
  // Under a parent scaled by 2 the factor would be 0.5, so a scale still at one shows that the
  // adjustment was left out.
  a->m_AdjustSize = false;
  auto b = std::make_unique<SpotSetActiveObject>();
  b->m_GameObject = scripting::ObjectField::Pick(&follows);
  // This setting is what makes the spot place and turn its object. The other spot leaves it at its
  // default, and its object stays where it was put.
  b->m_LookAtCamera = true;
  b->m_Offset = {0, 1, 0};
  b->m_Space = engine::Space::World;
  MakeHotspot("Stall", {5, 0, 5}, std::move(a), std::move(b));
  Near({5, 0, 5});
  Frames(1);
  ExpectNear(still.transform().position(), {1, 1, 1}, "not moved");
  ExpectNear(still.transform().localScale(), Vec3(1), "not adjusted");
  // The hotspot's point (5, 0, 5) plus the offset (0, 1, 0) taken along the world's axes; the
  // shelf's scale of 2 does not stretch it.
  ExpectNear(follows.transform().position(), {5, 1, 5}, "at the point");
  EXPECT_NEAR(glm::dot(follows.transform().rotation(), camera->transform().rotation()), 1, 1e-5f);
  // Turning the camera while the sign is showing checks that the rotation is followed from frame
  // to frame and not just taken once.
  camera->transform().SetRotation(engine::QuatFromEuler({0, 90, 0}));
  Frames(1);
  // A quaternion and its negative are the same rotation, so equal rotations give a dot product of
  // 1 or -1; hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(follows.transform().rotation(), camera->transform().rotation())), 1, 1e-5f);
}

TEST_F(Spots, SetActiveComponentSwitchesItsKindAndAlwaysCompensates) {
  auto& parent = world.CreateObject("Shelf");
  parent.transform().SetLocalScale({0.5f, 1, 1});
  auto& lamp = world.CreateObject("Lamp", &parent.transform());
  auto& light = lamp.AddComponent<engine::graphics::Light>();
  auto& bare = world.CreateObject("Bare", &parent.transform());
  auto a = std::make_unique<SpotSetActiveComponent>();
  a->m_GameObject = scripting::ObjectField::Pick(&lamp);
  a->m_Type.type = &engine::graphics::Light::StaticType();
  auto b = std::make_unique<SpotSetActiveComponent>();
  b->m_GameObject = scripting::ObjectField::Pick(&bare);
  // The object has no light, so there is nothing to switch, yet its scale is still compensated: a
  // parent scale of 0.5 gives a factor of 2.
  b->m_Type.type = &engine::graphics::Light::StaticType();
  auto& hotspot = MakeHotspot("Stall", {5, 0, 5}, std::move(a), std::move(b));
  Frames(1);
  EXPECT_FALSE(light.enabled());
  ExpectNear(bare.transform().localScale(), {2, 1, 1}, "compensated without the component");
  Near({5, 0, 5});
  Frames(1);
  EXPECT_TRUE(light.enabled());
  EXPECT_TRUE(lamp.activeSelf());
  hotspot.SetEnabled(false);  // the disable hook switches it off once
  // Checked without stepping a frame: the light has to go off within the call that disables the
  // hotspot.
  EXPECT_FALSE(light.enabled());
}

TEST_F(Spots, FocusSpotsFollowTheCharactersFocusAndTheTooltipHidesWhileAnInteractionRuns) {
  auto& a = world.CreateObject("A Sign");
  auto& b = world.CreateObject("B Sign");
  auto sa = std::make_unique<SpotSetActiveObjectFocus>();
  sa->m_GameObject = scripting::ObjectField::Pick(&a);
  auto sb = std::make_unique<SpotSetActiveObjectFocus>();
  sb->m_GameObject = scripting::ObjectField::Pick(&b);
  auto& ha = MakeHotspot("A", {0, 0, 0}, std::move(sa), std::make_unique<SpotTooltipTextMeshUIFocus>());
  auto& hb = MakeHotspot("B", {2, 0, 0}, std::move(sb));
  // MakeHotspot adds no tracker, so its presence shows that the focus spots brought it with them.
  ASSERT_TRUE(ha.object().GetComponent<character::InteractionTracker>());  // made focusable
  // The second spot handed to MakeHotspot, hence index 1. The label it points to is made later,
  // when frames run.
  auto* tooltip = static_cast<SpotTooltipTextMeshUIFocus*>(ha.spots[1].get());
  // The distance to A is about 0.71 and to B about 1.58, both under 3, so only the focus can tell
  // the two signs apart.
  player->transform().SetPosition({0.5f, 0, -0.5f});  // both radii hold the player; A is nearer
  Frames(2);
  ASSERT_EQ(focus->Target(), ha.object().GetComponent<character::InteractionTracker>());
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(tooltip->m_Tooltip->activeSelf());
  // While an interaction with A runs, its label hides but its sign stays.
  auto& tracker = *ha.object().GetComponent<character::InteractionTracker>();
  // Without an instruction that spans frames, the interaction could be over before the test looks
  // at it.
  tracker.onInteract.instructions.push_back(std::make_unique<Wait>());
  focus->Interact();
  Frames(1);
  EXPECT_TRUE(tracker.IsInteracting());
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(tooltip->m_Tooltip->activeSelf());
  // Four more frames outlast what is left of the three-frame wait, and the label comes back
  // without the player having moved.
  Frames(4);
  EXPECT_FALSE(tracker.IsInteracting());
  EXPECT_TRUE(tooltip->m_Tooltip->activeSelf());
  // Moving nearer to B moves the focus.
  player->transform().SetPosition({2, 0, -0.5f});
  // The player is now 0.5 from B and about 2.06 from A. That is still inside A's radius, so A's
  // sign goes off because the focus left it, not because of the distance.
  Frames(2);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  (void)hb;
}

TEST_F(Spots, AFocusSpotWhoseTargetHasNoCharacterNeverShows) {
  player->GetComponent<character::InteractionFocus>()->SetEnabled(false);
  // The fixture's focus pointer must not be used after this.
  world.Destroy(*focus);
  auto& sign = world.CreateObject("Sign");
  auto s = std::make_unique<SpotSetActiveObjectFocus>();
  s->m_GameObject = scripting::ObjectField::Pick(&sign);
  MakeHotspot("A", {0, 0, 0}, std::move(s));
  Near({0, 0, 0});
  Frames(3);
  // The player stands within the radius, so being near is not enough for a focus spot: it needs a
  // character whose focus it can follow.
  EXPECT_FALSE(sign.activeSelf());
}

TEST_F(Spots, DestroyingTheHotspotDestroysTheTargetWhereverItIs) {
  auto& elsewhere = world.CreateObject("Far");
  // The sign hangs under another object, so it cannot go merely as a child of the hotspot.
  auto& sign = world.CreateObject("Sign", &elsewhere.transform());
  auto s = std::make_unique<SpotSetActiveObject>();
  s->m_GameObject = scripting::ObjectField::Pick(&sign);
  auto& h = MakeHotspot("A", {0, 0, 0}, std::move(s));
  Frames(1);
  // A Ref turns empty when its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::SceneObject> target = &sign;
  world.Destroy(h.object());
  Frames(1);
  EXPECT_FALSE(target);
  // Only the target goes; the object that held it stays.
  EXPECT_TRUE(world.Find("/Far"));
}

TEST_F(Spots, LookOnFocusTurnsTheCharactersHeadTowardTheFocusedHotspot) {
  auto& figure = world.CreateObject("Figure", &player->transform());
  auto& head = world.CreateObject("Head", &figure.transform());
  head.transform().SetLocalPosition({0, 1.5f, 0});
  // The head look sits on a child of the player, so the spot has to find it below the object that
  // the hotspot targets.
  auto& look = figure.AddComponent<character::HeadLook>();
  // At the head's height and straight to its right, so the look is a pure turn about the vertical
  // axis. From the player's origin it is 2.5 away, inside the radius.
  MakeHotspot("Right", {2, 1.5f, 0}, std::make_unique<SpotLookOnFocus>());
  player->transform().SetPosition({0, 0, 0});
  // Enough frames for a gradual turn to reach its end.
  Frames(30);
  ASSERT_TRUE(look.HasLookTarget());
  EXPECT_NEAR(look.angles().y, 70, 1e-3f);  // 90 degrees to the right, turned as far as it goes
  // At 70 degrees the forward direction has an x part of about 0.94, so the bound of 0.9 leaves
  // room for the limit.
  EXPECT_GT(glm::dot(head.transform().forward(), Vec3(1, 0, 0)), 0.9f);
  Away();
  Frames(30);
  EXPECT_FALSE(look.HasLookTarget());
  // Losing the target also brings the head back to rest, not just to a stop where it was.
  EXPECT_NEAR(look.angles().y, 0, 1e-3f);
}

// Tooltips --------------------------------------------------------------------------------------

TEST_F(Spots, ATooltipSitsAtItsOffsetTurnedLikeTheCameraAndShowsWhileActive) {
  const struct {
    Vec3 offset;
    engine::Space space;
    Vec3 expected;  // from the hotspot point; the hotspot is turned 90 degrees to the right
  } cases[] = {
      {{0, 2, 0}, engine::Space::Self, {0, 2, 0}},
      {{1, 0, 0}, engine::Space::Self, {0, 0, -1}},  // the hotspot's own x axis
      {{1, 0, 0}, engine::Space::World, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    auto spot = std::make_unique<SpotTooltipTextMeshUI>();
    spot->m_Offset = c.offset;
    spot->m_Space = c.space;
    auto* s = spot.get();
    auto& h = MakeHotspot("Stall", {5, 0, 5}, std::move(spot));
    // Turned before the first frame, so the label is made with the rotation in place. A quarter
    // turn takes the hotspot's own x axis to the world's negative z, which puts the second case's
    // label at (5, 0, 4).
    h.transform().SetRotation(engine::QuatFromEuler({0, 90, 0}));
    Frames(1);
    ASSERT_TRUE(s->m_Tooltip);
    EXPECT_FALSE(s->m_Tooltip->activeSelf());  // made on the first frame, hidden while nobody is near
    // The label is an object of its own at the top level, so the hotspot's turn and scale do not
    // pass down to it.
    EXPECT_EQ(s->m_Tooltip->parent(), nullptr);
    Near({5, 0, 5});
    Frames(1);
    EXPECT_TRUE(s->m_Tooltip->activeSelf());
    ExpectNear(s->m_Tooltip->transform().position(), Vec3(5, 0, 5) + c.expected, "placed");
    EXPECT_NEAR(std::abs(glm::dot(s->m_Tooltip->transform().rotation(), camera->transform().rotation())), 1, 1e-5f);
    Away();
    Frames(1);
    EXPECT_FALSE(s->m_Tooltip->activeSelf());
    // Clears the hotspot away before the next case builds another at the same point.
    world.Destroy(h.object());
    Frames(1);
  }
}

TEST_F(Spots, ABuiltLabelIsTwoByOneMetresWithThePaddedBoxAroundItsTranslatedText) {
  auto spot = std::make_unique<SpotTooltipTextMeshUI>();
  spot->m_Text = std::string("Notifications");
  auto* s = spot.get();
  MakeHotspot("Stall", {5, 0, 5}, std::move(spot));
  Near({5, 0, 5});
  Frames(1);
  engine::SceneObject& label = *s->m_Tooltip;
  EXPECT_EQ(label.name(), "Tooltip");
  const auto* canvas = label.GetComponent<engine::ui::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->mode, engine::ui::CanvasMode::World);
  EXPECT_EQ(label.GetComponent<engine::ui::Element>()->size, engine::Vec2(600, 300));
  // The canvas is 600 by 300 units, and at 1/300 of a metre per unit that makes 2 by 1 metres.
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 0.0033333334f);
  EXPECT_EQ(s->m_TooltipText->text, "Pemberitahuan");
  // Laid out, the box is the text's preferred size and 50 units on each side.
  auto& ui = world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  ui.SetScreenSize({1920, 1080});
  ui.Layout();
  const auto* box = label.transform().Find("Background")->object().GetComponent<engine::ui::Element>();
  const engine::Vec2 text = s->m_TooltipText->PreferredSize();
  // Fifty units of padding on both sides add 100 to the text's own width, and likewise to its
  // height.
  EXPECT_NEAR(box->rect().width, text.x + 100, 1);
  EXPECT_NEAR(box->rect().height, text.y + 100, 1);
  // Half of the canvas width of 600.
  EXPECT_NEAR(box->rect().x + box->rect().width / 2, 300, 1);  // centred on the label's point
  // Set once: a change of language leaves it; a label destroyed from outside is made anew.
  translation->language = Translation::Language::English;
  Frames(1);
  EXPECT_EQ(s->m_TooltipText->text, "Pemberitahuan");
  // The label reference is dead from here on. The new label has to be reached through the spot
  // again.
  world.Destroy(label);
  Frames(2);
  ASSERT_TRUE(s->m_Tooltip);
  // The new label takes its text afresh and so picks up the language set in the meantime.
  EXPECT_EQ(s->m_TooltipText->text, "Notifications");
}

TEST_F(Spots, ItemTooltipsShowTheTranslatedNameAndDisablingTheHotspotHidesAtOnce) {
  table.localeData.emplace_back("Nasi Goreng", "Fried Rice", "Nasi Goreng", "Nasi Goreng", "Жареный рис", "أرز مقلي",
                                "炒饭", "Arroz frito");
  // The Chinese text differs from the item's own name, so finding it on the label proves that the
  // name went through the table.
  translation->language = Translation::Language::Chinese;
  Korvani::InventoryItem item;
  item.m_Names = "Nasi Goreng";
  auto& plate = world.CreateObject("Plate");
  plate.AddComponent<Korvani::InventoryItemReflection>().item = &item;
  auto byItem = std::make_unique<SpotTooltipItemName>();
  byItem->m_Item = &item;
  // This spot reaches the item through the component on the plate, while the other holds the item
  // directly; both must end in the same text.
  auto byReflection = std::make_unique<SpotTooltipItemReflectionName>();
  byReflection->m_Item = plate.GetComponent<Korvani::InventoryItemReflection>();
  auto* a = byItem.get();
  auto* b = byReflection.get();
  auto& h = MakeHotspot("Plate Spot", {5, 0, 5}, std::move(byItem), std::move(byReflection));
  Near({5, 0, 5});
  Frames(1);
  EXPECT_EQ(a->m_TooltipText->text, "炒饭");
  EXPECT_EQ(b->m_TooltipText->text, "炒饭");
  h.SetEnabled(false);
  // No frame runs between disabling the hotspot and this check, so the labels have to be hidden by
  // the disabling itself.
  EXPECT_FALSE(a->m_Tooltip->activeSelf());
  EXPECT_FALSE(b->m_Tooltip->activeSelf());
  // Copied out before the hotspot is destroyed, because the spot that holds it goes with the
  // hotspot.
  engine::Ref<engine::SceneObject> label = a->m_Tooltip;
  world.Destroy(h.object());
  Frames(1);
  EXPECT_FALSE(label);  // the hotspot's end takes its labels along
}

TEST_F(Spots, WithoutATranslationTableTheLabelIsMadeAndShownWithoutText) {
  // Takes away the object that carries the translation and lets a frame pass before any label is
  // built.
  world.Destroy(translation->object());
  Frames(1);
  auto spot = std::make_unique<SpotTooltipTextMeshUI>();
  auto* s = spot.get();
  MakeHotspot("Stall", {5, 0, 5}, std::move(spot));
  Near({5, 0, 5});
  Frames(2);
  ASSERT_TRUE(s->m_Tooltip);
  EXPECT_TRUE(s->m_Tooltip->activeSelf());
  // The label still appears when the player is near; only its text stays empty.
  EXPECT_EQ(s->m_TooltipText->text, "");
}

}  // namespace
