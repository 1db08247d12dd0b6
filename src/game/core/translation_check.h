#pragma once
// The content check's rule for the translation table: every text that content or the game's
// own code puts before the player, through a translated label, an item's name or a notice,
// has a row in a table of the content folder. Each missing one is a fault where the text is
// written; one of the game's own notice texts is a fault at the table.

#include <memory>

#include "engine/content/check_rule.h"

namespace Korvani {

std::unique_ptr<content::CheckRule> MakeTranslationCheck(const engine::TypeRegistry& types);

}  // namespace Korvani
