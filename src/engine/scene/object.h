#pragma once
// Scene objects and their transforms. The world owns every object; everything else holds a
// Ref. An object's components live and die with it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace engine {

class World;
class Component;
class SceneObject;

// Position, rotation and scale relative to the parent; world values are derived on request.
class Transform : public Referable {
 public:
  SceneObject& object() const { return *object_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // Moves this under parent (nullptr: to the top level). keepWorldPose keeps where it is seen.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  bool IsChildOf(const Transform& ancestor) const;
  // The descendant at a "/"-separated path of names, or nullptr.
  Transform* Find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalPosition(Vec3 p) { localPosition_ = p, Touch(); }
  void SetLocalRotation(Quat q) { localRotation_ = glm::normalize(q), Touch(); }
  void SetLocalScale(Vec3 s) { localScale_ = s, Touch(), ScaleMoved(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = QuatFromEuler(degrees), Touch(); }

  // A number that stays the same for as long as nothing has been set on this transform or any
  // of its ancestors, nor any of them moved to another parent. A reader that kept it skips
  // recomputing world values while it holds; a new number may still bring the same values.
  std::uint64_t changeStamp() const {
    std::uint64_t latest = changed_;
    for (const Transform* t = parent_; t; t = t->parent_) latest = std::max(latest, t->changed_);
    return latest;
  }

  // A number that stays the same for as long as no transform anywhere has been scaled or moved
  // to another parent: while it holds, no lossyScale can have changed, which a reader can know
  // without walking the ancestors for changeStamp.
  static std::uint64_t scaleEpoch() { return scaleEpoch_.load(std::memory_order_relaxed); }
  // The newest change stamp given out anywhere: while it holds, nothing has been set on any
  // transform.
  static std::uint64_t latestStamp() { return stampCounter_.load(std::memory_order_relaxed); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 worldPosition);
  void SetRotation(Quat worldRotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

 private:
  friend class SceneObject;
  friend class World;
  // Stamps come from one counter for every world, so that no two changes anywhere share one.
  static std::uint64_t NextStamp() { return stampCounter_.fetch_add(1, std::memory_order_relaxed) + 1; }
  inline static std::atomic<std::uint64_t> stampCounter_{0};
  void Touch() { changed_ = NextStamp(); }
  static void ScaleMoved() { scaleEpoch_.fetch_add(1, std::memory_order_relaxed); }
  inline static std::atomic<std::uint64_t> scaleEpoch_{0};
  // The world pose as its three axes, turned and scaled, and its origin: LocalToWorld less its
  // last row, which is always 0, 0, 0, 1.
  struct Axes {
    Vec3 x, y, z, origin;
  };
  Axes WorldAxes() const;
  SceneObject* object_ = nullptr;
  Transform* parent_ = nullptr;
  std::uint64_t changed_ = NextStamp();
  // The world axes and rotation as last worked out, and the change stamps they hold for (0,
  // which no change is given, for none): a pose is read many times for each time it is set,
  // and working it out multiplies down every ancestor.
  mutable Axes axes_{};
  mutable Quat rotation_{1, 0, 0, 0};
  mutable std::uint64_t axesStamp_ = 0, rotationStamp_ = 0;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
};

enum class Search { ActiveOnly, IncludeInactive };

// How an offset or a direction is read: as it stands in the world, or turned by an object's
// rotation first.
KORVANI_ENUM(Space, World, Self)

class SceneObject : public Referable {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }  // 0 to 31
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from Destroy until the end of the frame, when the object goes.
  bool IsDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const { return transform_.parent_ ? transform_.parent_->object_ : nullptr; }
  // "/Town/Warung/Queue": the names from the top level down.
  std::string Path() const;
  // A path relative to this object: "./Queue", "../Sign", "Queue/Front", "." or an absolute "/A/B".
  SceneObject* FindRelative(std::string_view path) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  Component* GetComponent(const TypeInfo& type) const;

  // Adds a component; on an awake, active object it gets OnCreate and OnEnable at once.
  template <class T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);
  Component& AddComponent(std::unique_ptr<Component> component);
  // Moves on whenever a component is added to this object or destroyed, so that lookups
  // remembered elsewhere can tell they are stale.
  std::uint64_t componentsVersion() const { return componentsVersion_; }
  // Whether no component here overrides the contact hook (a Component::ContactHook bit): the
  // physics reports then have nobody here to call. A component is known to lack a hook only
  // once the default has been called, so until then this says false.
  bool NoneTakes(std::uint8_t contactHook) const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  SceneObject(World& world, std::string name);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool awake_ = false;  // life-cycle calls are delivered (false while a load builds it)
  bool destroying_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t componentsVersion_ = 0;
  // The contact hooks that every component here lacks, as of lackedVersion_ (see NoneTakes).
  mutable std::uint8_t lackedByAll_ = 0;
  mutable std::uint64_t lackedVersion_ = ~std::uint64_t{0};
  // What GetComponent found here, by type, while componentsVersion_ stays; none found counts.
  // Layout and contacts ask the same objects for the same types every frame.
  struct Looked {
    std::size_t slot;  // LookupSlot of the type
    std::uint64_t version;
    void* found;  // as the type asked for
  };
  mutable std::vector<Looked> looked_;
};

// A slot for each type GetComponent is asked for, the same on every object.
std::size_t NextLookupSlot();
template <class T>
std::size_t LookupSlot() {
  static const std::size_t slot = NextLookupSlot();
  return slot;
}

// Object, transform and component references are written as object paths; a component
// reference names the first component of that type on the object.
template <class T>
concept SceneRefTarget =
    std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Transform, T> || std::is_base_of_v<Component, T>;

template <SceneRefTarget T>
struct FieldCodec<Ref<T>, void> {
  static void Load(Ref<T>& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx);
  static std::string Text(const Ref<T>& value);
  static std::string KindText();
};

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <class T>
T* SceneObject::GetComponent() const {
  const std::size_t slot = LookupSlot<T>();
  Looked* entry = nullptr;
  for (Looked& l : looked_)
    if (l.slot == slot) {
      if (l.version == componentsVersion_) return static_cast<T*>(l.found);
      entry = &l;
      break;
    }
  T* found = nullptr;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) {
      found = t;
      break;
    }
  if (!entry) entry = &looked_.emplace_back();
  *entry = {slot, componentsVersion_, found};
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(Search search) const {
  if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children_)
    if (T* t = child->object_->GetComponentInChildren<T>(search)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(Search search) const {
  std::vector<T*> out;
  if (search == Search::ActiveOnly && !activeInHierarchy_) return out;
  out = GetComponents<T>();
  for (Transform* child : transform_.children_) {
    auto more = child->object_->GetComponentsInChildren<T>(search);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T& SceneObject::AddComponent() {
  return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
}

template <SceneRefTarget T>
void FieldCodec<Ref<T>, void>::Load(Ref<T>& value, const DataNode& node, LoadContext& ctx) {
  if (node.IsNull() || (node.IsScalar() && node.scalar().empty())) return value.Reset();
  if (!node.IsScalar()) return ctx.Error(node, "expected an object path, found " + std::string(node.KindText()));
  // Only a component reference can miss its target on a found object, so only it keeps the
  // context and the node for the message.
  if constexpr (std::is_same_v<T, SceneObject>) {
    ctx.ResolveObjectLater(node, [&value](SceneObject* found) {
      if (found) value = found;
    });
  } else if constexpr (std::is_same_v<T, Transform>) {
    ctx.ResolveObjectLater(node, [&value](SceneObject* found) {
      if (found) value = &found->transform();
    });
  } else {
    ctx.ResolveObjectLater(node, [&value, &ctx, node](SceneObject* found) {
      if (!found) return;
      T* component = found->GetComponent<T>();
      if (!component) ctx.Error(node, "\"" + node.scalar() + "\" has no " + T::StaticType().name);
      value = component;
    });
  }
}

template <SceneRefTarget T>
void FieldCodec<Ref<T>, void>::Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
  T* source = from.get();
  if (!source) return to.Reset();
  if constexpr (std::is_same_v<T, SceneObject>) to = ctx.MapObject(source);
  else if constexpr (std::is_same_v<T, Transform>) {
    SceneObject* o = ctx.MapObject(&source->object());
    to = o ? &o->transform() : nullptr;
  } else {
    to = static_cast<T*>(ctx.MapComponent(source));
  }
}

template <SceneRefTarget T>
std::string FieldCodec<Ref<T>, void>::Text(const Ref<T>& value) {
  if (!value) return "None";
  if constexpr (std::is_same_v<T, SceneObject>) return value->name();
  else return value->object().name();
}

template <SceneRefTarget T>
std::string FieldCodec<Ref<T>, void>::KindText() {
  if constexpr (std::is_same_v<T, SceneObject>) return "an object path";
  else if constexpr (std::is_same_v<T, Transform>) return "an object path";
  else return "the path of an object with " + T::StaticType().name;
}

}  // namespace engine
