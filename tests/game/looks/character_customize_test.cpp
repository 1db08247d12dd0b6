// The looks manager and its widgets on a small figure: the last saved look put back when the
// manager is created, index and colour widgets that apply on release and never on press, a
// body-shape slider that passes on each change once, an explicit save, and the faults of a
// scene without a manager, a figure or a slider.

#include "game/looks/character_customize.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/looks/char_custom_widgets.h"
#include "kits/looks/saved_looks.h"

namespace {

using engine::Vec2;
using Korvani::CharacterCustomize;
using looks::BodyShape;
using looks::CharacterLook;
using looks::ColorPart;
using looks::ElementKind;
using Phase = engine::ui::PointerPhase;

// Gives each test a figure, a manager and a pointer to play with. The saved looks are files that
// outlive a world, and a new manager puts the last one on its figure, so the folder is emptied on
// both sides of a test. Call MakeScene before using look, and MakeCanvas before Widget, Middle or
// Pointer; the pointers are null until then.
class Customize : public testing::Test {
 protected:
  Customize() { world.MakeCurrent(); }
  void SetUp() override { std::filesystem::remove_all(looks::DefaultLooksFolder()); }
  void TearDown() override { std::filesystem::remove_all(looks::DefaultLooksFolder()); }

  // A figure with four options of every kind (none with models: only the choice is looked at),
  // skin and hair colours and two shapes; and the manager dressing it, created last.
  void MakeScene(bool withManager = true, bool withFigure = true) {
    // Built dormant so that options, colours and shapes are in place before the figure wakes.
    auto& root = world.CreateDormantObject("Figure");
    look = &root.AddComponent<CharacterLook>();
    for (ElementKind kind :
         {ElementKind::Hair, ElementKind::Beard, ElementKind::Shirt, ElementKind::Pants, ElementKind::Shoes})
      look->elements.push_back({kind, {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}}, 0});
    look->colors = {{ColorPart::Skin, {0.8f, 0.6f, 0.4f, 1}, {}}, {ColorPart::Hair, {0.1f, 0.1f, 0.1f, 1}, {}}};
    look->shapes = {{BodyShape::Tall, {}, 0}, {BodyShape::Heavy, {}, 0}};
    world.Awaken(root);
    // Connected before the manager exists, so a look put back at its creation is counted in
    // changeCount too.
    changes = look->changed.Connect([this] { ++changeCount; });
    if (!withManager) return;
    // The manager reads m_Character when it is awakened, so the figure has to be assigned while
    // the object is still dormant.
    auto& managers = world.CreateDormantObject("Managers");
    customize = &managers.AddComponent<CharacterCustomize>();
    if (withFigure) customize->m_Character = look;
    world.Awaken(managers);
  }
  void MakeCanvas() {
    // The world owns the system; ui only borrows it and is valid as long as the world is.
    ui = &world.AddService(std::make_unique<engine::ui::UiSystem>(world));
    ui->SetScreenSize({1920, 1080});
    auto& o = world.CreateObject("Canvas");
    o.AddComponent<engine::ui::Element>();
    canvas = &o.AddComponent<engine::ui::Canvas>();
  }
  // An element of 100 x 60 with an image at the next free place down the canvas, with the widget on it.
  template <class W>
  W& Widget(const std::string& name) {
    // The widget is handed back dormant: the caller sets its fields and then awakens it.
    auto& o = world.CreateDormantObject(name, &canvas->transform());
    auto& e = o.AddComponent<engine::ui::Element>();
    e.anchorMin = e.anchorMax = e.pivot = {0, 0};
    // Steps of 80 for a height of 60 leave 20 between neighbours, so a pointer hits one widget
    // only. Even the eight widgets of the largest test end well above the screen's 1080.
    e.position = {100, 20 + 80 * static_cast<float>(canvas->transform().childCount())};
    e.size = {100, 60};
    o.AddComponent<engine::ui::Image>();  // what a pointer hits
    W& w = o.template AddComponent<W>();
    return w;
  }
  Vec2 Middle(const engine::Component& widget) {
    // Laid out first, because a widget added since the last update has no up-to-date rectangle
    // yet.
    ui->Layout();
    const auto& r = widget.GetComponent<engine::ui::Element>()->rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void Pointer(Phase phase, Vec2 at) {
    // One event per update, with the same id each time, so successive calls make up one gesture of
    // one finger.
    const engine::ui::PointerInput input[] = {{.id = 1, .position = at, .phase = phase}};
    ui->Update(input);
  }

  // Members are destroyed in reverse order, so the connection goes before the world with the
  // figure it listens to.
  engine::World world;
  engine::LogCapture log;
  CharacterLook* look = nullptr;
  CharacterCustomize* customize = nullptr;
  engine::ui::UiSystem* ui = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  engine::Connection changes;
  int changeCount = 0;
};

// Ties the shape to the hair index, so one number identifies a look in both: Saved(2) has hair 2
// and Tall at 0.5. Everything else is left out of the look.
looks::Look Saved(int hair) {
  looks::Look l;
  l.elements[ElementKind::Hair] = hair;
  l.shapes[BodyShape::Tall] = 0.25f * static_cast<float>(hair);
  return l;
}

TEST_F(Customize, CreationPutsBackTheLastOfTheSavedLooksAndNoneChangesNothing) {
  MakeScene();
  EXPECT_EQ(changeCount, 0) << "nothing saved: the figure is left alone";
  EXPECT_EQ(look->element(ElementKind::Hair), 0);

  // Saved out of numeric order, so the last one, 2, is neither the highest index nor the first
  // file.
  for (int hair : {1, 3, 2}) ASSERT_TRUE(looks::SaveLook(Saved(hair)));
  // A second world plays the part of a later start: its manager is created after the saves, with a
  // new figure that offers the same options.
  engine::World next;
  next.MakeCurrent();
  auto& root = next.CreateDormantObject("Figure");
  auto& figure = root.AddComponent<CharacterLook>();
  figure.elements = look->elements;
  figure.shapes = look->shapes;
  next.Awaken(root);
  auto& managers = next.CreateDormantObject("Managers");
  // The lambda assigns the figure before Awaken gets the object, so the manager never wakes
  // without it.
  next.Awaken([&]() -> engine::SceneObject& {
    managers.AddComponent<CharacterCustomize>().m_Character = &figure;
    return managers;
  }());
  EXPECT_EQ(figure.element(ElementKind::Hair), 2) << "the third saved, the last listed";
  EXPECT_FLOAT_EQ(figure.shape(BodyShape::Tall), 0.5f);
  EXPECT_EQ(looks::ListSavedLooks().size(), 3u) << "restoring writes nothing";
}

TEST_F(Customize, AnIndexOrColourWidgetAppliesItsChangeOnReleaseNotOnPress) {
  MakeScene();
  MakeCanvas();
  struct Case {
    engine::ui::Selectable* widget;
    std::function<bool()> applied;
  };
  const engine::Color brown{0.55f, 0.35f, 0.23f, 1}, grey{0.6f, 0.6f, 0.6f, 1};
  // Sets the widget's index through the member pointer and pairs the widget with a check of the
  // figure. The check keeps kind and value by copy because it runs after this call has returned.
  // Each value differs from the figure's starting 0; otherwise the check would already hold at the
  // press.
  const auto index = [&](auto& widget, auto field, int value, ElementKind kind) -> Case {
    widget.*field = value;
    return {&widget, [this, kind, value] { return look->element(kind) == value; }};
  };
  auto& skin = Widget<Korvani::CharCustomChangeSkinColor>("Skin");
  skin.m_NewSkinColor = brown;
  auto& hairColor = Widget<Korvani::CharCustomChangeHairColor>("Hair Colour");
  hairColor.m_NewHairColor = grey;
  const std::vector<Case> cases = {
      index(Widget<Korvani::CharCustomChangeHair>("Hair"), &Korvani::CharCustomChangeHair::m_NewHairIndex, 2,
            ElementKind::Hair),
      index(Widget<Korvani::CharCustomChangeBeard>("Beard"), &Korvani::CharCustomChangeBeard::m_NewBeardIndex, 1,
            ElementKind::Beard),
      index(Widget<Korvani::CharCustomChangeShirt>("Shirt"), &Korvani::CharCustomChangeShirt::m_NewShirtIndex, 3,
            ElementKind::Shirt),
      index(Widget<Korvani::CharCustomChangePants>("Pants"), &Korvani::CharCustomChangePants::m_NewPantsIndex, 2,
            ElementKind::Pants),
      index(Widget<Korvani::CharCustomChangeShoes>("Shoes"), &Korvani::CharCustomChangeShoes::m_NewShoesIndex, 1,
            ElementKind::Shoes),
      {&skin, [&] { return look->color(ColorPart::Skin) == brown; }},
      {&hairColor, [&] { return look->color(ColorPart::Hair) == grey; }},
  };
  // Awakened only now, when every widget has its index or colour.
  for (engine::Transform* child : canvas->transform().children()) world.Awaken(child->object());
  for (const Case& c : cases) {
    const std::string name = c.widget->object().name();
    const Vec2 at = Middle(*c.widget);
    Pointer(Phase::Down, at);
    EXPECT_TRUE(c.widget->pressed()) << name;
    EXPECT_FALSE(c.applied()) << name << " applied on the press";
    // The move goes from the middle, x = 150, to 180, still inside the widget's 100 to 200, so the
    // release counts as one on the widget.
    Pointer(Phase::Move, at + Vec2(30, 0));
    EXPECT_FALSE(c.applied()) << name;
    Pointer(Phase::Up, at + Vec2(30, 0));
    EXPECT_TRUE(c.applied()) << name << " not applied on the release";
  }
  EXPECT_EQ(changeCount, 7) << "one change a release";

  // A press taken away (the finger cancelled) applies nothing.
  auto& crop = Widget<Korvani::CharCustomChangeHair>("Crop");
  world.Awaken(crop.object());
  // The hair is at 2 from the loop above, so a 3 applied by mistake would show.
  crop.m_NewHairIndex = 3;
  Pointer(Phase::Down, Middle(crop));
  Pointer(Phase::Cancel, Middle(crop));
  EXPECT_EQ(look->element(ElementKind::Hair), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A mark depends on the figure's colour and not on which widget was last pressed: wearing one
// colour has to clear the mark of the other widget, which got no event. Going round twice checks
// the change in both directions, and the starting skin colour matches neither, so both marks begin
// hidden.
TEST_F(Customize, TwoColourWidgetsForOnePartLeaveTheColourOfTheLaterOneAndItsMark) {
  MakeScene();
  MakeCanvas();
  auto& dark = Widget<Korvani::CharCustomChangeSkinColor>("Dark");
  dark.m_NewSkinColor = {0.36f, 0.23f, 0.15f, 1};
  auto& light = Widget<Korvani::CharCustomChangeSkinColor>("Light");
  light.m_NewSkinColor = {0.94f, 0.81f, 0.68f, 1};
  // Given before the widgets are awakened, so that waking them already settles whether the mark
  // shows.
  for (auto* w : {&dark, &light}) w->selectedMark = &world.CreateDormantObject("Mark", &w->transform());
  world.Awaken(dark.object());
  world.Awaken(light.object());
  EXPECT_FALSE(dark.selectedMark->activeSelf()) << "neither is worn yet";
  EXPECT_FALSE(light.selectedMark->activeSelf());
  for (auto* w : {&dark, &light, &dark, &light}) {
    Pointer(Phase::Down, Middle(*w));
    Pointer(Phase::Up, Middle(*w));
    EXPECT_TRUE(w->selectedMark->activeSelf()) << "the mark follows what is worn";
    EXPECT_NE(dark.selectedMark->activeSelf(), light.selectedMark->activeSelf());
  }
  EXPECT_EQ(look->color(ColorPart::Skin), light.m_NewSkinColor);
  EXPECT_NE(look->color(ColorPart::Hair), light.m_NewSkinColor) << "the hair is another part";
}

// The slider runs from x = 100 over a width of 400, so its value is (x - 100) / 400: 200 gives
// 0.25, 300 gives 0.5, and 900 would give 2 but is held at 1. Of the six pointer events only three
// change the value. The press lands on the weight the slider already shows, the second move alters
// only y, and the release repeats the last place.
TEST_F(Customize, DraggingTheBodySliderSetsTheShapeOncePerChangeToTheSlidersValue) {
  looks::SaveLook(Saved(1));  // Tall at 0.25
  MakeScene();
  MakeCanvas();
  auto& o = world.CreateDormantObject("Tall", &canvas->transform());
  auto& e = o.AddComponent<engine::ui::Element>();
  e.anchorMin = e.anchorMax = e.pivot = {0, 0};
  e.position = {100, 100};
  e.size = {400, 40};
  o.AddComponent<engine::ui::Image>();
  auto& slider = o.AddComponent<engine::ui::Slider>();
  o.AddComponent<Korvani::CharCustomChangeBodyShape>().type = BodyShape::Tall;
  // Putting back the saved look has already counted as a change; from here on only what the widget
  // causes is counted.
  changeCount = 0;
  world.Awaken(o);
  EXPECT_FLOAT_EQ(slider.value, 0.25f) << "shown, the slider stands at the figure's weight";
  EXPECT_EQ(changeCount, 0) << "without a change of its own";

  std::vector<float> seen;
  engine::Connection watch = look->changed.Connect([&] { seen.push_back(look->shape(BodyShape::Tall)); });
  Pointer(Phase::Down, {200, 120});  // 0.25: no change
  Pointer(Phase::Move, {300, 120});  // 0.5
  Pointer(Phase::Move, {300, 125});  // still 0.5: no change
  Pointer(Phase::Move, {400, 120});  // 0.75
  Pointer(Phase::Move, {900, 120});  // held at 1
  Pointer(Phase::Up, {900, 120});
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f, 1}));
  EXPECT_FLOAT_EQ(look->shape(BodyShape::Heavy), 0) << "only the widget's own kind";
  // Set without the pointer, and it still reaches the figure, as the widget follows the slider's
  // value and not the drag.
  slider.SetValue(0.1f);  // a change from anywhere counts
  EXPECT_FLOAT_EQ(look->shape(BodyShape::Tall), 0.1f);
  EXPECT_EQ(seen.size(), 4u);
}

