#pragma once
// Saving references to assets and scene components. An asset is kept by its type name and
// content path and found again through the world's AssetStore, so loading gives back the very
// asset that was saved. A component is kept by its type name and its object's path.

#include <functional>
#include <type_traits>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "kits/save/value.h"

namespace save {

// What an asset type keeps beside its type and path: item definitions add their "m_Names" and
// "name", so that the file says which item a slot held. Registered once for the process, as
// types are; a type without its own uses that of its nearest base that has one.
using AssetMembers = std::function<void(const engine::Asset& asset, Record& members)>;
void RegisterAssetMembers(const engine::TypeInfo& type, AssetMembers fill);
template <class T>
void RegisterAssetMembers(std::function<void(const T&, Record&)> fill) {
  RegisterAssetMembers(T::StaticType(), [fill = std::move(fill)](const engine::Asset& a, Record& r) {
    fill(static_cast<const T&>(a), r);
  });
}

// Links to what is given; a none link for nullptr.
AssetLink LinkTo(const engine::Asset* asset);
ComponentLink LinkTo(const engine::Component* component);

// The asset or component again, which must be a `asked`; nullptr for a none link. Throws
// LoadError when it is of another type or cannot be found.
engine::Asset* Resolve(const AssetLink& link, const engine::TypeInfo& asked, const ReadContext& ctx);
engine::Component* Resolve(const ComponentLink& link, const engine::TypeInfo& asked, const ReadContext& ctx);

namespace detail {
template <class T>
const AssetLink& NeedAssetLink(const Value& value, const ReadContext& ctx) {
  if (const AssetLink* link = value.As<AssetLink>()) return *link;
  ctx.WrongKind(value.kind(), "an asset (" + T::StaticType().name + ")");
}
template <class T>
const ComponentLink& NeedComponentLink(const Value& value, const ReadContext& ctx) {
  if (const ComponentLink* link = value.As<ComponentLink>()) return *link;
  ctx.WrongKind(value.kind(), "a component (" + T::StaticType().name + ")");
}
}  // namespace detail

template <class T>
struct ValueCodec<engine::AssetRef<T>> {
  static Value Encode(const engine::AssetRef<T>& ref) { return Value(LinkTo(ref.get())); }
  static engine::AssetRef<T> Decode(const Value& value, const ReadContext& ctx) {
    return static_cast<T*>(Resolve(detail::NeedAssetLink<T>(value, ctx), T::StaticType(), ctx));
  }
};

template <class T>
struct ValueCodec<engine::Ref<T>, std::enable_if_t<std::is_base_of_v<engine::Component, T>>> {
  static Value Encode(const engine::Ref<T>& ref) { return Value(LinkTo(ref.get())); }
  static engine::Ref<T> Decode(const Value& value, const ReadContext& ctx) {
    return static_cast<T*>(Resolve(detail::NeedComponentLink<T>(value, ctx), T::StaticType(), ctx));
  }
};

// Plain pointers save the same way; loading gives the pointer (nullptr for none).
template <class T>
struct ValueCodec<T*, std::enable_if_t<std::is_base_of_v<engine::Asset, T>>> {
  static Value Encode(const T* asset) { return Value(LinkTo(asset)); }
  static T* Decode(const Value& value, const ReadContext& ctx) {
    return ValueCodec<engine::AssetRef<T>>::Decode(value, ctx).get();
  }
};

template <class T>
struct ValueCodec<T*, std::enable_if_t<std::is_base_of_v<engine::Component, T>>> {
  static Value Encode(const T* component) { return Value(LinkTo(component)); }
  static T* Decode(const Value& value, const ReadContext& ctx) {
    return ValueCodec<engine::Ref<T>>::Decode(value, ctx).get();
  }
};

}  // namespace save
