// The shop panel driven through the interface's pointer routing: opening shows category 0's
// tiles, a tap on a tile fills the cart, a tap on a category shows its tiles, a tap on a row
// removes its line.

#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

// A pair of numbers, as content writes a 2D size or position.
engine::DataNode Pair(float x, float y) { return List({std::to_string(x), std::to_string(y)}); }

// Builds a leaf part: a named object with an Element left at its defaults, then one component
// given by its type name, also without settings.
engine::DataNode Child(const char* name, const char* component) {
  return Map({{"name", name}, {"components", List({Map({{"Element", Map({})}}), Map({{component, Map({})}})})}});
}

// A tile or row: a 120-unit square button with the tile's parts inside.
engine::DataNode TileDescription() {
  // The "./" paths of ShopItemInterface are matched by name against the children listed below, so
  // renaming a child means changing its path too, and the paths the tests pass to Text. Gold,
  // Diamond and Count are bare groups around a Text label, so that hiding the group hides the
  // number with it. The background path "." is the tile itself, which is why it carries its own
  // Image.
  return Map({{"name", "Tile"},
              {"components", List({Map({{"Element", Map({{"size", Pair(120, 120)}})}}), Map({{"Image", Map({})}}),
                                   Map({{"Button", Map({})}}),
                                   Map({{"ShopItemInterface", Map({{"icon", "./Icon"},
                                                                   {"frame", "./Frame"},
                                                                   {"background", "."},
                                                                   {"textName", "./Name"},
                                                                   {"textGold", "./Gold/Text"},
                                                                   {"textDiamond", "./Diamond/Text"},
                                                                   {"textTotal", "./Count/Text"},
                                                                   {"valGold", "./Gold"},
                                                                   {"valDiamond", "./Diamond"},
                                                                   {"valTotal", "./Count"},
                                                                   {"btnRemove", "./Remove"}})}})})},
              {"children", List({Child("Icon", "Image"), Child("Frame", "Image"), Child("Name", "Label"),
                                 Map({{"name", "Gold"}, {"children", List({Child("Text", "Label")})}}),
                                 Map({{"name", "Diamond"}, {"children", List({Child("Text", "Label")})}}),
                                 Map({{"name", "Count"}, {"children", List({Child("Text", "Label")})}}),
                                 Child("Remove", "Image")})}});
}

engine::DataNode CategoryDescription() {
  // The toggle group is given by an absolute path, so it depends on the root being named "Panel"
  // and on its "Categories" strip carrying the ToggleGroup.
  return Map({{"name", "Category"},
              {"components", List({Map({{"Element", Map({{"size", Pair(100, 100)}})}}), Map({{"Image", Map({})}}),
                                   Map({{"ShopCategoryButton", Map({})}}),
                                   Map({{"Toggle", Map({{"group", "/Panel/Categories"}})}})})},
              {"children", List({Child("Icon", "Image")})}});
}

// A row across the canvas at height y whose children take their own sizes, laid out by
// `layout`, with an optional further component.
engine::DataNode Strip(const char* name, float y, const char* layout, const char* extra = nullptr) {
  // The anchors run from the left edge to the right, so the width of 0 adds nothing to the canvas
  // width, while the height is a fixed 140. With y at 20, 300 and 600 the strips cover 20 to 160,
  // 300 to 440 and 600 to 740, so they never overlap and a tap meets one strip only.
  engine::DataNode components =
      List({Map({{"Element", Map({{"anchorMin", Pair(0, 0)},
                                  {"anchorMax", Pair(1, 0)},
                                  {"pivot", Pair(0, 0)},
                                  {"position", Pair(0, y)},
                                  {"size", Pair(0, 140)}})}}),
            Map({{layout, Map({{"spacing", "10"}, {"fitChildWidth", "true"}, {"fitChildHeight", "true"}})}})});
  if (extra) components.Append(Map({{extra, Map({})}}));
  return Map({{"name", name}, {"components", components}});
}

