/*
 * Answers questions about a type by walking from its TypeInfo up the base links, and loads, copies
 * and prints objects through the field accessors found that way. Accessors and operations take a
 * pointer to the class that declared them, so a Reflected goes through the declarer's cast first.
 * LoadOwned joins the parts: it looks a type up by name, makes a default object and loads its
 * fields. Faults in content go to the LoadContext, while a bad operation call or an impossible
 * clone throws.
 */
#include "engine/scene/type_info.h"

#include <algorithm>

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Comparing addresses is enough because TypeInfoOf builds a single TypeInfo per class. A type
  // counts as its own kind.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  // The pointers lead into the fields vectors themselves, so they hold only while no field is
  // added to the type.
  for (auto& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // The search starts at the most derived type, so a field there hides one of the same name in a
  // base.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& op : t->operations)
      if (op.name == operationName) return &op;
  return nullptr;
}

void TypeInfo::Call(Reflected& object, std::string_view operationName, const OperationArg& arg) const {
  const OperationInfo* op = FindOperation(operationName);
  if (!op) throw std::invalid_argument(name + " has no operation \"" + std::string(operationName) + "\"");
  // Nothing is converted: an int argument (index 2) for an operation that takes a float (index 3)
  // throws.
  if (op->argIndex != arg.index())
    throw std::invalid_argument("operation \"" + op->name + "\" of " + name + " takes another kind of argument");
  op->call(op->declarer->cast(&object), arg);
}

void* TypeInfo::Cast(Reflected& object, const FieldInfo& field) const { return field.declarer->cast(&object); }

void TypeInfo::LoadFields(Reflected& object, const DataNode& map, LoadContext& ctx) const {
  // The null in "{Type: null}" ends up here and leaves the object with its defaults.
  if (map.IsNull()) return;
  if (!map.IsMap())
    return ctx.Error(map, "expected a map of " + name + " fields, found " + std::string(map.KindText()));
  for (auto& [key, value] : map.entries()) {
    const FieldInfo* field = FindField(key);
    if (!field) {
      ctx.Error(value, name + " has no field \"" + key + "\"");
      continue;
    }
    field->access->Load(Cast(object, *field), value, ctx);
  }
}

void TypeInfo::LoadRecordFields(void* record, const DataNode& map, LoadContext& ctx) const {
  for (auto& entry : map.entries()) {
    const std::string& key = entry.first;
    const DataNode& value = entry.second;
    // Looks at this type's own fields alone, as a record's TypeInfo has no base, and the record
    // pointer needs no cast.
    auto it = std::find_if(fields.begin(), fields.end(), [&](auto& f) { return f.name == key; });
    if (it == fields.end()) {
      ctx.Error(value, name + " has no field \"" + key + "\"");
      continue;
    }
    it->access->Load(record, value, ctx);
  }
}

void TypeInfo::CopyFields(const Reflected& from, Reflected& to, CopyContext& ctx) const {
  for (const FieldInfo* f : AllFields())
    f->access->Copy(f->declarer->cast(const_cast<Reflected*>(&from)), f->declarer->cast(&to), ctx);
}

std::string TypeInfo::FieldText(const Reflected& object, std::string_view fieldName) const {
  const FieldInfo* f = FindField(fieldName);
  return f ? f->access->Text(f->declarer->cast(const_cast<Reflected*>(&object))) : std::string();
}

void TypeRegistry::Add(const TypeInfo& type) {
  if (std::find(types_.begin(), types_.end(), &type) == types_.end()) types_.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const TypeInfo* t : types_)
    if (t->name == name) return t;
  return nullptr;
}

std::unique_ptr<Reflected> CloneReflected(const Reflected& source, CopyContext& ctx) {
  const TypeInfo& type = source.Type();
  if (!type.create) throw std::logic_error(type.name + " cannot be copied: it has no default form");
  std::unique_ptr<Reflected> copy = type.create();
  type.CopyFields(source, *copy, ctx);
  return copy;
}

namespace detail {

std::unique_ptr<Reflected> LoadOwned(const TypeInfo& base, const DataNode& node, LoadContext& ctx) {
  if (node.IsNull()) return nullptr;
  const DataNode* fields = nullptr;
  std::string typeName;
  if (node.IsScalar()) {
    typeName = node.scalar();
  } else if (node.IsMap() && node.entries().size() == 1) {
    typeName = node.entries()[0].first;
    fields = &node.entries()[0].second;
  } else {
    ctx.Error(node, "expected a " + base.name + " written as {TypeName: {fields}}");
    return nullptr;
  }
  const TypeInfo* type = ctx.Types().Find(typeName);
  if (!type) {
    ctx.Error(node, "unknown type \"" + typeName + "\"");
    return nullptr;
  }
  // The unique_ptr codec static_casts the result to its own T, so an object of an unrelated type
  // must not get past this check.
  if (!type->IsA(base)) {
    ctx.Error(node, typeName + " is not a " + base.name);
    return nullptr;
  }
  if (!type->create) {
    ctx.Error(node, typeName + " cannot be made: it is abstract");
    return nullptr;
  }
  std::unique_ptr<Reflected> made = type->create();
  if (fields) type->LoadFields(*made, *fields, ctx);
  return made;
}

}  // namespace detail
}  // namespace engine
