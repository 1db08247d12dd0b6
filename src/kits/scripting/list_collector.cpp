/*
 * Resolves a collector's object field to the ListVariables on that object, with one error for a
 * missing object and another for an object without the component.
 */
#include "kits/scripting/list_collector.h"

#include <stdexcept>

namespace scripting {

ListVariables& ListCollector::Require(const Args& args) const {
  engine::SceneObject* o = object.Get(args);
  if (!o) throw std::runtime_error("the list variable's object (" + Describe() + ") is missing");
  auto* list = o->GetComponent<ListVariables>();
  if (!list) throw std::runtime_error(o->Path() + " has no ListVariables");
  return *list;
}

}  // namespace scripting
