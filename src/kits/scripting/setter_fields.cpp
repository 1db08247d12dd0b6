/*
 * Gives the setter bases a default caption taken from the actual type, and holds the error for a
 * field with no destination.
 */
#include "kits/scripting/setter_fields.h"

#include <stdexcept>

#include "kits/scripting/caption.h"

namespace scripting {

std::string BoolSetter::Caption() const { return TitleOf(Type()); }
std::string NumberSetter::Caption() const { return TitleOf(Type()); }
std::string TextSetter::Caption() const { return TitleOf(Type()); }

// It must not return: in OutputField::Set the None case would otherwise run on into the Global
// case.
void ThrowNoDestination() { throw std::runtime_error("a setter field has no destination to write to"); }

}  // namespace scripting