// The list runs from the oldest save to the newest. The first file must still hold the starting
// skin, red 0.8, although the skin was changed and saved again afterwards; the second equals what
// the figure wears now.
TEST_F(Customize, SavingIsExplicitAndEachSaveIsANewFile) {
  MakeScene();
  customize->SetHair(3);
  customize->SetBlendshape(0.5f, BodyShape::Heavy);
  EXPECT_TRUE(looks::ListSavedLooks().empty()) << "a change saves nothing";
  customize->SaveCharacter();
  customize->SetSkinColor({0.2f, 0.1f, 0.05f, 1});
  customize->SaveCharacter();
  const auto saved = looks::ListSavedLooks();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].look.elements.at(ElementKind::Hair), 3);
  EXPECT_FLOAT_EQ(saved[0].look.colors.at(ColorPart::Skin).r, 0.8f);
  EXPECT_EQ(saved[1].look, look->Current());
  // Closing ends the manager while the look is still on the figure, the moment at which an
  // automatic save would add a third file.
  world.Close();
  EXPECT_EQ(looks::ListSavedLooks().size(), 2u) << "closing saves nothing";
}

// The error count is checked after each step, so a missing report and a repeated one both fail.
// The hair widget reports once on waking and once on release, and the slider once on waking and
// once on its change.
TEST_F(Customize, WithoutAManagerOrAFigureOrASliderTheStepsThatNeedThemFailAndChangeNothing) {
  MakeScene(/*withManager=*/false);
  MakeCanvas();
  auto& hair = Widget<Korvani::CharCustomChangeHair>("Hair");
  hair.m_NewHairIndex = 2;
  world.Awaken(hair.object());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the missing manager, at creation";
  Pointer(Phase::Down, Middle(hair));
  Pointer(Phase::Up, Middle(hair));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "and again at the release";
  EXPECT_EQ(look->element(ElementKind::Hair), 0);
  auto& tall = world.CreateDormantObject("Tall", &canvas->transform());
  auto& bar = tall.AddComponent<engine::ui::Element>();
  bar.anchorMin = bar.anchorMax = bar.pivot = {0, 0};
  bar.position = {600, 100};
  bar.size = {400, 40};
  tall.AddComponent<engine::ui::Image>();
  tall.AddComponent<engine::ui::Slider>();
  tall.AddComponent<Korvani::CharCustomChangeBodyShape>().type = BodyShape::Tall;
  world.Awaken(tall);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  // x = 800 is the middle of the slider's 600 to 1000, so the press moves it from 0 to 0.5 and
  // fails. The release at the same place changes nothing and adds no error.
  Pointer(Phase::Down, {800, 120});
  Pointer(Phase::Up, {800, 120});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4) << "each change of the slider fails";
  EXPECT_FLOAT_EQ(look->shape(BodyShape::Tall), 0);

  // A body-shape widget whose object has no slider.
  auto& managers = world.CreateDormantObject("Managers");
  // With a manager and its figure now present, the missing slider is the one thing left to report.
  // The message is checked here instead of the count.
  managers.AddComponent<CharacterCustomize>().m_Character = look;
  world.Awaken(managers);
  auto& bare = world.CreateDormantObject("Bare", &canvas->transform());
  bare.AddComponent<engine::ui::Element>();
  bare.AddComponent<Korvani::CharCustomChangeBodyShape>();
  world.Awaken(bare);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs a Slider"));
}

TEST_F(Customize, AManagerWithoutItsFigureFailsAtCreation) {
  // Without a saved look there would be nothing to put back, and the unchanged count below would
  // prove nothing.
  looks::SaveLook(Saved(1));
  MakeScene(/*withManager=*/true, /*withFigure=*/false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no m_Character"));
  EXPECT_EQ(changeCount, 0);
}

}  // namespace
