#pragma once
// Assets: data that content defines once and objects share (item definitions, templates,
// clips). The store that loads them belongs to whoever reads content; the scene only asks it.

#include <string>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace engine {

class Asset : public Reflected, public Referable {
  KORVANI_ROOT_TYPE(Asset)

 public:
  std::string name;  // the file's base name, as "nasi_goreng"
  std::string path;  // the content path, as "items/nasi_goreng"

  // Faults that only the asset's own type can see, found once its fields have loaded from
  // `fields` (the file's map, with positions for the messages).
  virtual void CheckContent(const DataNode& /*fields*/, Diagnostics& /*diagnostics*/) const {}
};

class AssetStore {
 public:
  virtual ~AssetStore() = default;
  // The asset of that type at the content path, loading it on first use. Faults of the asset's
  // own content go to diagnostics; a missing or mistyped one is reported there at `at`.
  virtual Asset* Find(const TypeInfo& type, std::string_view path, Diagnostics& diagnostics, const SourcePos& at) = 0;
  // For run-time lookups: faults go to the log.
  Asset* Find(const TypeInfo& type, std::string_view path);
  template <class T>
  T* Find(std::string_view path) {
    return static_cast<T*>(Find(T::StaticType(), path));
  }
};

// A reference to an asset; empty means none. Using an empty one throws, as a Ref does.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(T* asset) : asset_(asset) {}
  explicit operator bool() const { return asset_ != nullptr; }
  T* get() const { return asset_; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    if (!asset_) throw MissingReferenceError("a " + T::StaticType().name + " was needed, but none is set");
    return *asset_;
  }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;

 private:
  T* asset_ = nullptr;
};

template <class T>
struct FieldCodec<AssetRef<T>, void> {
  static void Load(AssetRef<T>& value, const DataNode& node, LoadContext& ctx) {
    if (node.IsNull() || (node.IsScalar() && node.scalar().empty())) return void(value = nullptr);
    if (!node.IsScalar()) return ctx.Error(node, "expected the path of a " + T::StaticType().name);
    value = static_cast<T*>(ctx.FindAsset(T::StaticType(), node));
  }
  static void Copy(const AssetRef<T>& from, AssetRef<T>& to, CopyContext&) { to = from; }
  // "name (Type)", or "None".
  static std::string Text(const AssetRef<T>& value) {
    return value ? value->name + " (" + value->Type().name + ")" : "None";
  }
  static std::string KindText() { return "the path of a " + T::StaticType().name; }
};

// A template: the description of an object tree, with every template it uses already merged
// in. Instantiate (builder.h) makes objects from it.
class Template : public Asset {
  KORVANI_TYPE(Template, Asset)

 public:
  DataNode description;
};

}  // namespace engine
