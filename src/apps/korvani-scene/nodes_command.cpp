/*
 * Prints the whole script-node catalogue when the class name is empty, otherwise the entry of that
 * one class; an unknown class gives a message on standard error and exit code 1.
 */
#include <cstdio>

#include "apps/korvani-scene/commands.h"
#include "apps/types/all_types.h"
#include "kits/scripting/catalogue.h"

namespace tool {

int Nodes(const std::string& className) {
  if (className.empty()) {
    std::fputs(scripting::CatalogueListing(apps::Types()).c_str(), stdout);
    return 0;
  }
  std::optional<std::string> entry = scripting::CatalogueEntry(apps::Types(), className);
  if (!entry) {
    std::fprintf(stderr, "korvani-scene: no node class \"%s\"\n", className.c_str());
    return 1;
  }
  std::fputs(entry->c_str(), stdout);
  return 0;
}

}  // namespace tool
