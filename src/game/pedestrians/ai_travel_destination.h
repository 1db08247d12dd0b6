#pragma once
// The taxi marker of a stand point: a trigger that the player's vehicle drives into, either to
// pick up the customer waiting on the stand point or to drop the passenger off there. It is
// hidden (its object inactive, so it has no trigger) until it is armed, and shown only at a
// shop where the player works. The shop keeps the ride itself; the marker arms, clears and
// reacts to the vehicle.
//
// The vehicle brings its own seat point (VehicleActions::vehicleAIDestination), to which the
// passenger walks when boarding. Every collider carrying vehicleTag must sit on an object with
// the vehicle's actions.

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Korvani {

class AIDestination;
class Shop;

class AITravelDestination : public engine::Component {
  KORVANI_TYPE(AITravelDestination, engine::Component, type, shop, vehicleTag, isEmpty)
  static void Describe(engine::TypeBuilder<AITravelDestination>& type);

 public:
  // What the marker is armed as. Spelled out by hand: the type's own Type() hides the name,
  // so declarations say `enum Type`.
  enum class Type { UnSet, Pickup, Delivery };
  friend std::span<const std::string_view> EnumMembers(enum Type) {
    static const auto names = ::engine::detail::SplitEnumNames<enum Type>("UnSet, Pickup, Delivery");
    return names;
  }

  enum Type type = Type::UnSet;
  engine::Ref<Shop> shop;              // set by the shop at its creation
  std::string vehicleTag = "Vehicle";  // tag of the vehicle colliders the marker reacts to
  bool isEmpty = true;                 // false once a vehicle came to the armed pickup

  void Init(AIDestination* newAI);
  void InitPickup(AIDestination* newAI);
  void InitDelivery();
  // The customer boards the vehicle that came, or walks away; the marker is cleared after.
  void CheckToMoveAndWander();
  void Clear();

  AIDestination* pickupPoint() const { return pickupAI.get(); }
  AIDestination* seatPoint() const { return vehicleDetination.get(); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Setup();
  void Show(bool shown);
  Shop& RequireShop() const;

  engine::Ref<AIDestination> pickupAI;           // the stand point this marker belongs to
  engine::Ref<AIDestination> vehicleDetination;  // seat point of the vehicle that last came in
};

}  // namespace Korvani
