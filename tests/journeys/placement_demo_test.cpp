// The placement demo played through the window's keys and mouse: the furniture menu opens and
// folds away, its buttons pick what the ghost shows, the ghost lies on the bank's slope, things
// are placed in every aim and turning mode, the removal mode outlines and removes, the walker's
// look keeps its pitch band and pauses for the menu, and the test overlay's buttons do what
// their captions say. Any logged error fails a test. With KORVANI_JOURNEY_PICTURES naming a
// folder, pictures of the demo are drawn there.

#include <algorithm>
#include <cmath>

#include "engine/graphics/outline.h"
#include "engine/ui/immediate_gui.h"
#include "game/placement/builder_ui.h"
#include "game/placement/external_calls.h"
#include "game/placement/object_remover.h"
#include "game/placement/player_controller.h"
#include "journey.h"

namespace {

using BuildSystem::BuilderObjectUI;
using BuildSystem::BuilderUI;
using BuildSystem::ObjectPlacer;
using BuildSystem::ObjectRemover;
using BuildSystem::ObjectSelector;
using engine::Vec2;
using engine::Vec3;
using engine::host::EventKind;
using journey::kFrame;
using journey::kHeight;
using journey::kWidth;

class Demo : public journey::ScenePlay {
 protected:
  Demo() { tapSettleFrames = 2; }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadScene("scenes/placement_demo.yaml"));
    Frames(2);
    engine::SceneObject* walker = world.Find("/Player");
    ASSERT_NE(walker, nullptr);
    player = &walker->transform();
    placer = walker->GetComponent<ObjectPlacer>();
    selector = walker->GetComponent<ObjectSelector>();
    remover = walker->GetComponent<ObjectRemover>();
    overlay = walker->GetComponent<ExternalCalls>();
    ASSERT_TRUE(placer && selector && remover && overlay);
    view = dynamic_cast<BuilderUI*>(selector->builderUI());
    ASSERT_NE(view, nullptr);
    camera = world.Find("/Player/Camera")->GetComponent<engine::graphics::Camera>();
    hooks.push_back(selector->OnMenuToggle.code.Connect([this](bool v) { heard += v ? "open " : "close "; }));
    hooks.push_back(selector->OnMenuCollapse.code.Connect([this](bool v) { heard += v ? "folded " : "unfolded "; }));
    hooks.push_back(selector->OnItemSelect.code.Connect([this](int i) { heard += "item" + std::to_string(i) + " "; }));
    hooks.push_back(placer->OnGhostObjectCreation.code.Connect([this] { heard += "ghost "; }));
    hooks.push_back(placer->OnGhostObjectDestroy.code.Connect([this] { heard += "unghost "; }));
    hooks.push_back(placer->OnGhostObjectPlace.code.Connect([this] { heard += "placed "; }));
  }
  // The pointer goes to a window pixel without turning the look (as a pointer moved while the
  // walker stands still would, the look reading only the movement between frames).
  void Point(Vec2 at) {
    session.Hear({.kind = EventKind::PointerMove, .x = at.x, .y = at.y});
    Frames(2);
  }
  // The mouse moves by that many pixels, turning the look.
  void Turn(Vec2 by) {
    mouse += by;
    session.Hear({.kind = EventKind::PointerMove, .x = mouse.x, .y = mouse.y, .dx = by.x, .dy = by.y});
    Frames();
  }
  void Click(Vec2 at, int button = 1) {
    Point(at);
    session.Hear({.kind = EventKind::PointerDown, .button = button, .x = at.x, .y = at.y});
    Frames();
    session.Hear({.kind = EventKind::PointerUp, .button = button, .x = at.x, .y = at.y});
    Frames(2);
  }
  // Where a point of the world shows in the window.
  Vec2 Pixel(Vec3 at) const {
    const engine::Vec4 clip =
        camera->ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * camera->ViewMatrix() * engine::Vec4(at, 1);
    return {(clip.x / clip.w + 1) / 2 * kWidth, (1 - clip.y / clip.w) / 2 * kHeight};
  }
  Vec2 Middle(const engine::SceneObject& widget) const {
    const auto& r = widget.GetComponent<engine::ui::Element>()->rect();
    const float scale = widget.GetComponentInParent<engine::ui::Canvas>()->scale();
    return {(r.x + r.width / 2) * scale, (r.y + r.height / 2) * scale};
  }
  std::vector<BuilderObjectUI*> Buttons() const {
    std::vector<BuilderObjectUI*> out;
    for (engine::Transform* child : view->ButtonsParent->children())
      if (auto* b = child->object().GetComponent<BuilderObjectUI>()) out.push_back(b);
    return out;
  }
  std::string GhostName() const {
    if (!placer->ghostObjInstance) return "none";
    engine::Transform* ghost = placer->ghostObjInstance.get();
    if (placer->usingFakePivot) ghost = ghost->GetChild(0);
    return ghost->object().name();
  }
  std::size_t Placed() const { return world.Find("/Placed")->transform().childCount(); }
  engine::Transform& LastPlaced() const {
    const auto& all = world.Find("/Placed")->transform().children();
    return *all.back();
  }
  float Alpha() const { return view->cv->alpha; }

  engine::Transform* player = nullptr;
  ObjectPlacer* placer = nullptr;
  ObjectSelector* selector = nullptr;
  ObjectRemover* remover = nullptr;
  ExternalCalls* overlay = nullptr;
  BuilderUI* view = nullptr;
  engine::graphics::Camera* camera = nullptr;
  std::string heard;
  std::vector<engine::Connection> hooks;
  Vec2 mouse{kWidth / 2.0f, kHeight / 2.0f};
};

