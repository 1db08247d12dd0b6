// The shop's taxi ride: the passenger boards at a stand point, the shop picks another stand
// point as destination, draws the route and starts the countdown; reaching it in time pays the
// rate per metre, under every salary system. Every ride ends with "Order Closed".

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

// Single precision throughout, so the same ride gives the same fare on every machine.
float Shop::RideCentimetres(engine::Vec3 from, engine::Vec3 to) {
  const float metres = glm::distance(from, to);
  return engine::RoundHalfEven(metres * 100.0f);
}

// The route line belongs to the game manager; none stops it.
void Shop::DrawRoute(engine::Transform* destination) {
  if (manager) manager->DrawPath(destination);
}

void Shop::SetupPassenger(AIDestination* newPickupDest, AIDestination* vehDestination) {
  aIPassenger = true;
  aIPassengerBehaviour = newPickupDest ? newPickupDest->currentBehaviour.get() : nullptr;
  pickupDestination = newPickupDest;
  vehicleDestination = vehDestination;
  // The other customers waiting for a taxi give up their pickup and go on as the scene says.
  for (const auto& pointRef : aIDestinations) {
    AIDestination* point = pointRef.get();
    if (!point || point == newPickupDest || !point->travelDestination) continue;
    if (AIBehaviour* waiting = point->currentBehaviour.get(); waiting && waiting->aIInterface)
      waiting->aIInterface->HideBuyerInterface();
    point->travelDestination->Clear();
    point->OnFinishActionsRun();
  }
}

void Shop::FindEmptyDeliveryPoint() {
  if (!aIPassenger) return;
  deliveryAITravelDestination.clear();
  for (const auto& point : aIDestinations)
    if (point && point.get() != pickupDestination.get()) deliveryAITravelDestination.push_back(point);
  if (deliveryAITravelDestination.empty()) {
    engine::log::Error("Shop \"{}\" ({}): a taxi workplace needs a second stand point to drive to", m_ShopName,
                       object().Path());
    return;
  }
  // A destination chosen again replaces the last: its marker would otherwise still pay.
  if (deliveryDestination && deliveryDestination->travelDestination) deliveryDestination->travelDestination->Clear();
  const int k = world().random().Range(0, static_cast<int>(deliveryAITravelDestination.size()));
  AIDestination& delivery = *deliveryAITravelDestination[static_cast<std::size_t>(k)];
  deliveryDestination = &delivery;
  if (delivery.travelDestination) delivery.travelDestination->InitDelivery();
  else
    engine::log::Error("Shop \"{}\": the stand point {} has no taxi marker to deliver to", m_ShopName,
                       delivery.object().Path());
  DrawRoute(&delivery.transform());
  if (!pickupDestination) return;  // the passenger was cleared meanwhile
  ShopManager::Instance().InitTaxiTimeout(&pickupDestination->transform(), &delivery.transform(), this);
}

void Shop::CompletePassengerDelivery(bool isComplete) {
  if (vehicleDestination) vehicleDestination->OnFinishActionsRun();  // the passenger gets out
  if (isComplete && pickupDestination && deliveryDestination) {
    const float metres =
        RideCentimetres(pickupDestination->transform().position(), deliveryDestination->transform().position()) /
        100.0f;
    const double fare = engine::RoundHalfEven(sallaryPerMeter * static_cast<double>(metres));
    Currency::Instance().AddMoney(Currency::CurrencyType::Gold, fare, true);
    IncreaseLevelBySallary(fare);
  }
  if (shopManager) shopManager->SetActiveTimeout(false);
  ClearPassenger(aIPassengerBehaviour.get());
}

void Shop::ClearPassenger(AIBehaviour* newBehaviour) {
  if (!aIPassengerBehaviour || aIPassengerBehaviour.get() != newBehaviour) return;
  if (pickupDestination && pickupDestination->travelDestination) pickupDestination->travelDestination->Clear();
  if (deliveryDestination && deliveryDestination->travelDestination) deliveryDestination->travelDestination->Clear();
  DrawRoute(nullptr);
  aIPassengerBehaviour = nullptr;
  aIPassenger = false;
  pickupDestination = nullptr;
  deliveryDestination = nullptr;
  // The countdown belongs to this ride: it must never end a later one.
  if (shopManager) shopManager->StopTaxiTimeout(this);
  if (manager)
    manager->ShowNotification(GameManager::NotificationType::Netral, GameManager::NotificationMode::InGame,
                              notice_text::kOrderClosed, notice_text::kNotification, nullptr, 0);
}

}  // namespace Korvani
