/*
 * Turns scripting nodes and condition lists into the text an editor shows. DisplayCaption asks
 * CaptionOf for the node's own text and falls back to TitleOf, which needs only the type.
 * ConditionsCaption uses a single condition's own caption without that fallback to the title.
 */
#include "kits/scripting/caption.h"

#include "kits/scripting/camera_shot.h"
#include "kits/scripting/condition.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/lists.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/value_fields.h"

namespace scripting {

std::string TitleOf(const engine::TypeInfo& type) {
  // An entry whose title is empty counts as having none, so the class name is used.
  return type.catalogue && !type.catalogue->title.empty() ? type.catalogue->title : type.name;
}

std::optional<std::string> CaptionOf(const engine::Reflected& node) {
  // Caption is called through the node's base class, so a node whose base is absent from this
  // chain shows its title. Where Caption returns a plain string, as in CameraShotGetter, the
  // result holds a value even when the text is empty, and the title is not used.
  if (auto* n = dynamic_cast<const Instruction*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const Condition*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const ObjectGetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const NumberGetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const TextGetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const BoolGetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const BoolSetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const NumberSetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const TextSetter*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const Spot*>(&node)) return n->Caption();
  if (auto* n = dynamic_cast<const CameraShotGetter*>(&node)) return n->Caption();
  return std::nullopt;
}

std::string DisplayCaption(const engine::Reflected& node) {
  if (auto own = CaptionOf(node)) return *own;
  return TitleOf(node.Type());
}

std::string ConditionsCaption(const ConditionList& conditions) {
  switch (conditions.size()) {
    case 0: return "(none)";
    case 1: {
      const Condition* only = conditions.conditions[0].get();
      std::optional<std::string> own = only ? only->Caption() : std::nullopt;
      return "Check " + own.value_or("(unknown)");
    }
    default: return Compose("Check {0} Conditions", conditions.size());
  }
}

}  // namespace scripting
