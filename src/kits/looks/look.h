#pragma once
// A look: what a figure wears and how it is built, as plain values that can be saved and put
// back. It names element kinds, colour parts and body shapes; a figure that lacks one of them
// ignores it, so a look saved on one figure can be tried on another.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/field_codec.h"

namespace looks {

// What can be worn, one option of each kind at a time.
KORVANI_ENUM(ElementKind, Hair, Beard, Shirt, Pants, Shoes)
// The body's own colours.
KORVANI_ENUM(ColorPart, Skin, Hair)
// Ways the body can be built, each a weight from 0 (not at all) to 1 (as far as it goes).
KORVANI_ENUM(BodyShape, Heavy, Muscular, Slim, Tall)

struct Look {
  std::map<ElementKind, int> elements;  // option index of each kind
  std::map<ColorPart, engine::Color> colors;
  std::map<BodyShape, float> shapes;  // 0 to 1
  friend bool operator==(const Look&, const Look&) = default;
};

// The file form: {"version": 1, "saved": 3, "elements": {"Hair": 2}, "colors": {"Skin": [r, g, b, a]},
// "shapes": {"Tall": 0.5}}. `saved` orders the files of a folder, oldest first.
std::string LookToJson(const Look& look, int saved);
struct ReadLook {
  Look look;
  int saved = 0;
};
// The look in a file's text, or nothing with the reason in error. Names it does not know are
// passed over, so that a newer file still reads.
std::optional<ReadLook> LookFromJson(std::string_view text, std::string* error = nullptr);

}  // namespace looks
