// A courier's day: hired at the depot's till, a parcel ordered from somewhere in town, taken
// from the counter and carried by foot to the one who ordered it.

#include <algorithm>
#include <vector>

#include "engine/navigation/navigation.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "journey.h"

namespace journey {
namespace {

using Korvani::AIInterface;
using Korvani::Currency;
using Korvani::InteractedObject;
using Korvani::InventoryItemReflection;
using Korvani::Shop;

class Courier : public Journey {
 protected:
  InteractedObject* Offer(engine::SceneObject* at, const char* child) {
    engine::Transform* t = at ? at->transform().Find(child) : nullptr;
    return t ? t->object().GetComponent<InteractedObject>() : nullptr;
  }
  double Gold() { return Currency::Instance().GetData(Currency::CurrencyType::Gold); }
  AIInterface* Ordering(Shop& shop) {
    for (auto* customer : world.FindComponents<AIInterface>())
      if (customer->currentShop.get() == &shop && customer->orderInterface && customer->orderInterface->activeSelf())
        return customer;
    return nullptr;
  }
  InventoryItemReflection* SetOut(Shop& shop, AIInterface& customer) {
    for (auto* lying : world.FindComponents<InventoryItemReflection>())
      if (lying->object().activeInHierarchy() && lying->item.get() == customer.currentBuyedItem.get())
        for (const auto& spot : shop.onWorkItemSpawnPositions)
          if (glm::distance(lying->transform().position(), spot->position()) < 0.5f) return lying;
    return nullptr;
  }
  // Runs after someone who keeps walking: along the walkers' paths (the pavements), planned
  // again every few corners, until their prompt is the current one.
  void Chase(engine::SceneObject& someone, const std::function<InteractedObject*()>& offer) {
    auto* nav = world.GetService<engine::Navigation>();
    ASSERT_NE(nav, nullptr);
    auto& manager = Korvani::GameManager::Instance();
    for (int leg = 0; leg < 40; ++leg) {
      const Vec3 there = someone.transform().position();
      if (glm::distance(Feet(), there) < 8) {
        // In sight: straight at them, steering as they move.
        ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(there)));
        Key("W", true);
        for (int i = 0; i < 240 && manager.interactedObject.get() != offer(); ++i) {
          if (i % 30 == 29) {
            Key("W", false);
            ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(someone.transform().position())));
            Key("W", true);
          }
          Frames();
        }
        Key("W", false);
        Seconds(0.4f);
        if (offer() && manager.interactedObject.get() == offer()) return;
        continue;
      }
      std::vector<Vec3> path = nav->CalculatePath(Feet(), there);
      ASSERT_GE(path.size(), 2u) << "no way to " << there.x << ", " << there.z;
      // The corners still ahead: the path starts where the feet are, and may turn there.
      std::erase_if(path, [&](Vec3 corner) { return glm::distance(Feet(), corner) < 2; });
      if (path.empty()) path.push_back(there);
      if (path.size() > 3) path.resize(3);
      if (glm::distance(path.back(), there) < 1) path.back() = there;
      ASSERT_NO_FATAL_FAILURE(WalkTo(path, 1.5f, true));
    }
    Picture("courier_lost");
    FAIL() << "never caught up from " << Feet().x << ", " << Feet().z << ": "
           << glm::distance(Feet(), someone.transform().position()) << " m apart, at "
           << someone.transform().position().x << ", " << someone.transform().position().z;
  }
};

TEST_F(Courier, ACourierOrderIsCarriedAcrossTown) {
  const std::string depot = "/Town/Kurir/Kurir";
  Shop& kurir = *world.Find(depot)->GetComponent<Shop>();
  // North up the west pavement, between the bench and the lamp, and in at the depot's door, left of its queue.
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-5.6f, 0, -52), Vec3(-5.6f, 0, -16.3f), Vec3(-10, 0, -16.3f)}));
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(-11.6f, 0, -14.8f))));
  Picture("courier_depot");
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return Offer(world.Find(depot), "Till/Interaction"); }));
  Hold("E", 1.3f);
  Seconds(0.5f);
  TapUi(*world.Find("/Town/Managers/Job Panel/Panel/Card/Apply"));
  Seconds(0.5f);
  ASSERT_TRUE(kurir.isWorkHere);

  // A courier order goes out every fifth pass of the crowd's; the parcel is set out on the counter.
  AIInterface* customer = nullptr;
  ASSERT_TRUE(WaitFor(200, [&] {
    customer = Ordering(kurir);
    return customer && SetOut(kurir, *customer);
  })) << "no courier order";
  EXPECT_EQ(customer->currentDestination.get(), nullptr) << "ordered where they stood";
  InventoryItemReflection* parcel = SetOut(kurir, *customer);
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(parcel->transform().position())));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return Offer(&parcel->object(), "Interaction"); }));
  Tap("E");
  Seconds(0.3f);
  Picture("courier_parcel");

  const double before = Gold();
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-5.6f, 0, -16.3f)}, 1.0f, true));
  ASSERT_NO_FATAL_FAILURE(Chase(customer->object(), [&] { return Offer(&customer->object(), "Serve"); }));
  Picture("courier_delivery");
  Tap("E");
  Seconds(2.5f);
  EXPECT_EQ(Gold(), before + kurir.sallaryPerItem) << "paid for the parcel, to the coin";
  EXPECT_EQ(Ordering(kurir), nullptr);
}

}  // namespace
}  // namespace journey
