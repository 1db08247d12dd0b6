#include "engine/scene/object.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/world.h"

namespace engine {

// Transform ------------------------------------------------------------------------------------

// The world matrix is translate * rotate * scale of each level, multiplied down from the top.
// Worked out as full 4 x 4 products that is some 200 multiplications a level; most of them
// multiply a zero of the translate, rotate or scale matrix or of the last row. These are the
// same sums in the same order without those terms, so the figures are the same (a zero may
// come out with the other sign), for a fifth of the work. Poses are asked for many times a frame.
Transform::Axes Transform::WorldAxes() const {
  const std::uint64_t stamp = changeStamp();
  if (stamp == axesStamp_) return axes_;
  const glm::mat3 turn = glm::mat3_cast(localRotation_);
  const Axes local{turn[0] * localScale_.x, turn[1] * localScale_.y, turn[2] * localScale_.z, localPosition_};
  if (!parent_) {
    axes_ = local;
  } else {
    const Axes up = parent_->WorldAxes();
    const auto carry = [&up](Vec3 v) { return up.x * v.x + up.y * v.y + up.z * v.z; };
    axes_ = {carry(local.x), carry(local.y), carry(local.z), carry(local.origin) + up.origin};
  }
  axesStamp_ = stamp;
  return axes_;
}

Mat4 Transform::LocalToWorld() const {
  const Axes a = WorldAxes();
  return Mat4(Vec4(a.x, 0), Vec4(a.y, 0), Vec4(a.z, 0), Vec4(a.origin, 1));
}

// As the matrix times (local, 1) sums it: the first two terms, then the last two.
Vec3 Transform::TransformPoint(Vec3 local) const {
  const Axes a = WorldAxes();
  return (a.x * local.x + a.y * local.y) + (a.z * local.z + a.origin);
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (const std::uint64_t stamp = changeStamp(); stamp != rotationStamp_)
    rotation_ = parent_->rotation() * localRotation_, rotationStamp_ = stamp;
  return rotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 worldPosition) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
  Touch();
}

void Transform::SetRotation(Quat worldRotation) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
  Touch();
}

void Transform::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
  SetPosition(worldPosition);
  SetRotation(worldRotation);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    auto it = std::find_if(at->children_.begin(), at->children_.end(),
                           [&](Transform* c) { return c->object_->name() == name; });
    if (it == at->children_.end()) return nullptr;
    at = *it;
  }
  return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw std::invalid_argument("an object cannot be put under its own descendant");
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  World& world = object_->world();
  const bool wasActive = object_->activeInHierarchy_;

  if (!parent_) std::erase(world.roots_, object_);
  else std::erase(parent_->children_, this);
  parent_ = parent;
  Touch();
  ScaleMoved();
  if (parent_) parent_->children_.push_back(this);
  else world.roots_.push_back(object_);

  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] != 0) localScale_[i] = worldScale[i] / parentScale[i];  // a zero axis is left alone
    Touch();
  }

  const bool nowActive = object_->activeSelf_ && (!parent_ || parent_->object_->activeInHierarchy_);
  if (wasActive != nowActive) {
    if (nowActive) world.Activate(*object_);
    else world.Deactivate(*object_);
  }
}

// SceneObject ----------------------------------------------------------------------------------

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  transform_.object_ = this;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool parentActive = !parent() || parent()->activeInHierarchy_;
  const bool now = active && parentActive;
  if (now == activeInHierarchy_) return;
  if (now) world_->Activate(*this);
  else world_->Deactivate(*this);
}

std::string SceneObject::Path() const {
  std::vector<const std::string*> names;  // leaf first
  for (const SceneObject* o = this; o; o = o->parent()) names.push_back(&o->name_);
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path.append("/").append(**it);
  return path;
}

SceneObject* SceneObject::FindRelative(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.front() == '/') return world_->Find(path);
  Transform* t = transform_.Find(path);
  return t ? t->object_ : nullptr;
}

std::size_t NextLookupSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->IsAlive() && c->Type().IsA(type)) return c.get();
  return nullptr;
}

bool SceneObject::NoneTakes(std::uint8_t contactHook) const {
  // A cached no is asked again: a component may have been found to lack it meanwhile.
  if (lackedVersion_ == componentsVersion_ && (lackedByAll_ & contactHook)) return true;
  std::uint8_t lacked = 0xff;
  for (auto& c : components_) lacked &= c->lacksContact_;
  lackedByAll_ = lacked, lackedVersion_ = componentsVersion_;
  return lacked & contactHook;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.create || !type.IsA(Component::StaticType()))
    throw std::invalid_argument(type.name + " is not a component that can be added");
  std::unique_ptr<Reflected> made = type.create();
  return AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  world_->AttachComponent(*this, c);
  return c;
}

}  // namespace engine
