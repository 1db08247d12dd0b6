/*
 * Treats a material's keywords as a plain list of names, searched in order and matched exactly,
 * case included.
 */
#include "engine/graphics/material.h"

#include <algorithm>

namespace engine::graphics {

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

// Removes every copy, so a name listed twice goes in one call; an absent one changes nothing.
void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }

void Material::Describe(TypeBuilder<Material>& b) {
  b.Operation("EnableEmission", &Material::EnableEmission).Operation("DisableEmission", &Material::DisableEmission);
}

}  // namespace engine::graphics
