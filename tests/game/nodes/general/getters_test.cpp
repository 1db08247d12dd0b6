// The getters and the input-field setter, read as the framework reads them: with a record and
// for a given object. The managers sit on objects that get no life cycle, so each test sets
// exactly the state it reads.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/input_field.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/nodes/gameplay/vault_nodes.h"
#include "game/nodes/general/currency_value.h"
#include "game/nodes/general/hierarchy_getters.h"
#include "game/nodes/general/manager_getters.h"
#include "game/nodes/general/player_name.h"
#include "game/nodes/general/stand_point_getters.h"
#include "game/nodes/general/text_getters.h"
#include "game/nodes/general/vault_value.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "kits/save/save_fixture.h"

namespace {

using scripting::Args;
using scripting::ObjectField;

// The getters take no world either, so the constructor makes this one current. Tests that need a
// manager add it to an object from Make, and a bare Town serves as the scene in which the managers
// are missing.
struct Town {
  engine::World world;
  Town() { world.MakeCurrent(); }
  engine::SceneObject& Make(const char* name, engine::SceneObject* parent = nullptr) {
    // Parents are given as transforms, so the object is turned into its transform here, and a null
    // parent puts the new object at the top.
    return world.CreateDormantObject(name, parent ? &parent->transform() : nullptr);
  }
};

// The tree is Root, then A below it, with B and B2 below A. C hangs below B, and Only below B2.
TEST(HierarchyGetters, StepUpAndDownFromTheRunningOrAGivenObject) {
  Town t;
  engine::SceneObject& root = t.Make("Root");
  engine::SceneObject& a = t.Make("A", &root);
  engine::SceneObject& b = t.Make("B", &a);
  engine::SceneObject& c = t.Make("C", &b);  // three ancestors
  engine::SceneObject& b2 = t.Make("B2", &a);
  engine::SceneObject& only = t.Make("Only", &b2);
  (void)only;
  struct Case {
    // Shared ownership lets several rows of the table use the same getter.
    std::shared_ptr<scripting::ObjectGetter> getter;
    engine::SceneObject* from;
    engine::SceneObject* expected;
  };
  const auto parent = std::make_shared<GetGameObjectParent>();
  const auto second = std::make_shared<GetGameObjectParentOfParent>();
  const auto third = std::make_shared<GetGameObjectThirdParent>();
  const auto firstChild = std::make_shared<GetGameObjectFirstChild>();
  const auto secondChild = std::make_shared<GetGameObjectSecondChild>();
  // The null answers mark where the tree ends. From C the third parent is Root, but from B the
  // steps go to A, to Root and then past the top. B2 has one child, so it has no second one. The
  // last row starts from no object at all and must answer null without an error.
  const Case cases[] = {
      {parent, &root, nullptr},    {parent, &c, &b},          {second, &c, &a},           {second, &a, nullptr},
      {third, &c, &root},          {third, &b, nullptr},      {firstChild, &a, &b},       {secondChild, &a, &b2},
      {secondChild, &b2, nullptr}, {firstChild, &c, nullptr}, {parent, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    // The name is read only when there is an object, because the last row has none.
    SCOPED_TRACE(k.getter->Caption() + " from " + (k.from ? k.from->name() : "nothing"));
    // Get takes the starting object from the record and GetFor is handed it directly. Both ways
    // must agree on every row.
    EXPECT_EQ(k.getter->Get(Args(k.from)), k.expected);
    EXPECT_EQ(k.getter->GetFor(k.from), k.expected);
  }
  // Create presets a field pointed at a getter of the same class.
  const ObjectField preset = GetGameObjectSecondChild::Create();
  // The field carries the getter itself, whereas the preset of GetVehicleGameObject further down
  // is an empty pick.
  EXPECT_EQ(preset.source(), ObjectField::Source::Getter);
  // Resolved for A, the field answers its second child, B2, so the preset works without any
  // further setting.
  EXPECT_EQ(preset.Get(Args(&a)), &b2);
}

TEST(StandPointGetters, AnswerThePointsPedestrianShopAndPlace) {
  Town t;
  engine::SceneObject& point = t.Make("Third Point");
  engine::SceneObject& walker = t.Make("Walker");
  auto& destination = point.AddComponent<Korvani::AIDestination>();
  // The number is set to 2 so that the answer can be told from both 0 and the -1 given for an
  // object without an AIDestination.
  destination.index = 2;
  destination.aiCharacter = &walker;
  engine::SceneObject& bare = t.Make("Bare");
  GetAIDestinationIndex index;
  index.m_AIDestination = ObjectField::Self();
  EXPECT_EQ(index.Get(Args(&point)), 2);
  // A missing component is reported through the number and not through an error, so a caller has
  // to tell -1 from a real index.
  EXPECT_EQ(index.Get(Args(&bare)), -1);
  EXPECT_EQ(GetAIDestinationCharacter().GetFor(&point), &walker);
  // The getters that answer objects say null for the same missing component.
  EXPECT_EQ(GetAIDestinationCharacter().GetFor(&bare), nullptr);
  EXPECT_EQ(GetAIDestinationShop().GetFor(&point), nullptr);  // no shop set
}

// A hub on an object below "Town", with the player, its model, a shot and both vehicles.
struct Hub : Town {
  // The order of these members matters. The base Town has its world ready first, and each
  // initializer uses what stands above it: the hud needs the town as its parent, the manager needs
  // the hud, and the model needs the player.
  engine::SceneObject& town = Make("Town");
  engine::SceneObject& hud = Make("Hud", &town);
  Korvani::GameManager& manager = hud.AddComponent<Korvani::GameManager>();
  engine::SceneObject& player = Make("Player");
  engine::SceneObject& model = Make("Model", &player);
  engine::SceneObject& car = Make("Taxi");
  VantorCarController& carController = car.AddComponent<VantorCarController>();
  engine::SceneObject& bike = Make("Scooter");
  Tarsel::BikeController& bikeController = bike.AddComponent<Tarsel::BikeController>();
};

// The rows share one hub and run in order, and nothing is reset between them, so a row starts from
// whatever the earlier ones arranged.
TEST(ManagerGetters, AnswerTheManagersFieldsAlikeForEveryRead) {
  Hub h;
  h.manager.player = &h.player;
  h.manager.playerModel = &h.model;
  struct Case {
    const char* what;
    // Each change is made just before its row is read and not while the table is built, which
    // would apply them all at once.
    std::function<void()> arrange;
    std::shared_ptr<scripting::ObjectGetter> getter;
    engine::SceneObject* expected;
  };
  // Order carries meaning here. The parent must be read before the hud is moved to the top. The
  // motorbike set by its row is still set when the car is added, so the car row also shows that a
  // current car goes before a current motorbike.
  const Case cases[] = {
      {"player", [] {}, std::make_shared<GetPlayerObject>(), &h.player},
      {"model", [] {}, std::make_shared<GetPlayerModel>(), &h.model},
      {"manager's parent", [] {}, std::make_shared<GetParentOfGameManager>(), &h.town},
      {"manager at the top", [&] { h.hud.transform().SetParent(nullptr); }, std::make_shared<GetParentOfGameManager>(),
       nullptr},
      {"walking", [] {}, std::make_shared<GetVehicleGameObject>(), nullptr},
      {"on the motorbike", [&] { h.manager.currentBike = &h.bikeController; }, std::make_shared<GetVehicleGameObject>(),
       &h.bike},
      {"in the car", [&] { h.manager.currentVehicle = &h.carController; }, std::make_shared<GetVehicleGameObject>(),
       &h.car},
      {"model unset", [&] { h.manager.playerModel.Reset(); }, std::make_shared<GetPlayerModel>(), nullptr},
  };
  // The stranger has no part in the hub. If a getter used the object it is given, the answer would
  // differ from the expected one.
  engine::SceneObject& stranger = h.Make("Stranger");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.arrange();
    EXPECT_EQ(k.getter->Get(Args(&stranger)), k.expected);
    EXPECT_EQ(k.getter->GetFor(&stranger), k.expected);  // the given object is ignored
    // The third way of reading takes no object at all and must still give the same answer.
    EXPECT_EQ(k.getter->SceneReference(), k.expected);
  }
  // A destroyed player is none; the manager getters preset a plain, empty pick.
  h.world.Destroy(h.player);
  // The manager's player field is not reset by hand. After the step its reference counts as empty,
  // so the getter answers null and not a dead object.
  h.world.Step(0.02f);
  EXPECT_EQ(GetPlayerObject().Get(Args()), nullptr);
  const ObjectField preset = GetVehicleGameObject::Create();
  // An empty pick names nothing until someone chooses an object, so it does not follow the current
  // vehicle by itself.
  EXPECT_EQ(preset.source(), ObjectField::Source::Pick);
  EXPECT_EQ(preset.SceneReference(), nullptr);
}

// A missing manager is an error, while a manager whose field is unset answers null, as the hub's
// rows show. A caller can thus tell a broken scene from a player who is merely walking.
TEST(ManagerGetters, WithoutAGameManagerEveryReadEndsWithTheMissingManagerError) {
  Town t;
  const std::unique_ptr<scripting::ObjectGetter> getters[] = {
      std::make_unique<GetPlayerObject>(), std::make_unique<GetPlayerModel>(),
      std::make_unique<GetParentOfGameManager>(), std::make_unique<GetVehicleGameObject>()};
  for (const auto& g : getters) {
    SCOPED_TRACE(g->Caption());
    try {
      // The result is dropped, since reaching the next line is already the failure.
      g->Get(Args());
      ADD_FAILURE() << "no error";
    } catch (const engine::MissingReferenceError& e) {
      EXPECT_STREQ(e.what(), "The singleton reference to a GameManager does not found!");
    }
  }
  // This getter answers a shot and not an object, so it cannot stand in the array above.
  EXPECT_THROW(GetMainShot().Get(Args()), engine::MissingReferenceError);
}

// One getter is read at each stage: with no object set, with an object that has no CameraShot, and
// with the shot in place. It follows every change, so it keeps no earlier answer.
TEST(GetMainShot, AnswersTheShotOnTheMainShotObjectOrNone) {
  Hub h;
  GetMainShot getter;
  EXPECT_EQ(getter.Get(Args()), nullptr);  // not set
  engine::SceneObject& spot = h.Make("Shot");
  h.manager.mainShot = &spot;
  EXPECT_EQ(getter.Get(Args()), nullptr);  // no shot on it
  auto& shot = spot.AddComponent<scripting::CameraShot>();
  EXPECT_EQ(getter.Get(Args()), &shot);
  // The field made by Create resolves to the same shot and describes itself with the getter's
  // caption.
  EXPECT_EQ(GetMainShot::Create().Get(Args()), &shot);
  EXPECT_EQ(GetMainShot::Create().Describe(), "Main Shot");
}

// The save kit's fixture is the base, and the current world is added for the nodes that run here.
class SavedNumbers : public savetest::DataFolderTest {
 protected:
  SavedNumbers() { world.MakeCurrent(); }
  engine::World world;
};

// The node that saves and the getter that reads share nothing but the saved name, so the two names
// must match for the number to be found.
TEST_F(SavedNumbers, DecimalOfVaultReadsWhatTheCustomSaveNodeWrote) {
  VaultSaveCustomDecimal save;
  save.m_SavedName = std::string("bestFare");
  save.m_Decimal = 42.0;
  (void)save.Run(Args());
  GetDecimalOfVault getter;
  getter.m_SavedName = std::string("bestFare");
  EXPECT_EQ(getter.Get(Args()), 42);
  getter.m_SavedName = std::string("neverSaved");
  // A name that was never saved reads as 0 without an error, so a caller cannot tell it from a
  // saved 0.
  EXPECT_EQ(getter.Get(Args()), 0);
  VaultSaveCustomString text;
  // In this node m_Value holds the name to save under and m_Text holds the text itself. The getter
  // below therefore looks up "name" and meets a string where it wants a number.
  text.m_Value = std::string("name");
  text.m_Text = std::string("Budi");
  (void)text.Run(Args());
  getter.m_SavedName = std::string("name");
  EXPECT_ANY_THROW(getter.Get(Args()));  // another kind: the store's load error
  EXPECT_EQ(getter.Caption(), "name Data");
}

TEST(GetValueOfCurrency, AnswersTheChosenBalance) {
  Town t;
  auto& wallet = t.Make("Wallet").AddComponent<Korvani::Currency>();
  // The two balances differ, so an answer of 7 can come only from the diamond one.
  wallet.m_GoldValue = 250;
  wallet.m_DiamodValue = 7;
  GetValueOfCurrency getter;
  getter.m_Type = Korvani::Currency::CurrencyType::Diamond;
  EXPECT_EQ(getter.Get(Args()), 7);
  EXPECT_EQ(getter.Caption(), "Diamond Data");
}

// A table with one row, English "Fried Rice" and Indonesian "Nasi Goreng"; the game shows
// Indonesian.
struct Texts : Town {
  // The manager is given the address of this table and not a copy, so a row that a test adds later
  // takes part in the next translation.
  TranslationData table;
  Korvani::InventoryItem rice, unknown;
  Translation& translation = Make("Translation").AddComponent<Translation>();
  Texts() {
    // The first cell is the row's key, followed by English and Indonesian, with Portuguese in the
    // last cell. These are the cells the tests read.
    table.localeData = {
        {"rice", "Fried Rice", "Nasi Goreng", "Nasi Goreng", "Жареный рис", "أرز مقلي", "炒饭", "Arroz Frito"}};
    translation.translationData = &table;
    // With the game in Indonesian, a translated answer differs from the English text stored in the
    // item, so a getter that skipped the translation would be noticed.
    translation.language = Translation::Language::Indonesia;
    rice.name = "rice";
    rice.m_Names = "Fried Rice";
    unknown.name = "kopi";
    unknown.m_Names = "Kopi Tubruk";
  }
};

TEST(TextGetters, ItemNamesAreTranslatedAtEveryReadAndFallBackToTheEmptyText) {
  Texts t;
  GetStringItemName name;
  EXPECT_EQ(name.Get(Args()), "");
  // With no item the name part of the caption is empty and only the ending is left.
  EXPECT_EQ(name.Caption(), "'s Name");
  name.m_Item = &t.unknown;
  EXPECT_EQ(name.Get(Args()), "Kopi Tubruk");  // no row: as it stands
  name.m_Item = &t.rice;
  EXPECT_EQ(name.Get(Args()), "Nasi Goreng");
  t.translation.language = Translation::Language::Portuguese;
  EXPECT_EQ(name.Get(Args()), "Arroz Frito");  // nothing is cached

  engine::SceneObject& bowl = t.Make("Bowl");
  // This getter reaches the name in steps: the field gives an object, the object an
  // InventoryItemReflection, that component an item, and the item a name to translate. A gap at
  // any of these steps gives the empty text and not an error.
  auto& reflection = bowl.AddComponent<Korvani::InventoryItemReflection>();
  GetStringItemReflectionName reflected;
  reflected.m_Item = ObjectField::Self();
  EXPECT_EQ(reflected.Get(Args(&bowl)), "");  // no item on it
  reflection.item = &t.rice;
  EXPECT_EQ(reflected.Get(Args(&bowl)), "Arroz Frito");
  EXPECT_EQ(reflected.Get(Args(&t.Make("Plate"))), "");  // no reflection
  EXPECT_EQ(reflected.Get(Args()), "");                  // no object
  EXPECT_EQ(reflected.Caption(), "Self's Name");
}

TEST(TextGetters, ThePlayersNameIsAnsweredAsStored) {
  Texts t;
  auto& data = t.Make("Player Data").AddComponent<Korvani::PlayerData>();
  data.playerName = "Fried Rice";  // a name that a table row holds stays untranslated
  // The game is in Indonesian here, so a getter that translated would answer "Nasi Goreng".
  EXPECT_EQ(GetStringPlayerName().Get(Args()), "Fried Rice");
}

TEST(TextGetters, ATextAreaShowsOneLineAndTranslatesTheWholeText) {
  Texts t;
  // Only the key, the English cell and the Indonesian cell are filled, which is enough because
  // this row is read while the game shows Indonesian.
  const LocaleData welcome{"welcome", "Welcome\nto town", "Selamat datang\ndi kota", "", "", "", "", ""};
  t.table.localeData.push_back(welcome);
  GetTranslateStringTextArea area;
  area.m_Text.text = "Welcome\nto town";
  // The caption puts a space where the line break stands. The lookup must use the text unchanged,
  // because the row holds it with the break.
  EXPECT_EQ(area.Caption(), "Welcome to town");
  EXPECT_EQ(area.Get(Args()), "Selamat datang\ndi kota");
  // The given object plays no part in the translation, so null is fine.
  EXPECT_EQ(area.GetFor(nullptr), "Selamat datang\ndi kota");
  // Made with a text, it keeps the translation and translates that again on a read.
  const GetTranslateStringTextArea made("Fried Rice");
  // The text is translated once while the getter is being made, so what it stores depends on the
  // language at that moment.
  EXPECT_EQ(made.m_Text.text, "Nasi Goreng");
  t.translation.language = Translation::Language::English;
  // The stored text is now "Nasi Goreng", and English still comes back. The lookup therefore finds
  // a row by its Indonesian cell too, and not by the English one alone.
  EXPECT_EQ(made.Get(Args()), "Fried Rice");
  EXPECT_EQ(GetTranslateStringTextArea::Create("Fried Rice").Get(Args()), "Fried Rice");
}

TEST(TextGetters, TranslatingGettersNeedTheTranslationManager) {
  Town t;
  Korvani::InventoryItem rice;
  GetStringItemName name;
  // The item is set so that the read does not end early with the empty text given for no item.
  name.m_Item = &rice;
  EXPECT_THROW(name.Get(Args()), engine::MissingReferenceError);
  EXPECT_THROW(GetTranslateStringTextArea().Get(Args()), engine::MissingReferenceError);
  // This scene has no PlayerData either, which the test of the stored name adds before it reads.
  EXPECT_THROW(GetStringPlayerName().Get(Args()), engine::MissingReferenceError);
}

// Reading and writing differ on purpose when an object has several input fields: a read takes the
// first, while a write reaches them all.
TEST(InputFieldText, ReadsTheFirstFieldAndWritesEveryField) {
  Town t;
  engine::SceneObject& form = t.Make("Name Form");
  auto& first = form.AddComponent<engine::ui::InputField>();
  first.text = "abc";
  GetStringUIInputField read;
  read.m_InputField = ObjectField::Self();
  EXPECT_EQ(read.Get(Args(&form)), "abc");
  EXPECT_EQ(read.Get(Args(&t.Make("Blank"))), "");             // no input field: the empty text
  EXPECT_EQ(read.Get(Args()), std::nullopt);                   // no object: no text
  EXPECT_EQ(GetStringUIInputField::Create().Get(Args()), "");  // an empty pick reads as the empty text

  // The earlier reference stays in use after another component of the same type is added, so
  // adding one must not move those already there.
  auto& second = form.AddComponent<engine::ui::InputField>();
  second.text = "zzz";
  SetStringInputField write;
  write.m_InputField = ObjectField::Self();
  write.Set("Sari", Args(&form));
  EXPECT_EQ(first.text, "Sari");
  EXPECT_EQ(second.text, "Sari");
  // The two fields are made to differ again, since after the write they were equal and could not
  // show which one a read takes.
  first.text = "first";
  EXPECT_EQ(write.Get(Args(&form)), "first");
  EXPECT_NO_THROW(write.Set("x", Args()));  // no object: nothing
  engine::SceneObject& blank = t.Make("Plain");
  // Writing passes over an object without an input field just as it passes over a missing object.
  EXPECT_NO_THROW(write.Set("x", Args(&blank)));
  EXPECT_EQ(write.Caption(), "Self");

  // Through the setter field that Create presets, as a load node writes it.
  scripting::TextOutput out = SetStringInputField::Create();
  // The field holds the setter, so its Set call goes through to SetStringInputField.
  EXPECT_EQ(out.source(), scripting::TextOutput::Source::Setter);
  EXPECT_NO_THROW(out.Set("y", Args(&form)));  // its field names nothing
}

// This scene has no managers, and captions are asked for without a record. A caption must
// therefore come from the settings of the getter alone, even where reading the same getter would
// throw.
TEST(GetterCaptions, FollowTheirSettings) {
  Town t;
  engine::SceneObject& field = t.Make("Name Field");
  GetStringUIInputField input;
  input.m_InputField = ObjectField::Pick(&field);
  SetStringInputField output;
  output.m_InputField = ObjectField::Pick(&field);
  GetDecimalOfVault vault;
  // The caption names where the saved name comes from, "Global key", and not its value. No such
  // variable exists here, so looking one up would not give this text.
  vault.m_SavedName = scripting::TextField::Global("key");
  Korvani::InventoryItem item;
  // The caption uses the item's own name with its type in brackets, and not the translated name
  // that a read gives.
  item.name = "es_teh";
  GetStringItemName name;
  name.m_Item = &item;
  const std::pair<std::string, std::string> cases[] = {
      {input.Caption(), "Name Field"},
      {output.Caption(), "Name Field"},
      {vault.Caption(), "Global key Data"},
      {name.Caption(), "es_teh (InventoryItem)'s Name"},
      {GetPlayerObject().Caption(), "Player"},
      {GetPlayerModel().Caption(), "Player Model"},
      {GetParentOfGameManager().Caption(), "Parent of Game Manager"},
      {GetVehicleGameObject().Caption(), "Vehicle"},
      {GetMainShot().Caption(), "Main Shot"},
      {GetStringPlayerName().Caption(), "Player's Name"},
  };
  for (const auto& [caption, expected] : cases) EXPECT_EQ(caption, expected);
}

}  // namespace
