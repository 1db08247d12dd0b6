/*
 * Starts the matching action list after a save or load call.
 */
#include "game/nodes/gameplay/data_events.h"

namespace Korvani {

void DataEvents::OnSave() { onSaved->Start(scripting::Args()); }
void DataEvents::OnLoad() { onLoad->Start(scripting::Args()); }

}  // namespace Korvani
