/*
 * Adds the character components to the registry it is given, and keeps no state of its own.
 * Journal comes from stats.h beside Stats, and CharacterController arrives through another of
 * these headers, since none is included under its name.
 */
#include "kits/character/register.h"

#include "kits/character/aim_solver.h"
#include "kits/character/biped_ik.h"
#include "kits/character/character_event.h"
#include "kits/character/character_motor.h"
#include "kits/character/figure_driver.h"
#include "kits/character/head_look.h"
#include "kits/character/interaction.h"
#include "kits/character/limb_swing.h"
#include "kits/character/orbit_camera.h"
#include "kits/character/spot_look_at.h"
#include "kits/character/stats.h"

namespace character {

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
  registry.Add<CharacterController>();
  registry.Add<CharacterMotor>();
  registry.Add<CharacterEvent>();
  registry.Add<OrbitCamera>();
  registry.Add<FigureDriver>();
  registry.Add<LimbSwing>();
  registry.Add<BipedIK>();
  registry.Add<AimSolver>();
  registry.Add<HeadLook>();
  registry.Add<InteractionTracker>();
  registry.Add<InteractionFocus>();
  registry.Add<SpotLookAt>();
  registry.Add<Stats>();
  registry.Add<Journal>();
}

}  // namespace character
