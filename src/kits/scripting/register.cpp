/*
 * Fills the type registry handed in with the scripting kit's reflected types. Field loaders such
 * as LoadSourceNode look up the names found in content while it loads and report a name they can't
 * find as a fault, so this has to run before content that uses the kit is loaded. Nodes aren't
 * created here; LoadSourceNode, for one, makes its instance later through the type's create
 * function.
 */
#include "kits/scripting/register.h"

#include "kits/scripting/actions.h"
#include "kits/scripting/camera_shot.h"
#include "kits/scripting/copy_runner.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/input_value.h"
#include "kits/scripting/nodes/change_shot.h"
#include "kits/scripting/nodes/check_conditions.h"
#include "kits/scripting/nodes/compare_number.h"
#include "kits/scripting/nodes/load_scene.h"
#include "kits/scripting/nodes/set_active.h"
#include "kits/scripting/nodes/set_all_active_from_list.h"
#include "kits/scripting/nodes/wait.h"
#include "kits/scripting/physics_event.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/text_instruction.h"
#include "kits/scripting/trigger.h"
#include "kits/scripting/value_fields.h"
#include "kits/scripting/variables.h"

namespace scripting {

void RegisterScriptingTypes(engine::TypeRegistry& registry) {
  registry.Add<Instruction>();
  registry.Add<Condition>();
  // Sources are checked with IsA against bases like these, so a TextGetter type named where a
  // number is wanted is refused.
  registry.Add<ObjectGetter>();
  registry.Add<NumberGetter>();
  registry.Add<TextGetter>();
  registry.Add<BoolGetter>();
  registry.Add<BoolSetter>();
  registry.Add<NumberSetter>();
  registry.Add<TextSetter>();
  registry.Add<InputValueVector2>();
  registry.Add<InputValueTouchStick>();
  registry.Add<Spot>();
  registry.Add<TriggerEventNode>();
  registry.Add<PhysicsEvent>();
  registry.Add<CameraShotGetter>();
  registry.Add<CameraShot>();

  registry.Add<Actions>();
  registry.Add<Trigger>();
  registry.Add<Hotspot>();
  registry.Add<GlobalVariables>();
  registry.Add<ListVariables>();
  registry.Add<InstructionsRunner>();
  registry.Add<ConditionsRunner>();

  // Content names a type by its class name, so renaming a class changes what scene data has to
  // write.
  registry.Add<InstructionLogicCheckConditionsElse>();
  registry.Add<InstructionLogicCheckConditionsExecuteElse>();
  registry.Add<InstructionSetAllActiveFomList>();
  registry.Add<InstructionSetActive>();
  registry.Add<InstructionTimeWait>();
  registry.Add<ConditionMathCompareNumbers>();
  registry.Add<InstructionLoadScene>();
  registry.Add<InstructionCameraChangeShot>();
  registry.Add<TextInstruction>();
}

}  // namespace scripting
