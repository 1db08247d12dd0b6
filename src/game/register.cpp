/*
 * Enters the game's types in the engine's type registry, one Add call per type, and tells the save
 * kit which members of an inventory item to write beside its link. The single function runs
 * straight through without conditions, so each call to it registers the whole list. A new type
 * needs two edits here: the include that defines it and its own Add line.
 */
#include "game/register.h"

#include "game/ads/ads_components.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notice_life.h"
#include "game/core/notifications.h"
#include "game/core/touch_placement.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/interacted_object.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/made_objects.h"
#include "game/looks/char_custom_widgets.h"
#include "game/looks/character_customize.h"
#include "game/nodes/gameplay/ads_nodes.h"
#include "game/nodes/gameplay/currency_nodes.h"
#include "game/nodes/gameplay/data_events.h"
#include "game/nodes/gameplay/interface_nodes.h"
#include "game/nodes/gameplay/inventory_nodes.h"
#include "game/nodes/gameplay/lock_interaction.h"
#include "game/nodes/gameplay/notification_nodes.h"
#include "game/nodes/gameplay/pedestrian_nodes.h"
#include "game/nodes/gameplay/player_data_nodes.h"
#include "game/nodes/gameplay/shop_nodes.h"
#include "game/nodes/gameplay/vault_nodes.h"
#include "game/nodes/gameplay/vehicle_nodes.h"
#include "game/nodes/general/aim_weight.h"
#include "game/nodes/general/character_mount.h"
#include "game/nodes/general/conditions.h"
#include "game/nodes/general/currency_value.h"
#include "game/nodes/general/draw_destination.h"
#include "game/nodes/general/hierarchy_getters.h"
#include "game/nodes/general/ik_settings.h"
#include "game/nodes/general/play_animation.h"
#include "game/nodes/general/screenshot.h"
#include "game/nodes/general/spot_set_active.h"
#include "game/nodes/general/spot_tooltip.h"
#include "game/nodes/general/stand_point_getters.h"
#include "game/nodes/general/touch_input.h"
#include "game/nodes/general/transform_move.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/placement/build_item.h"
#include "game/placement/builder_ui.h"
#include "game/placement/external_calls.h"
#include "game/placement/object_placer.h"
#include "game/placement/object_remover.h"
#include "game/placement/object_selector.h"
#include "game/placement/pivot_helper.h"
#include "game/placement/player_controller.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/bike_demo.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "game/vehicles/player_leaning.h"
#include "game/vehicles/rider_ik.h"
#include "game/vehicles/skid_manager.h"
#include "game/vehicles/trigger_to_collider.h"
#include "game/vehicles/vehicle_actions.h"
#include "game/vehicles/vehicle_camera.h"
#include "game/vehicles/vehicle_fuel_refill.h"
#include "kits/save/links.h"

// Getters, general conditions and general instructions.
#include "game/nodes/general/brisk_nodes.h"
#include "game/nodes/general/camera_mode.h"
#include "game/nodes/general/component_switches.h"
#include "game/nodes/general/manager_getters.h"
#include "game/nodes/general/text_getters.h"
#include "game/nodes/general/vault_value.h"

// Settings.
#include "game/nodes/general/player_name.h"
#include "game/nodes/general/settings_save.h"
#include "game/settings/settings_components.h"
// The sky clock and the lamps' glow.
#include "game/nodes/general/set_emission.h"
#include "game/nodes/general/sky_set_time.h"

// Trigger events and audio.
#include "game/nodes/general/audio_source_stop.h"
#include "game/nodes/general/collision_velocity.h"
#include "game/nodes/general/land_store_velocity.h"

