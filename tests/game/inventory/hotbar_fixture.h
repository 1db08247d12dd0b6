/*
 * Prepares a hotbar in two stages. The constructor makes the world current, resets what earlier
 * tests left behind and fills in the items; Start then builds the scene around them and runs one
 * frame, in which the hotbar makes its slots. Between the two, a test can write keys to the save
 * store for the hotbar to load. After Start, tests press keys through the input driver or call the
 * slots directly, and read the results from the notes, the HUD buttons and the spawned objects.
 */
#pragma once
// A hotbar on the managers' object with the placer beside it, five slots made from a small slot
// template, a game manager with its HUD buttons, and items made here: a snack to use, a chair to
// place, a crate to drop. Their scripts note what ran; Hold keeps a list running until let go.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/inventory/inventory_slot.h"
#include "game/placement/object_placer.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"
#include "kits/scripting/condition.h"
#include "support/assets_by_path.h"
#include "support/data.h"
#include "support/game_types.h"
#include "support/input_driver.h"
#include "support/note_node.h"

namespace hotbartest {

using Korvani::Inventory;
using Korvani::InventoryItem;
using Korvani::InventorySlot;
using testdata::List;
using testdata::Map;

using testsupport::Note;

// Waits while Held() is true.
class Hold : public scripting::Instruction {
  KORVANI_TYPE(Hold, scripting::Instruction)

 public:
  // One flag is shared by every Hold in the process, so a test can release a list without reaching
  // the node inside it. It outlives a test, which is why the fixture resets it.
  static bool& Held() {
    static bool held = false;
    return held;
  }
  engine::Task<> Run(scripting::Args) override { return Wait(); }

 private:
  // A static coroutine keeps no pointer to its node, so the wait does not depend on the node or on
  // the arguments of Run.
  static engine::Task<> Wait() {
    co_await engine::wait::Until{[] { return !Held(); }};
  }
};

// Never holds.
class Refuse : public scripting::Condition {
  KORVANI_TYPE(Refuse, scripting::Condition)

 public:
  bool Check(const scripting::Args&) override { return false; }
};

// Adds the three nodes defined for tests to the game's own types. The world below is built with
// this registry.
inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<Note, Hold, Refuse>(); }

using Assets = testsupport::AssetsByPath;

// Appends a node, which the list then owns, so the order of calls is the order of running. Only a
// Note has a tag; for other node types the branch is not compiled and a tag passed in is dropped.
template <class T>
void Add(scripting::InstructionList& list, const std::string& tag = {}) {
  auto node = std::make_unique<T>();
  if constexpr (std::is_same_v<T, Note>) node->tag = tag;
  list.instructions.push_back(std::move(node));
}

// The links of InventorySlot are paths from the slot's own object, so "./Name/Text" is the child
// Text of the child Name. Renaming a child below means changing its path here as well. Name has no
// component of its own, as the slot switches the whole object on and off.
inline engine::DataNode SlotDescription() {
  const auto image = [](const char* name) {
    return Map({{"name", name}, {"components", List({Map({{"Image", Map({})}})})}});
  };
  const auto label = [](const char* name) {
    return Map({{"name", name}, {"components", List({Map({{"Label", Map({})}})})}});
  };
  return Map({{"name", "Slot"},
              {"components",
               List({Map({{"Image", Map({})}}), Map({{"InventorySlot", Map({{"icon", "./Icon"},
                                                                            {"background", "./Background"},
                                                                            {"itemName", "./Name"},
                                                                            {"textName", "./Name/Text"},
                                                                            {"imageShortcut", "./Badge"},
                                                                            {"textShortcut", "./Badge/Number"}})}})})},
              {"children",
               List({image("Icon"), image("Background"), Map({{"name", "Name"}, {"children", List({label("Text")})}}),
                     Map({{"name", "Badge"},
                          {"components", List({Map({{"Image", Map({})}})})},
                          {"children", List({label("Number")})}})})}});
}

class Hotbar : public ::testing::Test {
 protected:
  Hotbar() {
    world.MakeCurrent();
    Note::Heard().clear();
    Hold::Held() = false;
    std::filesystem::remove_all(save::DataFolder());
    MakeItems();
  }

