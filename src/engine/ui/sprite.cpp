/*
 * Checks a sprite's content against the fonts, reporting each fault at the field that caused it,
 * or at the whole node when that field is absent.
 */
#include "engine/ui/sprite.h"

#include "engine/text/fonts.h"
#include "engine/text/layout.h"

namespace engine::ui {

void Sprite::CheckContent(const DataNode& fields, Diagnostics& diagnostics) const {
  // The emoji wins, so an icon given beside it goes unchecked.
  if (!emoji.empty()) {
    const DataNode* at = fields.Find("emoji");
    if (!text::MissingCharacters(emoji).empty())
      diagnostics.Error(at ? at->pos() : fields.pos(), "no font has the emoji \"" + emoji + "\"");
    return;
  }
  const DataNode* at = fields.Find("icon");
  if (icon.empty()) return diagnostics.Error(fields.pos(), "a sprite needs an icon or an emoji");
  if (text::IconGlyph(icon) == 0) diagnostics.Error(at ? at->pos() : fields.pos(), "no icon \"" + icon + "\"");
}

}  // namespace engine::ui