// A scene with a working shop panel: the callback given to the scene builds the panel and hands it
// to the managers, then the constructor body adds the shop and the pointer routing. The managers
// hold addresses of this object's own templates, so a Panel has to stay where it was constructed.
struct Panel {
  explicit Panel(Goods& goods)
      : scene([this](Scene& s) {
          engine::Diagnostics d;
          engine::ObjectBuilder builder(s.world, d);
          panel = builder.Build(Map(
              {{"name", "Panel"},
               {"components",
                List({Map({{"Element", Map({})}}), Map({{"Canvas", Map({{"designSize", Pair(1920, 1080)}})}})})},
               {"children", List({Strip("Categories", 20, "HorizontalLayout", "ToggleGroup"),
                                  Strip("Items", 300, "HorizontalLayout"), Strip("Cart", 600, "HorizontalLayout")})}}));
          // References are resolved once the whole tree exists, since they may point at any part
          // of it, and the diagnostics are read before the components awaken, so that a mistake in
          // a description is reported in its own words.
          builder.ResolveReferences();
          EXPECT_FALSE(d.HasErrors()) << d.Text();
          builder.Awaken();
          // The panel starts hidden, so finding it active later proves that ShowShopInterface
          // opened it.
          panel->SetActive(false);
          tile.name = "tile";
          tile.description = TileDescription();
          category.name = "category";
          category.description = CategoryDescription();
          s.manager->uIMerchant = panel;
          s.shops->m_ItemPrefab = &tile;
          s.shops->m_ButtonList = &category;
          s.shops->m_ParentButtonList = &panel->transform().Find("Categories")->object().transform();
          s.shops->m_ParentShopItem = panel->transform().Find("Items");
          s.shops->m_ParentShopCart = panel->transform().Find("Cart");
          s.shops->m_ButtonCheckout = &s.world.CreateObject("Checkout").AddComponent<engine::ui::Button>();
          // The totals: a piece count, and a gold and a diamond group each with its label.
          const auto label = [&](const char* name, engine::SceneObject* parent = nullptr) {
            // Without a parent the label stands at the root of the world; with one it belongs to
            // that group and disappears with it.
            return &s.world.CreateObject(name, parent ? &parent->transform() : nullptr)
                        .AddComponent<engine::text::Label>();
          };
          s.shops->m_TextCart = label("Pieces");
          s.shops->m_TotalGold = &s.world.CreateObject("Total Gold");
          s.shops->m_TextGold = label("Text", s.shops->m_TotalGold.get());
          s.shops->m_TotalDiamond = &s.world.CreateObject("Total Diamond");
          s.shops->m_TextDiamond = label("Text", s.shops->m_TotalDiamond.get());
        }) {
    shop = &scene.AddShop("Warung", [&](Shop& s) {
      // Category 0 holds two goods and category 1 a single one, so the number of tiles alone tells
      // which category is shown.
      s.m_ShopData = {{"Minuman", nullptr, {&goods.tea, &goods.both}}, {"Permata", nullptr, {&goods.gem}}};
      s.itemSpawnPositions = {&scene.world.CreateObject("Spawn").transform()};
    });
    ui = &scene.world.AddService(std::make_unique<engine::ui::UiSystem>(scene.world));
    // The screen matches the canvas's design size, which keeps the canvas scale at 1. Tap relies
    // on this when it uses element rectangles directly as pointer positions.
    ui->SetScreenSize({1920, 1080});
    scene.Frames(1);
  }

  // Returns the children in order, leaving out those already marked for destruction, which can
  // still hang under the parent. The pointers hold only until the strip is refilled, so fetch them
  // again after a change.
  std::vector<engine::SceneObject*> Live(const char* parent) {
    std::vector<engine::SceneObject*> out;
    for (engine::Transform* child : panel->transform().Find(parent)->children())
      if (!child->object().IsDestroying()) out.push_back(&child->object());
    return out;
  }
  void Tap(engine::SceneObject& target) {
    // Layout has to come first, or the rectangle could be from before the latest tiles were added.
    // Down and Up share one id and one position, the centre of the target (60 units in from each
    // edge of a 120-unit tile), so they count as a press and release on the same element.
    ui->Layout();
    const auto& r = target.GetComponent<engine::ui::Element>()->rect();  // the canvas scale is 1 here
    const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    const engine::ui::PointerInput tap[] = {{.id = 1, .position = at, .phase = engine::ui::PointerPhase::Down},
                                            {.id = 1, .position = at, .phase = engine::ui::PointerPhase::Up}};
    ui->Update(tap);
    scene.Frames(1);
  }
  std::string Text(engine::SceneObject& tile, const char* path) {
    // The path must lead to an object that has a Label, as neither lookup is checked.
    return tile.transform().Find(path)->object().GetComponent<engine::text::Label>()->text;
  }

  // The templates and the panel pointer are declared before the scene because members are
  // initialized in this order and the scene's callback fills them in. Declared after it, they
  // would be initialized afterwards and lose what the callback wrote. They also outlive the scene,
  // which uses them.
  engine::Template tile, category;
  engine::SceneObject* panel = nullptr;
  Scene scene;
  Shop* shop = nullptr;
  engine::ui::UiSystem* ui = nullptr;
};