  void MakeItems() {
    // The path repeats the key under which the item stands in assets.byPath. A saved slot is
    // brought back through that link, so the two must stay equal.
    snack.name = snack.path = "snack";
    snack.m_Names = "Pisang";
    snack.m_ItemFunction = Inventory::ItemFunction::Useable;
    snack.m_ItemType = Inventory::ItemType::Rare;
    snack.m_Icon = &snackIcon;
    Add<Note>(snack.m_ItemActionsList.m_InstructionsOnUse, "eat");
    Add<Note>(snack.m_ItemActionsList.m_InstructionsOnSelected, "snack on");
    Add<Note>(snack.m_ItemActionsList.m_InstructionsOnUnSelect, "snack off");
    chair.name = chair.path = "chair";
    chair.m_ItemFunction = Inventory::ItemFunction::Placeable;
    // The build item gets a name but no world template, so an attempt to place the chair makes
    // nothing.
    chair.m_BuildObject = &chairBuild;
    chairBuild.name = "chair build";
    crateTemplate.name = "crate";
    // The body starts kinematic, so a test can see that dropping sets it free. The reflection sits
    // on a child, so finding it takes a search below the root.
    crateTemplate.description =
        Map({{"name", "Crate"},
             {"components", List({Map({{"Rigidbody", Map({{"isKinematic", "true"}, {"useGravity", "false"}})}})})},
             {"children",
              List({Map({{"name", "Tag"}, {"components", List({Map({{"InventoryItemReflection", Map({})}})})}})})}});
    crate.name = crate.path = "crate";
    crate.m_CanDrop = true;
    crate.m_Prefab = &crateTemplate;
    crate.m_StatFuel = 5;
    assets.byPath = {{"snack", &snack}, {"chair", &chair}, {"crate", &crate}};
  }

  // The scene, started by one frame.
  void Start() {
    // The snack's name "Pisang" is both the id and the Indonesian text of this row, and in English
    // its slot shows "Banana".
    table.localeData = {{"Pisang", "Banana", "Pisang", "Pisang", "Банан", "موز", "香蕉", "Banana"}};
    auto& managers = world.CreateObject("Managers");
    managers.AddComponent<Translation>().translationData = &table;
    manager = &world.CreateObject("Hud").AddComponent<Korvani::GameManager>();
    manager->colorRare = {0.2f, 0.4f, 1, 1};
    manager->colorSelected = {1, 1, 0, 1};
    manager->colorDefault = {1, 1, 1, 1};
    noticeTemplate.name = "notice";
    noticeTemplate.description =
        Map({{"name", "Notice"},
             {"components", List({Map({{"Notifications", Map({{"notifText", "./Text"}})}})})},
             {"children", List({Map({{"name", "Text"}, {"components", List({Map({{"Label", Map({})}})})}})})}});
    for (auto* prefab : {&manager->notifInGamePrefab, &manager->notifSidePrefab}) *prefab = &noticeTemplate;
    manager->notifInGameParent = &world.CreateObject("In Game").transform();
    manager->notifSideParent = &world.CreateObject("Side").transform();
    for (auto* button : {&manager->btnInteract, &manager->btnPlaceObject, &manager->btnRotateObject,
                         &manager->btnRunWalk, &manager->btnTogglePlaceObject, &manager->btnDropItem})
      *button = &world.CreateObject("Button");
    for (auto* button :
         {&manager->btnPlaceObject, &manager->btnRotateObject, &manager->btnTogglePlaceObject, &manager->btnDropItem})
      (*button)->SetActive(false);  // as the HUD starts
    slotTemplate.name = "slot";
    slotTemplate.description = SlotDescription();
    placer = &managers.AddComponent<BuildSystem::ObjectPlacer>();
    // With its own keys off, the placer reacts to a tap only through the hotbar. One press of F
    // then cannot switch placing twice.
    placer->toggleKey = engine::KeyCode::None;
    placer->placeKey = engine::KeyCode::None;
    inventory = &managers.AddComponent<Inventory>();
    // The template and the parent must be set before the frame at the end of Start, because the
    // slots are made from them there.
    inventory->m_SlotPrefab = &slotTemplate;
    inventory->m_SlotParent = &world.CreateObject("Slots");
    auto& drop = world.CreateObject("Drop Point");
    // An item without a body stays where it appears, so a test can compare its position with this
    // point.
    drop.transform().SetPosition({1, 1, 2});
    inventory->m_DropPosition = &drop.transform();
    inventory->m_SpawnParent = &world.CreateObject("Spawned").transform();
    input.Frames();
  }

  // Counts from 0, while the number keys count from 1: Slot(1) belongs to Alpha2. An index without
  // a slot throws, and so does a negative one, which turns into a huge unsigned number.
  InventorySlot& Slot(int i) { return *inventory->m_Slots.at(static_cast<std::size_t>(i)); }

  // The assets first: the world's managers save links to them as it closes.
  Assets assets;
  TranslationData table;
  engine::Template slotTemplate, noticeTemplate, crateTemplate;
  engine::ui::Sprite snackIcon;
  InventoryItem snack, chair, crate;
  BuildSystem::BuildItem chairBuild;
  // Members are destroyed in reverse order, so the world closes while the items, templates and
  // table declared above it still exist. Moving it up would leave its components with links to
  // destroyed objects.
  engine::World world{{.types = &Types(), .assets = &assets}};
  audio::AudioService* service = &world.AddService(audio::AudioService::OpenLoopback());
  testinput::Driver input{world};
  // These three stay null until Start has run, so Slot cannot be used before it.
  Korvani::GameManager* manager = nullptr;
  BuildSystem::ObjectPlacer* placer = nullptr;
  Inventory* inventory = nullptr;
};

}  // namespace hotbartest
