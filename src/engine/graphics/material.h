#pragma once
// How a model's colours are lit and whether parts of it glow. Materials are shared assets:
// switching a keyword on one changes every renderer that uses it, which is how all street
// lamps come on at dusk together.
//
//   asset: Material
//   tint: [1, 1, 1]
//   emissionColor: "#ffd58a"
//   emissionIntensity: 2.5
//   keywords: [EMISSION]
//
// Keywords are shader switches by name. EMISSION makes the model's emissive shapes glow
// with emissionColor times emissionIntensity, unlit by sun or shadow.
//
// A transparent material is see-through, for previews such as a placement ghost: its models
// are drawn after every opaque one, only their nearest faces, blended over what lies behind
// with the tint's alpha as their opacity, and they cast no shadow.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"

namespace engine::graphics {

inline constexpr std::string_view kEmissionKeyword = "EMISSION";

class Material : public Asset {
  KORVANI_TYPE(Material, Asset, tint, emissionColor, emissionIntensity, keywords, transparent)

 public:
  Color tint;  // multiplies the model's colours; its alpha is the opacity when transparent
  Color emissionColor{1, 0.85f, 0.6f, 1};
  float emissionIntensity = 1;  // 0 and up; above 1 blooms past white into the grading
  std::vector<std::string> keywords;
  bool transparent = false;

  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  void SetKeyword(std::string_view keyword, bool on) { on ? EnableKeyword(keyword) : DisableKeyword(keyword); }

  static void Describe(TypeBuilder<Material>& b);
  void EnableEmission() { EnableKeyword(kEmissionKeyword); }
  void DisableEmission() { DisableKeyword(kEmissionKeyword); }
};

}  // namespace engine::graphics
