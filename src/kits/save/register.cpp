/*
 * Adds AutoSave and LaidOut to the type registry the caller passes in.
 */
#include "kits/save/register.h"

#include "kits/save/auto_save.h"
#include "kits/save/laid_out.h"

namespace save {

void RegisterSaveTypes(engine::TypeRegistry& registry) {
  registry.Add<AutoSave>();
  registry.Add<LaidOut>();
}

}  // namespace save
