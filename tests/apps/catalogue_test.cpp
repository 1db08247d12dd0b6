// The game's own script nodes as scene authors find them: each class under its exact title and
// category path, as the scene tool lists them, and each written in a content file with every
// one of its settings.

#include "kits/scripting/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content_copy.h"
#include "engine/content/yaml_reader.h"

namespace {

// One expected row of the catalogue. The listing test compares all three strings exactly; the
// content file test uses only className, both to look the type up in the registry and as the map
// key to find in the file. The title need not repeat the end of the category:
// ShopCloseJobInterface is titled "Close Job Interface" but sits under "Korvani/Shop/Job Close".
struct Node {
  // Spelled and cased exactly as registered, as in "instructionBrevanIKaimWeight" with its small
  // first letter. Tidying a name here alone breaks both tests, since the registry and the content
  // file go by the same string.
  const char* className;
  const char* title;
  // The whole path with its last part included, divided by slashes. A node at the top level has no
  // slash at all, such as "Parent".
  const char* category;
};

// Instructions, conditions, events, getters, the setter, spots and input values.
constexpr Node kGameNodes[] = {
    {"InstructionSetAllActiveFomList", "Set all Active from List", "Application/Set all Active from List"},
    {"InstructionCommonAudioSourceStop", "Stop Audio Source", "Audio/Stop Audio Source"},
    {"instructionBrevanIKaimWeight", "BrevanIK set AimIK blend", "BrevanIK/Set AimIK Blend"},
    {"StandardScreenshot", "Take a Standard Screenshot", "Cameras/Take a Standard Screenshot"},
    {"InstructionCharacterMount", "Mount Character", "Characters/Animation/Mount Character"},
    {"InstructionCharacterUnmount", "Unmount Character", "Characters/Animation/Unmount Character"},
    {"EventCharacterOnLandStoreVelocity", "On Land Store Velocity", "Characters/On Land Store Velocity"},
    {"GetGameObjectFirstChild", "Child First", "Child First"},
    {"GetGameObjectSecondChild", "Child Second", "Child Second"},
    {"InputValueVector2JoylinePrimary", "Primary Input", "Joyline/Primary Input"},
    {"InputValueVector2JoylineSecondary", "Secondary Input", "Joyline/Secondary Input"},
    {"InputValueTouchpad", "Touchpad", "Joyline/Touchpad"},
    {"GetAIDestinationCharacter", "AI Destination Character", "Korvani/AI Destination Character"},
    {"GetAIDestinationIndex", "AI Destination Index", "Korvani/AI Destination Index"},
    {"GetAIDestinationShop", "AI Destination Shop", "Korvani/AI Destination Shop"},
    {"AIActivatePassengerArea", "AI Activate Passenger Area", "Korvani/AI/AI Activate Passenger Area"},
    {"AIDestinationFindDeliveryPoint", "Find Delivery Point", "Korvani/AI/Find Delivery Point"},
    {"AIDestinationFinishNextAction", "Finish Next AI Destination", "Korvani/AI/Finish Next AI Destination"},
    {"AIGiveBuyedItem", "Give Buyed Item", "Korvani/AI/Give Buyed Item"},
    {"AIDestinationGoToNext", "Go To Next Destination", "Korvani/AI/Go To Next Destination"},
    {"AIAgentMoveToTarget", "Move To Target", "Korvani/AI/Move To Target"},
    {"AIDestinationSetActiveAgent", "Set Active Agent From Destination",
     "Korvani/AI/Set Active Agent From Destination"},
    {"AIDestinationStartQueue", "Start Queue Destination", "Korvani/AI/Start Queue Destination"},
    {"AIDestinationStartQueueOrder", "Start Queue Order", "Korvani/AI/Start Queue Order"},
    {"AIDestinationStartWander", "Start Wander", "Korvani/AI/Start Wander"},
    {"AITravelDestinationSetup", "Travel Dest Setup", "Korvani/AI/Travel Dest Setup"},
    {"AITravelDestinationCheck", "Travel Destination Check Move", "Korvani/AI/Travel Destination Check Move"},
    {"AITravelDestinationGo", "Travel Go To Pickup Point", "Korvani/AI/Travel Go To Pickup Point"},
    {"SpotLookOnFocus", "Always Look on Focus", "Korvani/Always Look on Focus"},
    {"AnimatorPlayStatename", "Play State Name", "Korvani/Animator/Play State Name"},
    {"ManagerPlaySFX", "Play SFX", "Korvani/Audio/Play SFX"},
    {"FullBodyBipedIKSettings", "Full Body Biped IK Set", "Korvani/Brevan IK/Full Body Biped IK Set"},
    {"BriskPoolDespawn", "Brisk Despawn", "Korvani/Brisk/Brisk Despawn"},
    {"BriskPoolSpawn", "Brisk Spawn", "Korvani/Brisk/Brisk Spawn"},
    {"BriskToggleOff", "Brisk Toggle Off", "Korvani/Brisk/Brisk Toggle Off"},
    {"BriskToggleOn", "Brisk Toggle On", "Korvani/Brisk/Brisk Toggle On"},
    {"ChangeCameraRunningMode", "Change Run Mode", "Korvani/Camera/Change Run Mode"},
    {"ClearGameData", "Clear Data", "Korvani/Clear Data"},
    {"SetActiveComponentFromList", "Enable Components From List", "Korvani/Components/Enable Components From List"},
    {"SetActiveHotspot", "Set Active Hotspot", "Korvani/Components/Set Active Hotspot"},
    {"GetValueOfCurrency", "Currency Value", "Korvani/Currency Value"},
    {"AddMoney", "Add Money", "Korvani/Currency/Add Money"},
    {"ReduceMoney", "Reduce Money", "Korvani/Currency/Reduce Money"},
    {"GetVehicleGameObject", "Current Vehicle", "Korvani/Current Vehicle"},
    {"PathDrawerSetDestination", "Draw Destination", "Korvani/Draw Destination"},
    {"MPlayAnimation", "Play Animation", "Korvani/Frameloom/Play Animation"},
    {"InitializeAds", "Initialize Ads", "Korvani/Initialize Ads"},
    {"LockInteraction", "Lock Interaction", "Korvani/Interaction/Lock Interaction"},
    {"ManagerFadingSystem", "Fade Interface", "Korvani/Interface/Fade Interface"},
    {"ManagerSetActiveUI", "Set Active UI", "Korvani/Interface/Set Active UI"},
    {"ManagerUIFadingSystem", "UI Panel Fading System", "Korvani/Interface/UI Panel Fading System"},
    {"InventoryAddItem", "Add Item", "Korvani/Inventory/Add Item"},
    {"InventoryAddItemFromReflection", "Add Item From Reflection", "Korvani/Inventory/Add Item From Reflection"},
    {"IsDriving", "Is Driving", "Korvani/Is Driving"},
    {"IsFuelEmpty", "Is Fuel Empty", "Korvani/Is Fuel Empty"},
    {"IsJobAvailable", "Is Job Available", "Korvani/Is Job Available"},
    {"IsMobile", "Is Mobile", "Korvani/Is Mobile"},
    {"IsAIPassengerAreaEmpty", "Is Passenger Area Empty", "Korvani/Is Passenger Area Empty"},
    {"IsWorkHere", "Is Work Here", "Korvani/Is Work Here"},
    {"GetStringItemName", "Item Name", "Korvani/Item Name"},
    {"GetStringItemReflectionName", "Item Reflection Name", "Korvani/Item Reflection Name"},
    {"GetMainShot", "Main Shot", "Korvani/Main Shot"},
    {"ManagerOpenJournal", "Open Journal", "Korvani/Manager/Open Journal"},
    {"ManagerOpenSettings", "Open Setting", "Korvani/Manager/Open Setting"},
    {"ManagerOpenCoinShop", "Open Shop Coin", "Korvani/Manager/Open Shop Coin"},
    {"ManagerShowNotification", "Show Notif", "Korvani/Notification/Show Notif"},
    {"ManagerShowNewNotification", "Show Notification", "Korvani/Notification/Show Notification"},
    {"GetParentOfGameManager", "Parent Of Game Manager", "Korvani/Parent Of Game Manager"},
    {"GetParentOfPedSpawner", "Parent Of Ped Spawner", "Korvani/Parent Of Ped Spawner"},
    {"GetPlayerObject", "Player", "Korvani/Player"},
    {"PlayerDataIncreaseValue", "Increase Value", "Korvani/Player Data/Increase Value"},
    {"GetPlayerModel", "Player Model", "Korvani/Player Model"},
    {"GetStringPlayerName", "Player Name", "Korvani/Player Name"},
    {"RemoveAds", "Remove Ads", "Korvani/Remove Ads"},
    {"SpotSetActiveComponent", "Set Active Component", "Korvani/Set Active Component"},
    {"SpotSetActiveComponentFocus", "Set Active Component Focus", "Korvani/Set Active Component Focus"},
    {"SpotSetActiveObject", "Set Active Object", "Korvani/Set Active Object"},
    {"SpotSetActiveObjectFocus", "Set Active Object Focus", "Korvani/Set Active Object Focus"},
    {"MaterialSetEmission", "Set Emission", "Korvani/Set Emission"},
    {"ManagerSetMouseState", "Set Mouse State", "Korvani/Set Mouse State"},
    {"SettingsSaveData", "Save Settings", "Korvani/Settings/Save Settings"},
    {"ShopPedestrianBuyItem", "AI Buy Item", "Korvani/Shop/AI Buy Item"},
    {"ShopAddItemToCart", "Add item to cart", "Korvani/Shop/Add item to cart"},
    {"ShopApplyJobFromBroker", "Apply Job From Broker", "Korvani/Shop/Apply Job From Broker"},
    {"ShopBuyItemWithCash", "Buy item", "Korvani/Shop/Buy item"},
    {"ShopCloseJobInterface", "Close Job Interface", "Korvani/Shop/Job Close"},
    {"ShopOpenJobInterface", "Open Job Interface", "Korvani/Shop/Job Open"},
    {"ShopCloseInterface", "Close Shop Interface", "Korvani/Shop/Shop Close"},
    {"ShopOpenInterface", "Open Shop Interface", "Korvani/Shop/Shop Open"},
    {"ShowInterstitial", "Show Interstitial", "Korvani/Show Interstitial"},
    {"SpotTooltipItemName", "Show Item Name", "Korvani/Show Item Name"},
    {"SpotTooltipItemNameFocus", "Show Item Name Focus", "Korvani/Show Item Name Focus"},
    {"SpotTooltipItemReflectionName", "Show Item Reflection Name", "Korvani/Show Item Reflection Name"},
    {"SpotTooltipItemReflectionNameFocus", "Show Item Reflection Name Focus",
     "Korvani/Show Item Reflection Name Focus"},
    {"ShowRewarded", "Show Rewarded", "Korvani/Show Rewarded"},
    {"SkylineSetTime", "Set Time", "Korvani/Skyline/Set Time"},
    {"SpotTooltipTextMeshUI", "Text Mesh UI", "Korvani/Text Mesh UI"},
    {"SpotTooltipTextMeshUIFocus", "Text Mesh UI Focus", "Korvani/Text Mesh UI Focus"},
    {"TransformMovePosition", "Transform Move", "Korvani/Transform/Transform Move"},
    {"GetDecimalOfVault", "Decimal Of Data", "Korvani/Vault/Decimal Of Data"},
    {"VaultDeleteData", "Delete Data", "Korvani/Vault/Delete Data"},
    {"IsDataTrue", "Is Data True", "Korvani/Vault/Is Data True"},
    {"IsFileExists", "Is File Exists", "Korvani/Vault/Is File Exists"},
    {"IsStringDataAvailable", "Is String Available", "Korvani/Vault/Is String Available"},
    {"VaultLoadCustomBool", "Load Custom Boolean", "Korvani/Vault/Load Custom Boolean"},
    {"VaultLoadCustomDecimal", "Load Custom Decimal", "Korvani/Vault/Load Custom Decimal"},
    {"VaultLoadCustomString", "Load Custom String", "Korvani/Vault/Load Custom String"},
    {"VaultLoad", "Load Data", "Korvani/Vault/Load Data"},
    {"VaultSaveCustomBool", "Save Custom Bool", "Korvani/Vault/Save Custom Bool"},
    {"VaultSaveCustomDecimal", "Save Custom Decimal", "Korvani/Vault/Save Custom Decimal"},
    {"VaultSaveCustomString", "Save Custom String", "Korvani/Vault/Save Custom String"},
    {"VaultSaveData", "Save Data", "Korvani/Vault/Save Data"},
    {"VehicleEnter", "Enter Vehicle", "Korvani/Vehicle/Enter Vehicle"},
    {"VehicleExit", "Exit Vehicle", "Korvani/Vehicle/Exit Vehicle"},
    {"VehicleExitOnImpact", "Exit Vehicle On Impact", "Korvani/Vehicle/Exit Vehicle On Impact"},
    {"VehicleRefillFuel", "Refill Fuel", "Korvani/Vehicle/Refill Fuel"},
    {"InstructionLogicCheckConditionsExecuteElse", "Check Conditions and Branch to Alternative Instructions",
     "Logic/Check Conditions and execute, else execute remaining instructions"},
    {"InstructionLogicCheckConditionsElse", "Check Conditions with Else", "Logic/Check Conditions with Else"},
    {"GetGameObjectParent", "Parent", "Parent"},
    {"GetGameObjectParentOfParent", "Parent Second", "Parent Second"},
    {"GetGameObjectThirdParent", "Parent Third", "Parent Third"},
    {"EventOnCollisionVelocity", "On Collide Velocity", "Physics/On Collide Velocity"},
    {"GetTranslateStringTextArea", "Translated Text Area", "Translated Text Area"},
    {"GetStringUIInputField", "Input Field Inkline", "UI/Input Field Inkline"},
    {"SetStringInputField", "New Input Field", "UI/New Input Field"},
};

// The listing is made once from all the registered types, and each row is then searched for in
// that text, so the order of the table does not matter. The check runs one way: a node that is
// listed but has no row in the table does not fail it.
TEST(NodeCatalogue, ListsEveryOneOfTheGamesNodesUnderItsTitleAndCategory) {
  // The count is kept by hand, so adding or removing a row means changing this number too. It
  // catches a row lost by accident, which the loop below could not notice because it only visits
  // the rows that are left.
  EXPECT_EQ(std::size(kGameNodes), 125u);
  const std::string listing = scripting::CatalogueListing(apps::Types());
  for (const Node& node : kGameNodes) {
    // Rebuilds the line as the listing should print it, for example IsMobile, tab, Is Mobile, tab,
    // Korvani/Is Mobile, newline. The tabs and the closing newline hold the title and the category
    // to their full length: a category listed as "Korvani/Is Mobile Game" would not match that
    // row. A change to the listing's separators therefore fails every row at once.
    const std::string line = std::string(node.className) + "\t" + node.title + "\t" + node.category + "\n";
    // An EXPECT lets the loop go on, so one run names all the missing rows.
    EXPECT_NE(listing.find(line), std::string::npos) << "not listed: " << line;
  }
}

// Every map entry named after a node in the tree, with the settings its map gives.
void CollectNodes(const engine::DataNode& node, std::map<std::string, std::set<std::string>>& found) {
  // A sequence adds nothing itself; its items are walked and the function then returns at the map
  // test below. Scalars return there too, which is what ends the recursion.
  if (node.IsSequence())
    for (const engine::DataNode& item : node.items()) CollectNodes(item, found);
  if (!node.IsMap()) return;
  for (const auto& [key, value] : node.entries()) {
    for (const Node& n : kGameNodes)
      if (key == n.className) {
        // Indexing creates the entry even when no settings follow, so a node written without any
        // still counts as written. If a node appears more than once, its settings are merged: one
        // place giving a and another giving b count as both.
        std::set<std::string>& settings = found[key];
        // Only the names directly under the node are its settings. From a node holding x, which
        // itself holds y, x is recorded and y is not.
        if (value.IsMap())
          for (const auto& entry : value.entries()) settings.insert(entry.first);
      }
    // Every value is walked, whether or not its key was a node, because nodes may sit below
    // ordinary keys or inside the settings of other nodes.
    CollectNodes(value, found);
  }
}

// tests/apps/every_node.yaml names each node once with all its settings; the scene passes the
// check among the town's own content.
TEST(NodeCatalogue, EachNodeIsWrittenInAContentFileWithAllItsSettings) {
  // The path starts from the source folder given by the build, not from the working directory of
  // the test.
  const std::filesystem::path fixture = std::filesystem::path(KORVANI_SOURCE_DIR) / "tests/apps/every_node.yaml";
  engine::Diagnostics diagnostics;
  const std::optional<engine::DataNode> tree =
      content::ParseYaml(apps_test::ReadFile(fixture), fixture.string(), diagnostics);
  // Stops here, as the tree is dereferenced below and an empty optional must not be.
  ASSERT_TRUE(tree);
  std::map<std::string, std::set<std::string>> found;
  CollectNodes(*tree, found);
  for (const Node& node : kGameNodes) {
    const engine::TypeInfo* type = apps::Types().Find(node.className);
    // This must stop the test too, since the type's fields are read through the pointer further
    // down.
    ASSERT_NE(type, nullptr) << node.className;
    // Asks with count because indexing would insert an empty entry for the absent node. Once this
    // has passed, the indexing in the loop below finds an entry that is already there.
    ASSERT_TRUE(found.count(node.className)) << node.className << " is not written";
    // The fields come from the registry, so a setting newly added to a node class fails here until
    // every_node.yaml writes it as well. A type with fields a and b whose entry gives only a
    // yields one failure, naming b. The setting's value is not looked at here, only its name.
    for (const engine::FieldInfo* field : type->AllFields())
      EXPECT_TRUE(found[node.className].count(field->name))
          << node.className << "." << field->name << " is not written";
  }

  const apps_test::ContentCopy copy("every-node");
  // The fixture goes into the copy so that it is checked together with the rest of the content.
  // copy_file makes no folders and refuses to overwrite, so the copy must already have a scenes
  // folder and no every_node.yaml in it; otherwise it throws and the test fails.
  std::filesystem::copy_file(fixture, copy.folder() / "scenes/every_node.yaml");
  // Must come after the file is in place, or the check would run without it. On a mismatch the
  // comparison prints the text that Faults returned.
  EXPECT_EQ(copy.Faults(), "");
}

}  // namespace
