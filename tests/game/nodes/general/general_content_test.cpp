// The getters and the general nodes as a scene author writes them: a scene file using every
// setting, loaded through the real content loader with every type the game knows, then run;
// and each node's line in the catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "game/core/game_manager.h"
#include "game/nodes/general/brisk_nodes.h"
#include "game/nodes/general/component_switches.h"
#include "game/nodes/general/conditions.h"
#include "game/nodes/general/manager_getters.h"
#include "game/nodes/general/player_name.h"
#include "game/nodes/general/text_getters.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/nodes/set_active.h"
#include "kits/scripting/variables.h"

namespace {

namespace fs = std::filesystem;

// Built on the first call and kept until the program ends. The stores and worlds in these tests
// refer to this one registry, so it has to outlive them and its address must not change.
const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry types = [] {
    engine::TypeRegistry t;
    // Registers the types of the whole game, so that a name in the scene below or in the catalogue
    // table is looked up as the game would look it up.
    apps::RegisterAllTypes(t);
    return t;
  }();
  return types;
}

// Every getter, the setter, the three conditions and the seven instructions, each with all of
// its settings. Only the trigger runs: the shared list is loaded, checked and left alone, so
// nothing is saved.
const char* kScene = R"(
objects:
  - name: Hud
    components:
      # Touch mode is off until the manager's start forces it, before the trigger below starts.
      - GameManager: {isMobile: false, mainShot: /Front Shot, player: /Player, playerModel: /Player/Model}
  - name: Front Shot
    position: [0, 4, -6]
    components: [CameraShot: {fieldOfView: 40}]
  - name: Player
    children: [{name: Model}]
  - name: Taxi
    active: false  # a bare controller, never driven
    components: [VantorCarController: {fuelCurrent: 20, fuelMax: 50}]
  - name: Name Field
    components: [InputField: {text: Budi}]
  - name: Music
    components: [Toggle: {isOn: false}]
  - name: Counter
    components: [Hotspot: {radius: 2}]
  - name: Lamps
    components:
      - ListVariables: {values: [{object: /Counter}, {number: 3}]}
  - name: Lantern
    active: false
  - name: Globals
    components:
      - GlobalVariables:
          variables:
            - {name: who, text: ""}
            - {name: shot, object: /Player}
            - {name: text, text: ""}
  - name: Script
    components:
      - Actions:
          instructions:
            - VaultSaveCustomString: {m_Value: {GetStringPlayerName: }, m_Text: {GetStringItemName: {m_Item: items/es_teh}}}
            - VaultLoadCustomString:
                m_Set: {SetStringInputField: {m_InputField: /Name Field}}
                m_Text: {GetTranslateStringTextArea: {m_Text: "Nasi\nGoreng"}}
            - InstructionSetActive:
                m_GameObject: {GetVehicleGameObject: }
                m_Active: false
            - InstructionSetActive: {m_GameObject: {GetPlayerModel: }, m_Active: true}
            - InstructionSetActive: {m_GameObject: {GetParentOfGameManager: }, m_Active: true}
            - InstructionSetActive: {m_GameObject: {GetPlayerObject: }, m_Active: true}
            - SetActiveComponentFromList: {m_ListVariable: /Lamps, m_Type: Hotspot, m_SetActive: false}
            - SetActiveHotspot: {m_Target: /Counter, m_State: true}
            - BriskPoolSpawn: {m_GameObject: /Lantern}
            - BriskPoolDespawn: {m_GameObject: {GetGameObjectFirstChild: }}
            - BriskToggleOn: {m_BriskToggle: /Music}
            - BriskToggleOff: {m_BriskToggle: /Music}
            - ChangeCameraRunningMode: {}
            - VaultSaveCustomDecimal:
                m_SavedName: {GetStringUIInputField: {m_InputField: /Name Field}}
                m_Decimal: {GetDecimalOfVault: {m_SavedName: {Global: who}}}
      - Trigger:
          event: OnStart
          conditions:
            - IsDriving: {negate: true}
            - IsMobile: {}
            - IsFuelEmpty: {m_Vehicle: /Taxi}
          instructions:
            - BriskToggleOn: {m_BriskToggle: /Music}
  - name: Shelf
    components:
      - Actions:
          instructions:
            - VaultSaveCustomString:
                m_Value: {GetStringItemReflectionName: {m_Item: /Lantern}}
                m_Text: {GetStringUIInputField: {m_InputField: /Name Field}}
)";

