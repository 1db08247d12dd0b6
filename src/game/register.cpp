#include "game/register.h"

void RegisterGameTypes(engine::TypeRegistry&) {}