TEST_F(Demo, TheMenuOpensFoldsAndClosesByItsKeys) {
  EXPECT_FALSE(selector->isOpen);
  EXPECT_NEAR(Alpha(), 0, 1e-3f);
  // Q does nothing while the menu is closed.
  Tap("Q");
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(view->isCollapsed());

  Tap("E");
  EXPECT_TRUE(selector->isOpen);
  EXPECT_TRUE(placer->IsToggle());  // the placer heard the same key
  EXPECT_TRUE(view->anim->GetFlag("isOpen"));
  EXPECT_FALSE(view->anim->GetFlag("isCollapsed"));
  EXPECT_TRUE(view->cv->interactable && view->cv->blocksPointer);
  EXPECT_EQ(view->CollapseMenuButtonText->text, "<<");
  EXPECT_EQ(heard, "ghost unfolded open ");
  Frames(30);
  EXPECT_NEAR(Alpha(), 1, 1e-3f) << "the open state shows the menu";
  Picture("placement_menu_open");

  heard.clear();
  Tap("Q");
  EXPECT_TRUE(view->isCollapsed());
  EXPECT_TRUE(view->anim->GetFlag("isCollapsed"));
  EXPECT_EQ(view->CollapseMenuButtonText->text, ">>");
  EXPECT_EQ(heard, "folded ");
  Frames(30);
  EXPECT_NEAR(Alpha(), 0.3f, 1e-3f);
  Tap("Q");
  EXPECT_EQ(view->CollapseMenuButtonText->text, "<<");
  EXPECT_EQ(heard, "folded unfolded ");
  // The tab on the card's edge folds it too, with the mouse.
  Click(Middle(*view->CollapseMenuButtonText->object().parent()));
  EXPECT_TRUE(view->isCollapsed());
  Tap("Q");

  heard.clear();
  Tap("E");
  EXPECT_FALSE(selector->isOpen);
  EXPECT_FALSE(placer->IsToggle());
  EXPECT_FALSE(view->cv->blocksPointer);
  EXPECT_EQ(heard, "unghost folded close ");
  Frames(30);
  EXPECT_NEAR(Alpha(), 0, 1e-3f);

  // From code, the placer is switched between the two callbacks.
  heard.clear();
  selector->Toggle(true);
  EXPECT_EQ(heard, "unfolded ghost open ");
  heard.clear();
  selector->Toggle(false);
  EXPECT_EQ(heard, "folded unghost close ");
}