// Loads the scene from a real file, then checks it in two ways: the Script object's list is
// inspected without being run, and one step lets the trigger run by itself.
TEST(GeneralNodesContent, EverySettingLoadsFromAScene) {
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("korvani-general-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  { std::ofstream(folder / "snippet.yaml") << kScene; }
  // The store reads the game's real content, which the scene needs for its item, items/es_teh. It
  // is declared before the world that points to it, so it is destroyed after that world.
  content::ContentStore store(KORVANI_CONTENT_DIR, Types());
  engine::World world({.types = &Types(), .assets = &store});
  engine::Diagnostics diagnostics;
  // The file is complete by now: the stream that wrote it was a temporary, closed at the end of
  // its own statement.
  ASSERT_TRUE(content::LoadScene(world, folder / "snippet.yaml", diagnostics)) << diagnostics.Text();
  // The scene is in memory once it has loaded, so its file can go before the checks start.
  fs::remove_all(folder);
  // Errors gathered during the load are checked apart from its return value, so a setting that was
  // reported but did not stop the load still fails the test.
  EXPECT_FALSE(diagnostics.HasErrors()) << diagnostics.Text();

  // The component holds an instruction list, and that list holds the vector of nodes, hence the
  // doubled name.
  auto& actions = world.Find("/Script")->GetComponent<scripting::Actions>()->instructions.instructions;
  // An assertion that ends the test, because the fixed indices below, up to 13, rely on this size.
  ASSERT_EQ(actions.size(), 14u);
  const auto* load = actions[1].get();
  // The scene's text has a line break between its two words; the caption shows it as a space and
  // so stays on one line.
  EXPECT_EQ(scripting::DisplayCaption(*load), "Set Name Field = Nasi Goreng");
  // A cast to a reference throws when the type does not match, so this line also checks that entry
  // 6 became the right node.
  const auto& list = dynamic_cast<const SetActiveComponentFromList&>(*actions[6]);
  // The scene gives the component type as a plain name. Loading must turn it into the registered
  // type itself, so the addresses are compared.
  EXPECT_EQ(list.m_Type.type, &scripting::Hotspot::StaticType());
  // The setting is a field that is asked for its value. Here it is a constant, so empty Args are
  // enough.
  EXPECT_FALSE(list.m_SetActive.Get(scripting::Args()));
  EXPECT_EQ(scripting::DisplayCaption(*actions[7]), "Hotspot True Counter");
  EXPECT_EQ(scripting::DisplayCaption(*actions[8]), "Spawn Lantern");
  // The target is a getter and not a picked object, so the caption shows the getter's own words.
  EXPECT_EQ(scripting::DisplayCaption(*actions[9]), "Despawn First Child");
  // Both settings are getters, one inside another on the right, and each adds its own caption:
  // "Name Field" for the input field and "Global who" for the variable that names the saved value.
  EXPECT_EQ(scripting::DisplayCaption(*actions[13]), "Save Name Field = Global who Data");

  // The trigger's conditions hold at the start (walking, touch mode forced by the manager's own
  // start, a tank not full); its list switches the toggle on.
  world.Step(0.02f);
  // The toggle is loaded as off and the Script list is not run, so finding it on shows that the
  // three conditions held together. IsFuelEmpty holds here for the Taxi's 20 out of 50.
  EXPECT_TRUE(world.Find("/Music")->GetComponent<engine::ui::Toggle>()->isOn);
  // The getter takes no settings and finds the shot through the manager. The field of view of 40,
  // set on Front Shot in the scene, shows that it is the right one.
  const scripting::CameraShot* shot = GetMainShot().Get(scripting::Args());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->fieldOfView, 40);
  // Compares the objects themselves, so another object that happened to be called Model would not
  // pass.
  EXPECT_EQ(GetPlayerModel().Get(scripting::Args()), world.Find("/Player/Model"));
}

