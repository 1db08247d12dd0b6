// A new game's first job: across the road to the warung, hired at its till, serving the queue.

#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "journey.h"

namespace journey {
namespace {

class Warung : public Journey {
 protected:
  Korvani::InteractedObject* Till() {
    engine::SceneObject* till = world.Find("/Town/Warung/Warung Bu Sari/Till/Interaction");
    return till ? till->GetComponent<Korvani::InteractedObject>() : nullptr;
  }
};

TEST_F(Warung, TheWarungIsAcrossTheRoad) {
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(6.5f, 0, -60), Vec3(8.2f, 0, -58)}));
  Picture("warung_front");
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(9.35f, 0, -59.3f))));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return Till(); }));
  Picture("warung_till");
  Hold("E", 1.3f);
  Seconds(0.5f);
  Picture("warung_job");
  auto& shops = Korvani::ShopManager::Instance();
  ASSERT_TRUE(shops.isJobInterfaceActive());
  Korvani::Shop& warung = *world.Find("/Town/Warung/Warung Bu Sari")->GetComponent<Korvani::Shop>();
  TapUi(*world.Find("/Town/Managers/Job Panel/Panel/Card/Apply"));
  Seconds(0.5f);
  EXPECT_TRUE(warung.isWorkHere);
  EXPECT_TRUE(NoticeSays("You are hired here !")) << "the hiring notice";
  Picture("warung_hired");
  TapUi(*world.Find("/Town/Managers/Job Panel/Panel/Card/Close"));
  Seconds(0.5f);
  EXPECT_FALSE(shops.isJobInterfaceActive());
}

}  // namespace
}  // namespace journey