TEST_F(Demo, AClickOnAnItemButtonSwapsTheGhostAndMovesTheBorder) {
  const std::vector<BuilderObjectUI*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), selector->buildObjectList->items.size());
  ASSERT_EQ(buttons.size(), 7u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->itemName->text, selector->buildObjectList->items[i]->Name);
    EXPECT_EQ(buttons[i]->itemImage->sprite.get(), selector->buildObjectList->items[i]->UiPicture.get());
    EXPECT_EQ(buttons[i]->borderImg->color, (i == 0 ? engine::Color{0, 1, 0, 1} : engine::Color{0, 0, 0, 0}));
  }
  // 500 wide, spacing 10 counted five times, padding 10 and 10: square cells of 86.
  EXPECT_EQ(view->grid->cellSize, Vec2(86, 86));
  // The placer holds the first item, without a ghost until placing goes on.
  EXPECT_EQ(placer->objectToPlace.get(), selector->buildObjectList->items[0].get());
  EXPECT_FALSE(placer->ghostObjInstance);

  Tap("E");
  Frames(20);
  EXPECT_EQ(GhostName(), "Kursi Kayu Ghost");
  heard.clear();
  Click(Middle(buttons[2]->object()));
  EXPECT_EQ(heard, "unghost ghost item2 ");
  EXPECT_EQ(GhostName(), "Kursi Rotan Ghost");
  EXPECT_EQ(buttons[0]->borderImg->color, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(buttons[2]->borderImg->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(view->selectedObject.get(), buttons[2]);
  // The click landed on the menu: nothing was placed by it.
  EXPECT_EQ(Placed(), 0u);
  Click(Middle(buttons[4]->object()));
  EXPECT_EQ(GhostName(), "Sofa Ghost");
  EXPECT_EQ(buttons[2]->borderImg->color, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(Placed(), 0u);
}

TEST_F(Demo, TheGhostLiesOnTheBankAlongItsSlope) {
  // Turn right to face the bank, with the mouse, and aim at the screen's middle.
  for (int i = 0; i < 20; ++i) Turn({9, 0});
  EXPECT_NEAR(player->eulerAngles().y, 90, 1);
  Tap("E");
  Point({kWidth / 2.0f, kHeight / 2.0f});
  Frames(5);
  ASSERT_TRUE(placer->ghostObjInstance);
  const Vec3 at = placer->ghostObjInstance->position();
  EXPECT_GT(at.x, 5.2f);
  EXPECT_LT(at.x, 10.8f);
  EXPECT_NEAR(at.y, (at.x - 5) / 6 * 1.4f, 0.03f) << "on the slope's face";
  const float tilt = glm::radians(13.13f);
  const Vec3 normal(-std::sin(tilt), std::cos(tilt), 0);
  EXPECT_GT(glm::dot(placer->ghostObjInstance->up(), normal), 0.9999f);
  Picture("placement_slope");
  // Placed there, it keeps that lean.
  Click({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_EQ(Placed(), 1u);
  EXPECT_GT(glm::dot(LastPlaced().up(), normal), 0.9999f);
}

TEST_F(Demo, PlacingWorksInEveryAimAndRotationMode) {
  // The overlay's rows 5 and 6 switch the modes; its buttons are pressed with the mouse.
  const auto row = [&](int r) {
    const float w = static_cast<float>(overlay->btnHor), h = static_cast<float>(overlay->btnVert);
    return Vec2(kWidth - w / 2, h * static_cast<float>(r) + h / 2);
  };
  struct Case {
    bool centre;  // aim at the screen's middle, not through the pointer
    bool face;    // face the walker, not snap
  };
  Tap("E");
  const Vec3 spot{3, 0, -8};  // a clear patch of lawn ahead and to the right
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.centre ? "centre" : "pointer") + (c.face ? ", face" : ", snap"));
    if (c.centre != placer->placeInScreenCenter) Click(row(4));
    // From snap, the rotation button first sets snap, then face.
    for (int i = 0; i < 2 && c.face != placer->faceMe; ++i) Click(row(5));
    ASSERT_EQ(placer->placeInScreenCenter, c.centre);
    ASSERT_EQ(placer->faceMe, c.face);
    const std::size_t before = Placed();
    const Vec2 aim = Pixel(spot);
    // Aiming at the screen's middle, the pointer's place does not matter.
    const Vec3 expected = c.centre ? camera->transform().position() +
                                         camera->transform().forward() *
                                             (camera->transform().position().y / -camera->transform().forward().y)
                                   : spot;
    Point(c.centre ? Vec2(kWidth * 0.2f, kHeight * 0.8f) : aim);
    const float yawBefore = placer->objectSnapCurrentRotaion;
    if (!c.face) {
      Click(aim, 3);  // Mouse1 turns by a snap step
      EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, yawBefore + 45);
      if (c.centre) Point(Vec2(kWidth * 0.2f, kHeight * 0.8f));
    }
    Frames(5);
    const Vec3 ghostAt = placer->ghostObjInstance->position();
    const engine::Quat ghostTurn = placer->ghostObjInstance->rotation();
    heard.clear();
    Click(c.centre ? Vec2(kWidth * 0.2f, kHeight * 0.8f) : aim);
    ASSERT_EQ(Placed(), before + 1);
    EXPECT_EQ(heard, "placed unghost ghost ");
    engine::Transform& made = LastPlaced();
    EXPECT_EQ(made.object().name(), "Kursi Kayu");
    EXPECT_LT(glm::distance(made.position(), ghostAt), 1e-3f);
    EXPECT_LT(glm::distance(made.position(), expected), 0.05f);
    EXPECT_GT(std::abs(glm::dot(made.rotation(), ghostTurn)), 0.9999f);
    if (c.face) {
      Vec3 toWalker = player->position() - made.position();
      toWalker.y = 0;
      EXPECT_GT(glm::dot(made.forward(), glm::normalize(toWalker)), 0.999f) << "turned to face the walker";
    } else {
      EXPECT_NEAR(std::remainder(made.eulerAngles().y - placer->objectSnapCurrentRotaion, 360.0f), 0, 0.05f);
    }
  }
  // The sofa next, aimed through the pointer at the lawn before the table.
  Click(row(4));
  Click(Middle(Buttons()[4]->object()));
  Point(Pixel({0.4f, 0, -8.2f}));
  Frames(5);
  EXPECT_EQ(GhostName(), "Sofa Ghost");
  Picture("placement_demo");
}

