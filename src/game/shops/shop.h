#pragma once
// One shop or workplace of the town: its catalogue, the player's cart here, the goods bought and
// still to be made in the world, its opening hours, the job it offers with its day counts and
// salary, the stand points of its customers, and the state it keeps between runs.
//
// Bought goods never go into the hotbar: they appear as world objects at a spawn point (or at
// home by courier), first at once and then itemSpawnDelay seconds apart, for the player to pick
// up. Hours do not wrap past midnight: with closeTime at or below openTime the shop is closed at
// every hour event.
//
// Keys in the default save file, each with m_ShopName appended: "isShopOpen", "isWorkHere"
// (bools), "dayWork", "weekWork", "monthWork" (ints), "totalGoldSallary",
// "totalDiamondSallary" (doubles). A shop writes them only once it has loaded them.

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/task.h"
#include "engine/ui/sprite.h"
#include "game/economy/player_data.h"
#include "game/pedestrians/ai_destination.h"
#include "game/shops/shop_manager.h"
#include "kits/scripting/lists.h"

namespace Korvani {

class AIBehaviour;
class Currency;
class GameManager;
class InventoryItem;

struct CartItem {
  engine::AssetRef<InventoryItem> item;
  int totalItem = 0;  // pieces
  double totalGoldPrice = 0;
  double totalDiamondPrice = 0;
  KORVANI_RECORD(CartItem, item, totalItem, totalGoldPrice, totalDiamondPrice)
};

// One courier service; option i of the panel's courier choice is entry i.
struct JasaKirim {
  std::string name;  // shown as written in the options; translated into Shop::jasaKirim
  double value = 0;  // the fee, always gold
  KORVANI_RECORD(JasaKirim, name, value)
};

// One category of the catalogue.
struct ShopData {
  std::string category;  // not shown
  engine::AssetRef<engine::ui::Sprite> icon;
  std::vector<engine::AssetRef<InventoryItem>> items;  // in display order
  KORVANI_RECORD(ShopData, category, icon, items)
};

struct SkillRequirement {
  DataSelector skill;   // data.id indexes PlayerData::listData
  int requirement = 0;  // the lowest level accepted
  KORVANI_RECORD(SkillRequirement, skill, requirement)
};

class Shop : public engine::Component {
 public:
  KORVANI_NESTED_ENUM(SallarySytem, PaidPerItem, PaidPerDayFromTotalItem, PaidPerWeekFromTotalItem,
                      PaidPerMonthFromTotalItem, PaidDaily, PaidWeekly, PaidMonthly, PaidPerMeter)

  std::string m_ShopName;  // panel title key, save-key suffix, workplace text
  std::string m_ShopDescription;
  bool isShopOpen = true;
  int openTime = 0;                           // hour of the game clock, 0 to 23
  int closeTime = 0;                          // hour it closes; 24 keeps it open at every hour
  scripting::InstructionList onOpenActions;   // started at every hour event that finds it open
  scripting::InstructionList onCloseActions;  // ... and closed
  float itemSpawnDelay = 2;  // seconds between delivered pieces; an ordered item stays hidden this long
  std::vector<engine::Ref<engine::Transform>> itemSpawnPositions;
  std::vector<engine::Ref<engine::Transform>> onWorkItemSpawnPositions;
  std::vector<JasaKirim> m_JasaKirim;
  std::string jasaKirim;     // translated name of the courier at the last totals update
  double totalItemGold = 0;  // cart gold, courier fee included, as of the last UpdateShopData
  double totalItemDiamond = 0;
  double totalItemInCart = 0;  // pieces
  std::vector<ShopData> m_ShopData;
  std::vector<engine::AssetRef<InventoryItem>> m_AllItems;  // filled at creation; customers order from it
  std::vector<CartItem> m_CartItem;
  std::vector<engine::AssetRef<InventoryItem>> m_CacheItems;  // the delivery queue, first in first out
  bool isJobAvailable = false;
  ShopManager::JobType jobType = ShopManager::JobType::Custom;  // what the spawner sends
  std::vector<SkillRequirement> skillRequirement;
  std::vector<DataSelector> levelIncrement;  // stats every salary payment raises
  bool isWorkHere = false;
  int dayWork = 0;
  int weekWork = 0;
  int monthWork = 0;
  double totalGoldSallary = 0;     // earned by orders and not yet paid
  double totalDiamondSallary = 0;  // saved and loaded; nothing changes it
  std::string companyOverview;
  std::string jobName;
  std::string jobDetail;
  int minDayWorkToResign = 7;
  float buyerTimeOut = 30;  // seconds a customer waits for an ordered item
  SallarySytem sallarySytem = SallarySytem::PaidPerItem;
  double sallaryPerItem = 0;
  double sallary = 0;  // per day, week or month
  double sallaryPerMeter = static_cast<double>(0.7f);
  engine::Event<> onDiterimaKerja;  // hired here
  engine::Event<> onResign;
  bool aIPassenger = false;
  engine::Ref<AIBehaviour> aIPassengerBehaviour;
  engine::Ref<AIDestination> pickupDestination;
  engine::Ref<AIDestination> deliveryDestination;
  engine::Ref<AIDestination> vehicleDestination;
  engine::Ref<engine::SceneObject> groupAIDestination;  // its children are the stand points
  std::vector<engine::Ref<AIDestination>> aIDestinations;
  std::vector<engine::Ref<AIDestination>> deliveryAITravelDestination;
  KORVANI_TYPE(Shop, engine::Component, m_ShopName, m_ShopDescription, isShopOpen, openTime, closeTime, onOpenActions,
               onCloseActions, itemSpawnDelay, itemSpawnPositions, onWorkItemSpawnPositions, m_JasaKirim, jasaKirim,
               totalItemGold, totalItemDiamond, totalItemInCart, m_ShopData, m_AllItems, m_CartItem, m_CacheItems,
               isJobAvailable, jobType, skillRequirement, levelIncrement, isWorkHere, dayWork, weekWork, monthWork,
               totalGoldSallary, totalDiamondSallary, companyOverview, jobName, jobDetail, minDayWorkToResign,
               buyerTimeOut, sallarySytem, sallaryPerItem, sallary, sallaryPerMeter, onDiterimaKerja, onResign,
               aIPassenger, aIPassengerBehaviour, pickupDestination, deliveryDestination, vehicleDestination,
               groupAIDestination, aIDestinations, deliveryAITravelDestination)
  static void Describe(engine::TypeBuilder<Shop>& type);

