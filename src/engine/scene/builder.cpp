/*
 * Turns parsed data into a tree of world objects in three passes that must run in order: build,
 * resolve, awaken. Building creates dormant objects and loads their component fields, while object
 * paths met in those fields are queued in the context. Resolving runs that queue once the trees
 * exist, so a field may point at an object built after it. Awakening then starts the life cycle of
 * each root that is still alive.
 */
#include "engine/scene/builder.h"

#include "engine/base/log.h"

namespace engine {

class ObjectBuilder::Context final : public LoadContext {
 public:
  Context(ObjectBuilder& builder, Diagnostics& diagnostics) : LoadContext(diagnostics), builder_(builder) {}

  const TypeRegistry& Types() const override { return builder_.world_.types(); }

  void ResolveObjectLater(const DataNode& path, std::function<void(SceneObject*)> assign) override {
    // The path, its position and the base object are taken now because current moves on to other
    // objects before Resolve runs. Whatever assign writes to must stay at the same address until
    // then.
    pending_.push_back({path.scalar(), path.pos(), Ref<SceneObject>(current), std::move(assign)});
  }

  Asset* FindAsset(const TypeInfo& type, const DataNode& path) override {
    AssetStore* store = builder_.world_.assets();
    if (!store) {
      Error(path, "no assets can be loaded here, so \"" + path.scalar() + "\" stays empty");
      return nullptr;
    }
    return store->Find(type, path.scalar(), diagnostics(), path.pos());
  }

  void Resolve() {
    // Assigning may not add more, but keep to index loops in case a codec does.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      Pending& p = pending_[i];
      SceneObject* found = Lookup(p.path, p.base.get());
      // A miss is still passed to assign, as null. An empty path counts as a miss and is reported
      // too.
      if (!found) diagnostics().Error(p.pos, "no object at \"" + p.path + "\"");
      p.assign(found);
    }
    pending_.clear();
  }

  SceneObject* current = nullptr;

 private:
  // The first character picks the starting point. For "Kiosk/Queue" the slash is at 5, so a root
  // named Kiosk is searched for "Queue", while a plain "Kiosk" returns the root itself. Roots may
  // share a name, so a failed search moves on to the next one, and the world is asked last.
  SceneObject* Lookup(const std::string& path, SceneObject* base) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') return builder_.world_.Find(path);
    if (path.front() == '.') return base ? base->FindRelative(path) : nullptr;
    auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : builder_.roots_) {
      if (root->name() != first) continue;
      if (slash == std::string::npos) return root;
      if (Transform* t = root->transform().Find(std::string_view(path).substr(slash + 1))) return &t->object();
    }
    return builder_.world_.Find(path);
  }

  struct Pending {
    std::string path;
    SourcePos pos;
    Ref<SceneObject> base;
    std::function<void(SceneObject*)> assign;
  };
  ObjectBuilder& builder_;
  std::vector<Pending> pending_;
};

ObjectBuilder::ObjectBuilder(World& world, Diagnostics& diagnostics)
    : world_(world), diagnostics_(diagnostics), context_(std::make_unique<Context>(*this, diagnostics)) {}

// Defined here because unique_ptr needs the complete Context to delete it, and the header only
// declares that class.
ObjectBuilder::~ObjectBuilder() = default;

SceneObject* ObjectBuilder::Build(const DataNode& description, Transform* parent) {
  if (!description.IsMap()) {
    diagnostics_.Error(description.pos(), "expected an object, written as a map");
    return nullptr;
  }
  const DataNode* nameNode = description.Find("name");
  SceneObject& object =
      world_.CreateDormantObject(nameNode && nameNode->IsScalar() ? nameNode->scalar() : "Object", parent);
  // Only the top of each tree is listed: relative lookup starts from these and Awaken runs on
  // them. Children are reached through their parents.
  roots_.push_back(&object);
  BuildInto(object, description);
  return &object;
}

