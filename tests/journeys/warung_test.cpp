// A new game's first job: across the road to the warung.

#include "journey.h"

namespace journey {
namespace {

class Warung : public Journey {};

TEST_F(Warung, TheWarungIsAcrossTheRoad) {
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(6.5f, 0, -60), Vec3(8.2f, 0, -58)}));
  Picture("warung_front");
}

}  // namespace
}  // namespace journey