TEST(GeneralNodesContent, EveryNodeIsCataloguedWithItsTitleAndPath) {
  // A row holds the type's name, then its title and its menu path with a tab between them. The
  // name stands apart because it is also the key for the registry. A path without a slash, as for
  // GetGameObjectParent, belongs to no group.
  const std::pair<const char*, const char*> expected[] = {
      {"GetPlayerObject", "Player\tKorvani/Player"},
      {"GetPlayerModel", "Player Model\tKorvani/Player Model"},
      {"GetParentOfGameManager", "Parent Of Game Manager\tKorvani/Parent Of Game Manager"},
      {"GetParentOfPedSpawner", "Parent Of Ped Spawner\tKorvani/Parent Of Ped Spawner"},
      {"GetVehicleGameObject", "Current Vehicle\tKorvani/Current Vehicle"},
      {"GetMainShot", "Main Shot\tKorvani/Main Shot"},
      {"GetValueOfCurrency", "Currency Value\tKorvani/Currency Value"},
      {"GetDecimalOfVault", "Decimal Of Data\tKorvani/Vault/Decimal Of Data"},
      {"GetStringItemName", "Item Name\tKorvani/Item Name"},
      {"GetStringItemReflectionName", "Item Reflection Name\tKorvani/Item Reflection Name"},
      {"GetStringPlayerName", "Player Name\tKorvani/Player Name"},
      {"GetStringUIInputField", "Input Field Inkline\tUI/Input Field Inkline"},
      {"GetTranslateStringTextArea", "Translated Text Area\tTranslated Text Area"},
      {"SetStringInputField", "New Input Field\tUI/New Input Field"},
      {"GetGameObjectParent", "Parent\tParent"},
      {"GetGameObjectSecondChild", "Child Second\tChild Second"},
      {"GetAIDestinationIndex", "AI Destination Index\tKorvani/AI Destination Index"},
      {"IsDriving", "Is Driving\tKorvani/Is Driving"},
      {"IsMobile", "Is Mobile\tKorvani/Is Mobile"},
      {"IsFuelEmpty", "Is Fuel Empty\tKorvani/Is Fuel Empty"},
      {"SetActiveComponentFromList", "Enable Components From List\tKorvani/Components/Enable Components From List"},
      {"SetActiveHotspot", "Set Active Hotspot\tKorvani/Components/Set Active Hotspot"},
      {"BriskPoolSpawn", "Brisk Spawn\tKorvani/Brisk/Brisk Spawn"},
      {"BriskPoolDespawn", "Brisk Despawn\tKorvani/Brisk/Brisk Despawn"},
      {"BriskToggleOn", "Brisk Toggle On\tKorvani/Brisk/Brisk Toggle On"},
      {"BriskToggleOff", "Brisk Toggle Off\tKorvani/Brisk/Brisk Toggle Off"},
      {"ChangeCameraRunningMode", "Change Run Mode\tKorvani/Camera/Change Run Mode"},
  };
  for (const auto& [name, line] : expected) {
    // The rows share the same checks, so a failure needs the type's name beside it to show which
    // row it came from.
    SCOPED_TRACE(name);
    const engine::TypeInfo* type = Types().Find(name);
    // A type that is not registered ends the test here, as the next line reads through the
    // pointer.
    ASSERT_NE(type, nullptr);
    // For IsMobile the whole line is the name, "Is Mobile" and "Korvani/Is Mobile", parted by
    // tabs. Starting from a std::string is what lets the plain C strings be joined with +.
    EXPECT_EQ(scripting::CatalogueLine(*type), std::string(name) + "\t" + line);
  }
  // The fuller entry is looked up by name and may come back empty, so it is checked before it is
  // read.
  const auto entry = scripting::CatalogueEntry(Types(), "GetMainShot");
  ASSERT_TRUE(entry);
  // Searches for one phrase, the kind of value the getter gives, so the rest of the entry's
  // wording can change without breaking the test. On failure the whole entry is printed.
  EXPECT_NE(entry->find("camera-shot getter"), std::string::npos) << *entry;
}

}  // namespace
