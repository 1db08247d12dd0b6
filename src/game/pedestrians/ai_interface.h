#pragma once
// The order bubble over every pedestrian: the ordered item's icon and name with a timeout bar,
// and a pop-up of the money earned once the order was served. The shop opens an order; the
// "Give Buyed Item" node serves it; the shop pays 2 s later. A bar that runs full destroys the
// ordered object and sends the customer on unserved. An order is served once.

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "kits/scripting/hotspot.h"

namespace Korvani {

class AIBehaviour;
class AIDestination;
class GameManager;
class Inventory;
class InventoryItem;
class Shop;

class AIInterface : public engine::Component {
 public:
  engine::Ref<scripting::Hotspot> orderInterfaceHotSpot;  // on for an order with a world object
  engine::Ref<engine::SceneObject> orderInterface;        // the bubble
  engine::Ref<engine::ui::Image> orderIcon;
  engine::Ref<engine::ui::Image> orderTimeout;  // its fill runs 0 to 1
  engine::Ref<engine::text::Label> orderName;
  engine::Ref<engine::SceneObject> goldPurchased;
  engine::Ref<engine::text::Label> goldPurchasedText;
  engine::Ref<engine::SceneObject> diamondPurchased;  // only ever hidden
  engine::Ref<engine::text::Label> diamondPurchasedText;
  KORVANI_TYPE(AIInterface, engine::Component, orderInterfaceHotSpot, orderInterface, orderIcon, orderTimeout,
               orderName, goldPurchased, goldPurchasedText, diamondPurchased, diamondPurchasedText)

  engine::Ref<AIDestination> currentDestination;  // none for an order taken where the customer stands
  engine::AssetRef<InventoryItem> currentBuyedItem;
  engine::Ref<Shop> currentShop;

  void ShowOrderInterface(AIDestination* _destination, InventoryItem* _item, Shop* _shop,
                          engine::SceneObject* _buyedItemObj, float _timeout);
  void GiveBuyedItem();
  void CompleteOrderItem();
  // The picture is not shown: the pop-up's coin is part of the bubble.
  void ShowMoneyInterface(double _value, const engine::ui::Sprite* _icon = nullptr);
  void HideBuyerInterface();
  void ResetAllData();
  // Drops the open order without a word, as the customer goes back to the pool: its ordered
  // object is destroyed, a served order is paid at once, the bubble is hidden.
  void CancelOrder();

 protected:
  void OnCreate() override;

 private:
  engine::Task<> BuyerTimeout(float _speed, engine::Ref<engine::SceneObject> _destroyedObject);
  engine::Task<> PayOrder();
  void Lapse();
  void Pay();  // once per served order
  static std::string Translate(const std::string& str);

  engine::Ref<GameManager> manager;
  engine::Ref<Inventory> inventory;
  engine::Ref<AIBehaviour> behaviour;
  bool served_ = false;  // the open order was handed over: a second hand-over finds nothing
  bool paid_ = false;
  engine::Ref<engine::SceneObject> orderObject_;  // the ordered item lying in the world
};

}  // namespace Korvani
