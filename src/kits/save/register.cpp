#include "kits/save/register.h"

#include "kits/save/auto_save.h"

namespace save {

void RegisterSaveTypes(engine::TypeRegistry& registry) { registry.Add<AutoSave>(); }

}  // namespace save