void ObjectBuilder::BuildInto(SceneObject& object, const DataNode& description) {
  Context& ctx = *context_;
  for (auto& [key, value] : description.entries()) {
    // The name was already used when the object was created, so this branch only checks its form.
    if (key == "name") {
      if (!value.IsScalar()) ctx.Error(value, "an object's name is a text");
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Load(active, value, ctx);
      if (!active) object.SetActive(false);  // dormant: no life cycle runs yet
    } else if (key == "tag") {
      std::string tag;
      FieldCodec<std::string>::Load(tag, value, ctx);
      object.SetTag(tag);
    } else if (key == "layer") {
      int layer = 0;
      FieldCodec<int>::Load(layer, value, ctx);
      if (layer < 0 || layer > 31) ctx.Error(value, "a layer is a number from 0 to 31");
      else object.SetLayer(layer);
    } else if (key == "position") {
      Vec3 p(0);
      FieldCodec<Vec3>::Load(p, value, ctx);
      object.transform().SetLocalPosition(p);
    } else if (key == "rotation") {
      Quat q(1, 0, 0, 0);
      FieldCodec<Quat>::Load(q, value, ctx);
      object.transform().SetLocalRotation(q);
    } else if (key == "scale") {
      Vec3 s(1);
      // One number scales the three axes alike: 2 becomes (2, 2, 2).
      if (value.IsScalar()) {
        float uniform = 1;
        FieldCodec<float>::Load(uniform, value, ctx);
        s = Vec3(uniform);
      } else {
        FieldCodec<Vec3>::Load(s, value, ctx);
      }
      object.transform().SetLocalScale(s);
    } else if (key == "components") {
      if (!value.IsSequence()) {
        ctx.Error(value, "components are a list");
        continue;
      }
      for (const DataNode& entry : value.items()) {
        if (!entry.IsMap() || entry.entries().size() != 1) {
          ctx.Error(entry, "a component is written as {TypeName: {fields}}");
          continue;
        }
        const auto& [typeName, fields] = entry.entries()[0];
        const TypeInfo* type = world_.types().Find(typeName);
        if (!type || !type->IsA(Component::StaticType())) {
          ctx.Error(entry, type ? typeName + " is not a component" : "unknown component \"" + typeName + "\"");
          continue;
        }
        if (!type->create) {
          ctx.Error(entry, typeName + " cannot be added: it is abstract");
          continue;
        }
        Component& component = object.AddComponent(*type);
        ctx.current = &object;
        if (fields.IsMap() && fields.Find("enabled")) {
          // The switch is taken out of a copy, because the description is const and LoadFields
          // gets only what remains. SetEnabled on an object not yet awake just stores the flag, so
          // no OnEnable runs here.
          DataNode rest = fields;
          bool enabled = true;
          FieldCodec<bool>::Load(enabled, *fields.Find("enabled"), ctx);
          rest.Erase("enabled");
          component.SetEnabled(enabled);
          type->LoadFields(component, rest, ctx);
        } else {
          type->LoadFields(component, fields, ctx);
        }
      }
    } else if (key == "children") {
      if (!value.IsSequence()) {
        ctx.Error(value, "children are a list");
        continue;
      }
      for (const DataNode& child : value.items()) {
        if (!child.IsMap()) {
          ctx.Error(child, "expected an object, written as a map");
          continue;
        }
        const DataNode* childName = child.Find("name");
        SceneObject& made = world_.CreateDormantObject(
            childName && childName->IsScalar() ? childName->scalar() : "Object", &object.transform());
        BuildInto(made, child);
      }
    } else {
      ctx.Error(value, "an object has no field \"" + key + "\"");
    }
  }
}

void ObjectBuilder::ResolveReferences() { context_->Resolve(); }

void ObjectBuilder::Awaken() {
  // Life-cycle code of one tree may destroy another, so each root is checked just before its turn.
  for (SceneObject* root : roots_)
    if (root->IsAlive()) world_.Awaken(*root);
}

namespace {
// Shared by both Instantiate forms; a null position or rotation keeps the one from the
// description.
SceneObject& InstantiateAt(World& world, const Template& from, Transform* parent, const Vec3* position,
                           const Quat* rotation) {
  Diagnostics diagnostics;
  ObjectBuilder builder(world, diagnostics);
  SceneObject* made = builder.Build(from.description, parent);
  // The caller is promised a reference, so a template that is not a map still yields a bare object
  // with the template's name.
  if (!made) made = &world.CreateDormantObject(from.name, parent);
  builder.ResolveReferences();
  for (auto& line : diagnostics.Lines()) log::Error("{}", line);
  // Placed before Awaken, so that OnCreate already sees the requested place and not the one from
  // the description.
  if (position) made->transform().SetPosition(*position);
  if (rotation) made->transform().SetRotation(*rotation);
  builder.Awaken();
  return *made;
}
}  // namespace

SceneObject& Instantiate(World& world, const Template& from, Transform* parent) {
  return InstantiateAt(world, from, parent, nullptr, nullptr);
}

SceneObject& Instantiate(World& world, const Template& from, Vec3 position, Quat rotation, Transform* parent) {
  return InstantiateAt(world, from, parent, &position, &rotation);
}

}  // namespace engine