TEST_F(Demo, TheRemoverOutlinesWhatIsAimedAtAndDeletesIt) {
  using engine::graphics::OutlineMarker;
  auto* effect = camera->object().GetComponent<engine::graphics::OutlineEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->lineColor, (engine::Color{1, 0, 0, 1}));
  engine::SceneObject* table = world.Find("/Standing/Meja Kayu");
  engine::SceneObject* chair = world.Find("/Standing/Kursi Plastik");
  engine::SceneObject* bench = world.Find("/Standing/Bench");
  ASSERT_TRUE(table && chair && bench);

  // The menu and placing are on; removal switches both off.
  Tap("E");
  ASSERT_TRUE(placer->ghostObjInstance);
  Tap("R");
  EXPECT_TRUE(remover->isEnabled);
  EXPECT_FALSE(placer->IsToggle());
  EXPECT_FALSE(selector->isOpen);
  Frames();
  EXPECT_FALSE(placer->ghostObjInstance);

  Point(Pixel(table->transform().position() + Vec3(0, 0.7f, 0)));
  EXPECT_EQ(remover->selected_object.get(), table);
  EXPECT_NE(table->GetComponent<OutlineMarker>(), nullptr);
  Point(Pixel(chair->transform().position() + Vec3(0, 0.3f, 0)));
  EXPECT_EQ(remover->selected_object.get(), chair);
  EXPECT_EQ(table->GetComponent<OutlineMarker>(), nullptr) << "the outline moved";
  EXPECT_NE(chair->GetComponent<OutlineMarker>(), nullptr);
  // The bench's tag is ignored: the chair stays outlined.
  Point(Pixel(bench->transform().position() + Vec3(0.45f, 0.45f, 0)));
  EXPECT_EQ(remover->selected_object.get(), chair);
  EXPECT_NE(chair->GetComponent<OutlineMarker>(), nullptr);
  EXPECT_EQ(bench->GetComponent<OutlineMarker>(), nullptr);
  // The sky: nothing outlined, and a click deletes nothing.
  Point({kWidth / 2.0f, 10});
  EXPECT_FALSE(remover->selected_object);
  EXPECT_EQ(chair->GetComponent<OutlineMarker>(), nullptr);
  const std::size_t standing = world.Find("/Standing")->transform().childCount();
  Click({kWidth / 2.0f, 10});
  EXPECT_EQ(world.Find("/Standing")->transform().childCount(), standing);

  const Vec2 atTable = Pixel(table->transform().position() + Vec3(0, 0.7f, 0));
  Click(atTable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Removed Meja Kayu"));
  EXPECT_EQ(world.Find("/Standing/Meja Kayu"), nullptr);
  EXPECT_FALSE(remover->selected_object);
  Picture("placement_remover");

  // Placing going on switches removal off and takes the outline away.
  Point(Pixel(chair->transform().position() + Vec3(0, 0.3f, 0)));
  ASSERT_NE(chair->GetComponent<OutlineMarker>(), nullptr);
  Tap("E");
  EXPECT_FALSE(remover->isEnabled);
  EXPECT_TRUE(placer->IsToggle());
  Frames();
  EXPECT_EQ(chair->GetComponent<OutlineMarker>(), nullptr);
  EXPECT_FALSE(remover->selected_object);

  // Told to leave the placer be, removal keeps placing and the menu on.
  remover->shouldDisablePlacer = false;
  Tap("R");
  EXPECT_TRUE(remover->isEnabled);
  EXPECT_TRUE(placer->IsToggle());
  EXPECT_TRUE(selector->isOpen);
  ASSERT_TRUE(placer->ghostObjInstance);

  // The line colour is set on the camera's effect, and its absence is reported.
  remover->SetOutlineColor({0, 0, 1, 1});
  EXPECT_EQ(effect->lineColor, (engine::Color{0, 0, 1, 1}));
  world.Destroy(*effect);
  Frames();
  log.Clear();
  remover->SetOutlineColor({1, 1, 1, 1});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to change outline color, missing component"));
  log.Clear();
}

