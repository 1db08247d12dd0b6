/*
 * Checks that an empty world can be built and stepped once.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

TEST(World, Builds) {
  engine::World world;
  world.Step(0.02f);
}