// The function stands in the global namespace, so types from Korvani, BuildSystem and Tarsel are
// written with their namespace and the others are global. The type is named in the angle brackets
// because Add gets no argument to deduce it from. The registry is the caller's and is filled in
// place; nothing is returned, so a caller gets no result to check.
void RegisterGameTypes(engine::TypeRegistry& registry) {
  registry.Add<Translation>();
  registry.Add<TranslationData>();
  registry.Add<TranslationText>();
  registry.Add<Korvani::GameManager>();
  registry.Add<Korvani::Notifications>();
  registry.Add<Korvani::NoticeLife>();
  registry.Add<Korvani::TouchPlacement>();
  registry.Add<Korvani::DataManager>();
  registry.Add<AdzanTime>();
  registry.Add<Korvani::OnImpactVelocity>();
  registry.Add<Korvani::DataEvents>();
  registry.Add<Korvani::Touchpad>();
  // The primary and the secondary stick values are two types, not one type with a setting, so each
  // has its line.
  registry.Add<InputValueVector2JoylinePrimary>();
  registry.Add<InputValueVector2JoylineSecondary>();
  registry.Add<InputValueTouchpad>();
  registry.Add<Korvani::InteractedObject>();
  registry.Add<LockInteraction>();
  // Two kinds, object and component, each with a plain and a Focus form, make four types. A Focus
  // form is not covered by the line of its plain form.
  registry.Add<SpotSetActiveObject>();
  registry.Add<SpotSetActiveComponent>();
  registry.Add<SpotSetActiveObjectFocus>();
  registry.Add<SpotSetActiveComponentFocus>();
  registry.Add<SpotLookOnFocus>();
  // The tooltips follow the same pattern: three sources, each plain and with Focus, make six
  // lines. A fourth source in both forms would add two.
  registry.Add<SpotTooltipItemName>();
  registry.Add<SpotTooltipItemReflectionName>();
  registry.Add<SpotTooltipTextMeshUI>();
  registry.Add<SpotTooltipItemNameFocus>();
  registry.Add<SpotTooltipItemReflectionNameFocus>();
  registry.Add<SpotTooltipTextMeshUIFocus>();
  registry.Add<Korvani::Currency>();
  registry.Add<Korvani::CurrencyText>();
  registry.Add<Korvani::PlayerData>();
  registry.Add<Korvani::PlayerDataText>();
  registry.Add<Korvani::PlayerDataUI>();
  registry.Add<Korvani::Inventory>();
  registry.Add<Korvani::InventorySlot>();
  // InventoryItem and InventoryItemReflection are separate types, and the nodes and getters
  // further down come in matching pairs, such as InventoryAddItem and
  // InventoryAddItemFromReflection. A change to one half of a pair leaves the other as it was.
  registry.Add<Korvani::InventoryItem>();
  registry.Add<Korvani::InventoryItemReflection>();
  registry.Add<AddMoney>();
  registry.Add<ReduceMoney>();
  registry.Add<InventoryAddItem>();
  registry.Add<InventoryAddItemFromReflection>();
  registry.Add<PlayerDataIncreaseValue>();
  // Not the same type as ManagerShowNotification, which is added further down with the other
  // Manager nodes; both lines are needed.
  registry.Add<ManagerShowNewNotification>();
  // A saved slot names its item's name and asset name beside the link.
  save::RegisterAssetMembers<Korvani::InventoryItem>([](const Korvani::InventoryItem& item, save::Record& members) {
    // The quoted words are the keys in the record and do not follow the C++ members: renaming a
    // member leaves the key alone, while changing the key changes what a record is written with.
    // The item is const here and is only read. The function captures nothing, so it can be kept
    // and called after RegisterGameTypes has returned.
    members.Set("m_Names", item.m_Names).Set("name", item.name);
  });
  registry.Add<Korvani::Shop>();
  registry.Add<Korvani::ShopManager>();
  registry.Add<Korvani::ShopItemInterface>();
  registry.Add<Korvani::ShopCategoryButton>();
  registry.Add<Korvani::ShopDataText>();
  // The shop's nodes are global types, unlike the Korvani components just above, so they take no
  // prefix.
  registry.Add<ShopBuyItemWithCash>();
  registry.Add<ShopAddItemToCart>();
  registry.Add<ShopApplyJobFromBroker>();
  registry.Add<ShopOpenInterface>();
  registry.Add<ShopCloseInterface>();
  registry.Add<ShopOpenJobInterface>();
  registry.Add<ShopCloseJobInterface>();
  registry.Add<ShopPedestrianBuyItem>();
  registry.Add<IsJobAvailable>();
  registry.Add<IsWorkHere>();
  registry.Add<Korvani::AIBehaviour>();
  registry.Add<Korvani::AIDestination>();
  registry.Add<Korvani::AIInterface>();
  registry.Add<Korvani::AITravelDestination>();
  registry.Add<Korvani::PedestrianSpawnManager>();
  registry.Add<Korvani::PedestrianSpawnerPoint>();
  registry.Add<Korvani::PedestrianDestroyer>();
  registry.Add<Korvani::RandomSpawnPosition>();
  registry.Add<AIAgentMoveToTarget>();
  // AIDestinationStartQueue and AIDestinationStartQueueOrder differ only in the ending but are two
  // types, each with its own line.
  registry.Add<AIDestinationStartQueue>();
  registry.Add<AIDestinationStartQueueOrder>();
  registry.Add<AIDestinationGoToNext>();
  registry.Add<AIDestinationFinishNextAction>();
  registry.Add<AIDestinationStartWander>();
  registry.Add<AIDestinationSetActiveAgent>();
  registry.Add<AIActivatePassengerArea>();
  // The spelling is that of the class itself. The same goes for instructionBrevanIKaimWeight and
  // moveObstacle with their small first letters: correcting a name only here would not compile.
  registry.Add<AIGiveBuyedItem>();
  registry.Add<IsAIPassengerAreaEmpty>();
  registry.Add<TransformMovePosition>();
  registry.Add<AIDestinationFindDeliveryPoint>();
  registry.Add<FullBodyBipedIKSettings>();
  registry.Add<AnimatorPlayStatename>();
  registry.Add<MPlayAnimation>();
  registry.Add<instructionBrevanIKaimWeight>();
  registry.Add<AITravelDestinationSetup>();
  registry.Add<AITravelDestinationCheck>();
  registry.Add<AITravelDestinationGo>();
  // Each step through the hierarchy is a type of its own, three for parents and two for children,
  // instead of one type with a depth. A further step therefore means a new class and a new line.
  registry.Add<GetGameObjectParent>();
  registry.Add<GetGameObjectParentOfParent>();
  registry.Add<GetGameObjectThirdParent>();
  registry.Add<GetGameObjectFirstChild>();
  registry.Add<GetGameObjectSecondChild>();
  registry.Add<GetAIDestinationCharacter>();
  registry.Add<GetAIDestinationShop>();
  registry.Add<GetAIDestinationIndex>();
  registry.Add<GetParentOfPedSpawner>();
  registry.Add<BuildSystem::BuildItem>();
  registry.Add<BuildSystem::BuildItemContainer>();
  // Has no members to list, yet it is a component type like the rest and gets its line.
  registry.Add<BuildSystem::PivotHelper>();
  // Placer, selector and remover are registered singly but work as a set: the selector and the
  // remover look for the placer on their own object at start, and the remover looks for the
  // selector too. A missing neighbour is tolerated, since they test the reference before using it.
  registry.Add<BuildSystem::ObjectPlacer>();
  registry.Add<BuildSystem::ObjectSelector>();
  // The concrete view is registered, not IItemSelectionUI, which is a plain interface and no
  // component. The selector finds the view by that interface, so another menu component that
  // implements it would need its own line here, but no change in the selector.
  registry.Add<BuildSystem::BuilderUI>();
  registry.Add<BuildSystem::BuilderObjectUI>();
  // The outline effect and marker that the remover adds while running are engine types and are not
  // in this list.
  registry.Add<BuildSystem::ObjectRemover>();
  // Listens to the OnMenuCollapse event of an ObjectSelector on the same object; without one it
  // walks and looks around with no pause.
  registry.Add<BuildSystem::PlayerController>();
  // Global, although its header lies in the placement folder beside the BuildSystem types.
  registry.Add<ExternalCalls>();
  registry.Add<VantorCarController>();
  registry.Add<VantorTouchInput>();
  registry.Add<Tarsel::BikeController>();
  registry.Add<Tarsel::Input_Manager>();
  registry.Add<Tarsel::NitrousManager>();
  registry.Add<Tarsel::RagdollManager>();
  registry.Add<Tarsel::SkidManager>();
  registry.Add<Tarsel::TriggerToCollider>();
  // The motorbike yard's gauges, camera, keys and bike picker.
  registry.Add<Tarsel::Speedometer>();
  registry.Add<Tarsel::NitrousUI>();
  registry.Add<Tarsel::ThirdPersonCamera>();
  registry.Add<Tarsel::KeyBoardShortCuts>();
  registry.Add<Tarsel::VehicleSelect>();
  registry.Add<Tarsel::IK>();
  registry.Add<Tarsel::PlayerLeaning>();
  registry.Add<Korvani::VehicleActions>();
  registry.Add<Korvani::VehicleCamera>();
  // Global, unlike the Korvani vehicle types on either side of it.
  registry.Add<CameraFollow>();
  registry.Add<Korvani::VehicleFuelRefill>();
  registry.Add<NavmeshPathDraw>();
  registry.Add<moveObstacle>();
  registry.Add<DrawAndStopInputs>();
  registry.Add<ManagerFadingSystem>();
  registry.Add<ManagerUIFadingSystem>();
  registry.Add<ManagerOpenSettings>();
  registry.Add<ManagerOpenCoinShop>();
  registry.Add<ManagerOpenJournal>();
  registry.Add<ManagerSetActiveUI>();
  registry.Add<ManagerPlaySFX>();
  registry.Add<ManagerSetMouseState>();
  registry.Add<ManagerShowNotification>();
  registry.Add<VehicleEnter>();
  registry.Add<VehicleExit>();
  registry.Add<VehicleExitOnImpact>();
  registry.Add<VehicleRefillFuel>();
  registry.Add<PathDrawerSetDestination>();
  // Mounting and unmounting are two instructions, so both lines are needed for a character to get
  // on and off again through nodes.
  registry.Add<InstructionCharacterMount>();
  registry.Add<InstructionCharacterUnmount>();
  registry.Add<StandardScreenshot>();  // photos
  // Ads: the components that interface events call, and the nodes.
  registry.Add<Korvani::AdsBanner>();
  // The Korvani component and the global node ShowInterstitial are different types, as are
  // AdsRewarded and ShowRewarded; registering one does not register the other.
  registry.Add<Korvani::AdsInterstitial>();
  registry.Add<Korvani::AdsRewarded>();
  registry.Add<InitializeAds>();
  registry.Add<ShowInterstitial>();
  registry.Add<ShowRewarded>();
  registry.Add<RemoveAds>();
  registry.Add<GetValueOfCurrency>();  // the coin shop compares the diamonds before an exchange
  // Settings.
  registry.Add<Korvani::SettingsManager>();
  registry.Add<Korvani::SettingsComponents>();
  registry.Add<Korvani::SettingsEvents>();
  registry.Add<SettingsSaveData>();
  // The reading side for input fields; the writing side, SetStringInputField, is added further
  // down among the getters.
  registry.Add<GetStringUIInputField>();
  registry.Add<PlayerDataSetName>();
  registry.Add<Korvani::CharacterCustomize>();
  // One type for each thing that can be changed, eight in all from hair to body shape. Hair and
  // hair colour are separate, so a new choice means a new type and line, not a new value in one of
  // these.
  registry.Add<Korvani::CharCustomChangeHair>();
  registry.Add<Korvani::CharCustomChangeBeard>();
  registry.Add<Korvani::CharCustomChangeShirt>();
  registry.Add<Korvani::CharCustomChangePants>();
  registry.Add<Korvani::CharCustomChangeShoes>();
  registry.Add<Korvani::CharCustomChangeSkinColor>();
  registry.Add<Korvani::CharCustomChangeHairColor>();
  registry.Add<Korvani::CharCustomChangeBodyShape>();
  // Saving: the save-store nodes and the objects made during play.
  registry.Add<Korvani::MadeObject>();
  // The plural is a second type, not a repeat of the line above.
  registry.Add<Korvani::MadeObjects>();
  registry.Add<IsStringDataAvailable>();
  registry.Add<IsDataTrue>();
  registry.Add<IsFileExists>();
  // Loading and saving each have a bool, a decimal and a string form, which makes six types. A
  // further kind of value needs one line in each half, or it could be saved but not loaded through
  // these nodes.
  registry.Add<VaultLoadCustomBool>();
  registry.Add<VaultLoadCustomDecimal>();
  registry.Add<VaultLoadCustomString>();
  registry.Add<VaultSaveCustomBool>();
  registry.Add<VaultSaveCustomDecimal>();
  registry.Add<VaultSaveCustomString>();
  registry.Add<VaultSaveData>();
  registry.Add<VaultLoad>();
  registry.Add<VaultDeleteData>();
  registry.Add<ClearGameData>();
  // Trigger events and audio.
  registry.Add<EventOnCollisionVelocity>();
  registry.Add<EventCharacterOnLandStoreVelocity>();
  registry.Add<InstructionCommonAudioSourceStop>();
  // Getters, general conditions and general instructions.
  registry.Add<GetPlayerObject>();
  registry.Add<GetPlayerModel>();
  registry.Add<GetParentOfGameManager>();
  registry.Add<GetVehicleGameObject>();
  registry.Add<GetMainShot>();
  registry.Add<GetDecimalOfVault>();
  // Like the items themselves, the name getters come in two types, one for the item and one for
  // its reflection.
  registry.Add<GetStringItemName>();
  registry.Add<GetStringItemReflectionName>();
  registry.Add<GetStringPlayerName>();
  registry.Add<GetTranslateStringTextArea>();
  registry.Add<SetStringInputField>();
  registry.Add<IsDriving>();
  registry.Add<IsMobile>();
  registry.Add<IsFuelEmpty>();
  registry.Add<SetActiveComponentFromList>();
  registry.Add<SetActiveHotspot>();
  // Spawn and despawn, and on and off below, are pairs of separate types, so a pair takes two
  // lines.
  registry.Add<BriskPoolSpawn>();
  registry.Add<BriskPoolDespawn>();
  registry.Add<BriskToggleOn>();
  registry.Add<BriskToggleOff>();
  registry.Add<ChangeCameraRunningMode>();
  // The sky clock and the lamps' glow.
  registry.Add<SkylineSetTime>();
  registry.Add<MaterialSetEmission>();
}