TEST_F(Demo, TheIgnoredTagsCountEveryCopyAndOutOfRangeItemsChangeNothing) {
  remover->AddIgnoreTag("Fixed");
  remover->RemoveIgnoreTag("Fixed");
  remover->Activate(true);
  Point(Pixel(world.Find("/Standing/Bench")->transform().position() + Vec3(0.45f, 0.45f, 0)));
  EXPECT_FALSE(remover->selected_object) << "still ignored: it was in the list twice";
  remover->ResetIgnoreTags();
  Frames();
  EXPECT_EQ(remover->selected_object.get(), world.Find("/Standing/Bench"));
  remover->Activate(false);

  for (int index : {-1, 7}) {
    SCOPED_TRACE(index);
    heard.clear();
    log.Clear();
    selector->UseItem(index);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No item for index: " + std::to_string(index)));
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(placer->ghostObjInstance);
  }
  log.Clear();
}

TEST_F(Demo, AnEmptyContainerMakesAnEmptyMenuAndLeavesThePlacerItsItem) {
  BuildSystem::BuildItemContainer empty;
  engine::World other{{.types = &apps::Types(), .assets = &store}};
  engine::Diagnostics faults;
  ASSERT_TRUE(
      content::LoadScene(other, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/placement_demo.yaml", faults));
  auto* otherSelector = other.Find("/Player")->GetComponent<ObjectSelector>();
  auto* otherPlacer = other.Find("/Player")->GetComponent<ObjectPlacer>();
  otherSelector->buildObjectList = &empty;
  BuildSystem::BuildItem* kept = store.Find<BuildSystem::BuildItem>("placement/sofa");
  otherPlacer->objectToPlace = kept;
  log.Clear();
  other.Step(kFrame);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Please add some some Items to list"));
  auto* otherView = dynamic_cast<BuilderUI*>(otherSelector->builderUI());
  ASSERT_NE(otherView, nullptr);
  EXPECT_EQ(otherView->ButtonsParent->childCount(), 0u);
  EXPECT_EQ(otherPlacer->objectToPlace.get(), kept);
  log.Clear();
  world.MakeCurrent();
}

TEST_F(Demo, TheLookKeepsItsPitchBandAndPausesWhileTheMenuIsOpenAndUnfolded) {
  const auto pitch = [&] { return std::remainder(camera->transform().eulerAngles().x, 360.0f); };
  for (float dy : {40.0f, -40.0f}) {
    for (int i = 0; i < 30; ++i) {
      Turn({0, dy});
      ASSERT_LE(std::abs(pitch()), 20.001f);
    }
    EXPECT_NEAR(std::abs(pitch()), 20, 0.01f) << "held at the band's edge";
  }
  Tap("E");
  const float yaw = player->eulerAngles().y, held = pitch();
  const Vec3 from = player->position();
  session.Hear({.kind = EventKind::KeyDown, .key = "W"});
  for (int i = 0; i < 30; ++i) Turn({15, 15});
  session.Hear({.kind = EventKind::KeyUp, .key = "W"});
  EXPECT_FLOAT_EQ(player->eulerAngles().y, yaw);
  EXPECT_FLOAT_EQ(pitch(), held);
  EXPECT_GT(glm::distance(player->position(), from), 1) << "the walker still walks";
  // Folded, the look goes on.
  Tap("Q");
  Turn({15, 0});
  EXPECT_NE(player->eulerAngles().y, yaw);
}

TEST_F(Demo, TheOverlaysButtonsReadAndDoWhatTheirCaptionsSay) {
  const auto captions = [&] {
    std::vector<std::string> out;
    for (const engine::ui::GuiItem& item : engine::ui::ImmediateGui::Of(world).items()) out.push_back(item.text);
    return out;
  };
  const auto row = [&](int r) {
    return Vec2(kWidth - overlay->btnHor / 2.0f, static_cast<float>(overlay->btnVert) * (static_cast<float>(r) + 0.5f));
  };
  const std::vector<std::string> start{"Toggle Obj Placer",     "Toggle Obj Selector", "Disable Obj Placer",
                                       "Disable Obj Selector",  "To FPS mode",         "To Snap Rot",
                                       ExternalCalls::kKeysText};
  EXPECT_EQ(captions(), start);
  const auto& items = engine::ui::ImmediateGui::Of(world).items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[3].rect.x, kWidth - 200.0f);
  EXPECT_EQ(items[3].rect.y, 150.0f);
  EXPECT_EQ(items[6].rect.y, kHeight - 150.0f);

  Click(row(4));
  EXPECT_TRUE(placer->placeInScreenCenter);
  EXPECT_EQ(captions()[4], "To TPS mode");
  Click(row(4));
  EXPECT_FALSE(placer->placeInScreenCenter);
  Click(row(5));
  EXPECT_FALSE(placer->faceMe);
  EXPECT_EQ(captions()[5], "To Face me Rot");
  Click(row(5));
  EXPECT_TRUE(placer->faceMe);
  EXPECT_EQ(captions()[5], "To Snap Rot");
  // The overlay's presses never reach the placer's place key.
  Click(row(0));
  EXPECT_TRUE(placer->IsToggle());
  EXPECT_EQ(Placed(), 0u);
  heard.clear();
  log.Clear();
  Click(Pixel({3, 0, -8}));
  EXPECT_EQ(heard, "placed unghost ghost ");
  const auto& lines = log.Lines();
  const auto at = [&](const char* text) {
    return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }) - lines.begin();
  };
  EXPECT_LT(at("Placed Item"), at("Deleted ghost"));
  EXPECT_LT(at("Deleted ghost"), at("Created ghost"));
  EXPECT_LT(at("Created ghost"), static_cast<long>(lines.size()));

  Click(row(3));  // disables the menu and the placer's key together
  EXPECT_FALSE(selector->isActive);
  EXPECT_FALSE(placer->IsActive());
  EXPECT_EQ(captions()[2], "Enable Obj Placer");
  EXPECT_EQ(captions()[3], "Enable Obj Selector");
  Tap("E");
  EXPECT_FALSE(selector->isOpen);
  EXPECT_FALSE(placer->IsToggle());

  Tap("H");
  EXPECT_TRUE(captions().empty());
  Tap("H");
  EXPECT_EQ(captions().size(), 7u);
}

}  // namespace
