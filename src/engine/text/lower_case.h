#pragma once
// Unicode lower-casing with the root locale's rules (no Turkish dotless i), for lookups by
// key, such as the translation table's.

#include <string>
#include <string_view>

namespace engine::text {
std::string ToLower(std::string_view utf8);
}  // namespace engine::text
