/*
 * Builds the plain-text catalogue of node types from their registered type information.
 * CatalogueListing prints one line for each type that has an entry, in sorted order.
 * CatalogueEntry finds one type by class name, makes a default instance of it and prints the same
 * line with the details below. That instance supplies the default values and the caption, and
 * lives only for the call.
 */
#include "kits/scripting/catalogue.h"

#include <algorithm>
#include <cctype>

#include "kits/scripting/camera_shot.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/condition.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/input_value.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/trigger_event.h"
#include "kits/scripting/value_fields.h"

namespace scripting {
namespace {

// The first base that matches wins, so a kind derived from another one in the table would have to
// stand before it. A type under none of them is a plain "node".
std::string_view KindOf(const engine::TypeInfo& type) {
  struct Kind {
    const engine::TypeInfo& base;
    std::string_view name;
  };
  const Kind kinds[] = {
      {Instruction::StaticType(), "instruction"},        {Condition::StaticType(), "condition"},
      {ObjectGetter::StaticType(), "object getter"},     {NumberGetter::StaticType(), "number getter"},
      {TextGetter::StaticType(), "text getter"},         {BoolGetter::StaticType(), "yes/no getter"},
      {BoolSetter::StaticType(), "yes/no setter"},       {NumberSetter::StaticType(), "number setter"},
      {TextSetter::StaticType(), "text setter"},         {CameraShotGetter::StaticType(), "camera-shot getter"},
      {TriggerEventNode::StaticType(), "trigger event"}, {Spot::StaticType(), "spot"},
      {InputValueVector2::StaticType(), "input value"},
  };
  for (const Kind& k : kinds)
    if (type.IsA(k.base)) return k.name;
  return "node";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  // The separator goes in only once there is text before it, so "a" and "b" give "a, b" and an
  // empty list gives "".
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

void Labelled(std::string& out, std::string_view label, const std::string& text) {
  // An empty text leaves the bare label, such as "keywords:", with no space after the colon.
  out += std::string(label) + ":" + (text.empty() ? "" : " " + text) + "\n";
}

// The type must have a catalogue entry, which CatalogueEntry checks first. With made null the
// settings are listed without default values.
void Settings(std::string& out, const engine::TypeInfo& type, const engine::Reflected* made) {
  const auto& help = type.catalogue->parameterHelp;
  // Marks the help already printed under a setting, so that the rest can follow at the end. When
  // two fields have the same label, the first takes the help and the second shows none.
  std::vector<bool> helpUsed(help.size(), false);
  const auto fields = type.AllFields();
  out += fields.empty() ? "settings: none\n" : "settings:\n";
  for (const engine::FieldInfo* f : fields) {
    // Headings are matched by the raw field name, help by the label that SettingLabel makes from
    // it.
    for (const auto& [field, heading] : type.catalogue->headings)
      if (field == f->name) out += "  [" + heading + "]\n";
    out += "  " + f->name + " (" + f->access->KindText() + ")";
    // A field may be declared by a base class, so the node is cast to the declaring class before
    // the value is read.
    if (made) out += " = " + f->access->Text(f->declarer->cast(const_cast<engine::Reflected*>(made)));
    out += "\n";
    const std::string label = SettingLabel(f->name);
    for (std::size_t i = 0; i < help.size(); ++i)
      if (!helpUsed[i] && help[i].first == label) {
        out += "    " + help[i].second + "\n";
        helpUsed[i] = true;
      }
  }
  // Help whose label fits no field is still printed, under its own label.
  for (std::size_t i = 0; i < help.size(); ++i)
    if (!helpUsed[i]) out += "  help " + help[i].first + ": " + help[i].second + "\n";
}

}  // namespace

std::vector<const engine::TypeInfo*> CatalogueNodes(const engine::TypeRegistry& types) {
  std::vector<const engine::TypeInfo*> out;
  for (const engine::TypeInfo* t : types.All())
    if (t->catalogue) out.push_back(t);
  std::sort(out.begin(), out.end(), [](const engine::TypeInfo* a, const engine::TypeInfo* b) {
    // The class name decides within a category, because std::sort promises no order among equal
    // elements.
    if (a->catalogue->category != b->catalogue->category) return a->catalogue->category < b->catalogue->category;
    return a->name < b->name;
  });
  return out;
}

std::string CatalogueLine(const engine::TypeInfo& node) {
  const engine::CatalogueInfo* c = node.catalogue.get();
  // Both tabs are written even without an entry, so a line keeps its three columns.
  return node.name + "\t" + (c ? c->title : "") + "\t" + (c ? c->category : "");
}

std::string CatalogueListing(const engine::TypeRegistry& types) {
  std::string out;
  for (const engine::TypeInfo* t : CatalogueNodes(types)) out += CatalogueLine(*t) + "\n";
  return out;
}

std::optional<std::string> CatalogueEntry(const engine::TypeRegistry& types, std::string_view className) {
  const engine::TypeInfo* type = types.Find(className);
  if (!type || !type->catalogue) return std::nullopt;
  const engine::CatalogueInfo& c = *type->catalogue;
  // A type without a create function leaves made null; its entry then has no defaults and shows
  // the title as caption.
  std::unique_ptr<engine::Reflected> made = type->create ? type->create() : nullptr;

  std::string out = CatalogueLine(*type) + "\n";
  Labelled(out, "kind", std::string(KindOf(*type)));
  Labelled(out, "description", c.description);
  Labelled(out, "keywords", Joined(c.keywords));
  Labelled(out, "icon", IconText(c));
  Settings(out, *type, made.get());
  Labelled(out, "caption", made ? DisplayCaption(*made) : TitleOf(*type));
  return out;
}

engine::CatalogueInfo& NodeEntry(engine::CatalogueInfo& entry, std::string title, std::string category,
                                 std::string icon, std::string iconColor) {
  entry.title = std::move(title);
  entry.category = std::move(category);
  entry.icon = std::move(icon);
  entry.iconColor = std::move(iconColor);
  return entry;
}

std::string IconText(const engine::CatalogueInfo& entry) {
  std::string out = entry.icon;
  // Empty parts leave no stray comma: no icon, "green" and "arrow-right" give "green, arrow-right
  // overlay".
  if (!entry.iconColor.empty()) out += (out.empty() ? "" : ", ") + entry.iconColor;
  if (!entry.iconOverlay.empty()) out += (out.empty() ? "" : ", ") + entry.iconOverlay + " overlay";
  return out;
}

std::string SettingLabel(std::string_view fieldName) {
  // Only the prefix goes, so "m_Item" is read as "Item" and the indexes below count from there.
  if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
  std::string out;
  for (std::size_t i = 0; i < fieldName.size(); ++i) {
    const char ch = fieldName[i];
    if (ch == '_') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    const bool upper = std::isupper(static_cast<unsigned char>(ch));
    const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(fieldName[i - 1]));
    // A space goes in only where a capital follows a small letter: "fieldOfView" becomes "Field Of
    // View", while "UIText" stays whole. An underscore has already left its space, so "max_Speed"
    // gets one, not two.
    if (upper && afterLower && !out.empty() && out.back() != ' ') out += ' ';
    out += out.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
  }
  return out;
}

}  // namespace scripting
