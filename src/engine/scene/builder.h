#pragma once
// Builds objects from their descriptions: every object of one load exists, with its fields
// set and its references resolved, before any of them gets OnCreate.
//
// A description is a map:
//   name: Warung                 the object's name
//   active: true                 false leaves it inactive
//   tag: Vehicle                 layer: 3
//   position: [x, y, z]          rotation: [x, y, z] in degrees   scale: [x, y, z] or one number
//   components: [ {Shop: {m_ShopName: ...}}, ... ]
//   children: [ {name: Queue, ...}, ... ]
// Object paths in fields: "/A/B" from the world's top level; "./Queue", "../Sign" and "."
// from the object that holds the field; "A/B" from the top of the load (a scene's top-level
// objects, or a template's root).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace engine {

class ObjectBuilder {
 public:
  ObjectBuilder(World& world, Diagnostics& diagnostics);
  ~ObjectBuilder();
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // Builds one described tree under parent, without life-cycle calls yet.
  SceneObject* Build(const DataNode& description, Transform* parent = nullptr);
  // Resolves every reference of the trees built so far; a path that names nothing is a fault.
  void ResolveReferences();
  // Delivers the life cycle to the built trees, in the order they were built.
  void Awaken();
  const std::vector<SceneObject*>& built() const { return roots_; }

 private:
  class Context;
  void BuildInto(SceneObject& object, const DataNode& description);
  World& world_;
  Diagnostics& diagnostics_;
  std::unique_ptr<Context> context_;
  std::vector<SceneObject*> roots_;
};

// Makes objects from a template, under parent, with their OnCreate and OnEnable run inside the
// call. References within the template point into the copy. Faults are logged.
SceneObject& Instantiate(World& world, const Template& from, Transform* parent = nullptr);
SceneObject& Instantiate(World& world, const Template& from, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace engine