TEST_F(Shops, OpeningShowsCategoryZeroAndTappingTilesFillsTheCart) {
  Panel p(goods);
  p.scene.shops->ShowShopInterface(p.shop);
  p.scene.Frames(1);
  EXPECT_TRUE(p.panel->activeSelf());
  EXPECT_FALSE(p.scene.manager->uIGameplay->activeSelf());
  ASSERT_EQ(p.Live("Categories").size(), 2u);
  EXPECT_EQ(p.Live("Categories")[1]->name(), "Button List 1");
  auto tiles = p.Live("Items");
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(p.Text(*tiles[0], "Name"), "Es Teh");
  EXPECT_EQ(p.Text(*tiles[0], "Gold/Text"), "100");
  EXPECT_TRUE(tiles[1]->transform().Find("Gold")->object().activeSelf());  // priced in both: gold only
  EXPECT_FALSE(tiles[1]->transform().Find("Diamond")->object().activeSelf());
  EXPECT_FALSE(p.scene.shops->m_ButtonCheckout->interactable);
  const ShopManager& m = *p.scene.shops;
  EXPECT_EQ(m.m_TextCart->text, "0");
  EXPECT_FALSE(m.m_TotalGold->activeSelf());
  EXPECT_FALSE(m.m_TotalDiamond->activeSelf());

  // Two taps on the same tile raise the count of one cart line: 2 pieces at 100 gold make 200. No
  // diamonds are owed, so that total stays hidden.
  p.Tap(*tiles[0]);
  p.Tap(*tiles[0]);
  EXPECT_EQ(m.m_TextCart->text, "2");
  EXPECT_TRUE(m.m_TotalGold->activeSelf());
  EXPECT_EQ(m.m_TextGold->text, "200");
  EXPECT_FALSE(m.m_TotalDiamond->activeSelf());
  ASSERT_EQ(p.shop->m_CartItem.size(), 1u);
  EXPECT_EQ(p.shop->m_CartItem[0].totalItem, 2);
  EXPECT_EQ(p.shop->TotalGold(), 200);
  EXPECT_TRUE(p.scene.shops->m_ButtonCheckout->interactable);
  auto rows = p.Live("Cart");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(p.Text(*rows[0], "Count/Text"), "2");
  EXPECT_TRUE(p.scene.Notices(Mode::InGame).empty());  // a tile says nothing

  // Category 1 replaces the tiles, so the list is fetched anew; its one item costs 3 diamonds.
  p.Tap(*p.Live("Categories")[1]);
  tiles = p.Live("Items");
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(p.Text(*tiles[0], "Diamond/Text"), "3");
  EXPECT_TRUE(p.Live("Categories")[1]->GetComponent<engine::ui::Toggle>()->isOn);
  EXPECT_FALSE(p.Live("Categories")[0]->GetComponent<engine::ui::Toggle>()->isOn);

  // The line held 2 pieces, and a single tap drops both, which leaves the cart empty and checkout
  // disabled again.
  p.Tap(*p.Live("Cart")[0]);  // the whole row removes its line
  EXPECT_TRUE(p.shop->m_CartItem.empty());
  EXPECT_TRUE(p.Live("Cart").empty());
  EXPECT_FALSE(p.scene.shops->m_ButtonCheckout->interactable);

  // Any call while open closes; the cart stays for the next opening.
  p.shop->AddItemToCart(&goods.gem, false);
  p.scene.shops->ShowShopInterface(p.shop);
  EXPECT_FALSE(p.panel->activeSelf());
  p.scene.Frames(1);
  EXPECT_TRUE(p.Live("Items").empty());
  // The lines live in the shop's m_CartItem, not in the panel, so reopening makes the row again
  // from there: one gem, 3 diamonds, a count of 1.
  p.scene.shops->ShowShopInterface(p.shop);
  p.scene.Frames(1);
  EXPECT_EQ(p.Live("Cart").size(), 1u);
  EXPECT_EQ(p.shop->TotalDiamond(), 3);
  EXPECT_TRUE(m.m_TotalDiamond->activeSelf());  // a diamond-only cart shows no gold
  EXPECT_EQ(m.m_TextDiamond->text, "3");
  EXPECT_FALSE(m.m_TotalGold->activeSelf());
  EXPECT_EQ(m.m_TextCart->text, "1");
}

}  // namespace