  // Cart.
  void AddItemToCart(InventoryItem* item, bool update);
  void RemoveCartItem(const InventoryItem* item);
  void UpdateShopData();
  void PaymentSuccess();
  void ClearCartData();
  double TotalGold() const { return totalItemGold; }
  double TotalDiamond() const { return totalItemDiamond; }

  // Goods.
  void SpawnItems(InventoryItem* item);
  void BuyItemWithCash(InventoryItem* item);
  // A customer's ordered item, made inactive and shown itemSpawnDelay seconds later; none for
  // an item without a world template.
  engine::SceneObject* SpawnOrderItem(InventoryItem* item);

  // Hours.
  void OpenShop();
  void CloseShop();
  void OpenShopInterface();

  // Job.
  void OnDayChange();
  void ResetWork();
  double GetSallary() const;
  std::string GetSallaryString() const;
  void PayAndCalculateSallary();
  void IncreaseLevelBySallary(double val);
  // For editing tools: which rate field the system uses. Nothing reads the flags in play.
  void OnSallarySystemChange();

  // Customers.
  AIDestination* GetAIDestination(int idx, AIDestination::DestinationType destinationType) const;
  AIDestination* GetEmptyDestination(AIDestination::DestinationType destinationType) const;
  void PedOrdering(AIBehaviour* behaviour);
  void PayBuyedItem();

  // Taxi rides: boarding, the destination with its route and countdown, the end.
  void SetupPassenger(AIDestination* newPickupDest, AIDestination* vehDestination);
  void FindEmptyDeliveryPoint();
  void CompletePassengerDelivery(bool isComplete);
  void ClearPassenger(AIBehaviour* newBehaviour);
  // The ride's length in centimetres, straight from pickup to delivery, in single precision
  // and rounded half to even: what both the countdown and the fare are reckoned from.
  static float RideCentimetres(engine::Vec3 from, engine::Vec3 to);

  // Saved state; each a delayed or closing step, public for the delayed call by name.
  void Load();

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitAllItemsData();
  void InitShopOpenSystem();
  void InitAIDestinations();
  void OnHourChanged();
  CartItem* GetSameItemInChart(const InventoryItem* item);
  int GetTotalOfThisItem(const InventoryItem* item);
  void SpawnCartItems(engine::Transform* otherSpawnLocation);
  engine::Task<> RunSpawner(engine::Ref<engine::Transform> otherSpawnLocation);
  void PayDailySallary();
  void PayWeeklySallary();
  void PayMonthlySallary();
  void PayPeriod(SallarySytem fixed, SallarySytem fromTotal);
  void PayAmount(double amount);
  void Save();
  // A random one of the points; the shop's own position when there is none (a content fault).
  engine::Vec3 DeliveryPoint(const std::vector<engine::Ref<engine::Transform>>& points);
  engine::Task<> SetActiveObject(engine::Ref<engine::SceneObject> _object, float _delay);
  void DrawRoute(engine::Transform* destination);

  engine::Ref<ShopManager> shopManager;
  engine::Ref<Currency> currency;
  engine::Ref<GameManager> manager;
  bool isSpawnerRunning = false;
  // Editing aids, set by OnSallarySystemChange: systems 0 to 3 show sallaryPerItem, 4 to 6
  // sallary, 7 sallaryPerMeter.
  bool isPaidPerItem = false;
  bool isPaidFromTotalItem = false;
  bool isPaidPerMeter = false;
  int dayCountForWeek = 0;
  int dayCountForMonth = 0;
  bool loaded_ = false;            // Load ran: only then may Save write
  engine::Connection hourPassed_;  // the sky's events, for as long as the shop lives
  engine::Connection dayPassed_;
};

}  // namespace Korvani
