#pragma once
// The engine's own exception types. An exception ends the one callback, routine or script run
// that met it; the world logs it with the object's path and the frame goes on.

#include <stdexcept>
#include <string>

namespace engine {

// A reference was used while its target is missing or destroyed.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Content that cannot be turned into objects or assets; carries "file:line: what" text.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
