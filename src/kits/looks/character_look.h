#pragma once
// Dresses a figure made of parts (objects under this one with MeshRenderers) and builds its
// body. Content lists, on the figure's root:
//
//   - CharacterLook:
//       elements:
//         - kind: Hair
//           chosen: 1
//           options:
//             - {name: bald}                                  # nothing on any part
//             - {name: short, pieces: [{part: Head/Hair, model: models/look/hair_short}]}
//       colors:
//         - {part: Skin, color: "#c68a5a", renderers: [Head, Left Arm, Right Arm]}
//       shapes:
//         - kind: Tall
//           targets: [{part: Left Leg, scale: [1, 1.14, 1]}, {part: Head, offset: [0, 0.12, 0]}]
//
// An element's option swaps its pieces' models onto their parts; a part that another option of
// the same kind dresses, but this one does not, is left without a model. A colour part tints
// its renderers through a material of this component's own (models' colours times the colour,
// so a part drawn in white shows the colour itself). A body shape at weight w scales each
// target part's rest scale by 1 + w (scale - 1) and moves it from its rest position by w offset;
// the shapes' scales multiply and their offsets add. Rest poses are read the first time a shape
// moves a part.
//
// Changes apply at once, also before the figure is first created (an inactive player is
// dressed while it waits). Nothing here saves: saved_looks.h keeps looks on disk.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "kits/looks/look.h"

namespace looks {

struct LookPiece {
  std::string part;  // path of the part from the figure's root, as Transform::Find reads it
  engine::AssetRef<engine::graphics::Model> model;
  KORVANI_RECORD(LookPiece, part, model)
};

struct LookOption {
  std::string name;  // for the content's readers; nothing shows it
  std::vector<LookPiece> pieces;
  KORVANI_RECORD(LookOption, name, pieces)
};

struct LookElement {
  ElementKind kind = ElementKind::Hair;
  std::vector<LookOption> options;
  int chosen = 0;  // the option worn at start
  KORVANI_RECORD(LookElement, kind, options, chosen)
};

struct LookColor {
  ColorPart part = ColorPart::Skin;
  engine::Color color;
  std::vector<std::string> renderers;  // part paths whose MeshRenderer takes the tint
  KORVANI_RECORD(LookColor, part, color, renderers)
};

struct ShapeTarget {
  std::string part;
  engine::Vec3 scale{1};   // times the rest scale at weight 1
  engine::Vec3 offset{0};  // metres in the part's parent, at weight 1
  KORVANI_RECORD(ShapeTarget, part, scale, offset)
};

struct LookShape {
  BodyShape kind = BodyShape::Heavy;
  std::vector<ShapeTarget> targets;
  float weight = 0;  // 0 to 1, at start
  KORVANI_RECORD(LookShape, kind, targets, weight)
};

class CharacterLook : public engine::Component {
  KORVANI_TYPE(CharacterLook, engine::Component, elements, colors, shapes)

 public:
  std::vector<LookElement> elements;
  std::vector<LookColor> colors;
  std::vector<LookShape> shapes;

  // Raised once by every change that went through (a Set that returned true, an Apply).
  engine::Signal<> changed;

  // Wears option `index` of the kind. An index outside the options, or a kind the figure does
  // not have, is logged as a warning and changes nothing; false then.
  bool SetElement(ElementKind kind, int index);
  bool SetColor(ColorPart part, engine::Color color);
  // The weight is held to 0 to 1.
  bool SetShape(BodyShape kind, float weight);

  // -1, the colour white, 0 for what the figure does not have.
  int element(ElementKind kind) const;
  engine::Color color(ColorPart part) const;
  float shape(BodyShape kind) const;
  int optionCount(ElementKind kind) const;

  // Everything the figure has, as it is now.
  Look Current() const;
  // Each entry of the look that the figure has, then everything written onto the parts again;
  // the rest stays as it is. An index outside the options is a warning, and that kind keeps
  // its option. One change event for the whole look.
  void Apply(const Look& look);
  // Writes every element, colour and shape onto the parts again.
  void Refresh();

 protected:
  void OnCreate() override { Refresh(); }

 private:
  struct Rest {
    engine::Vec3 position{0};
    engine::Vec3 scale{1};
  };
  LookElement* Find(ElementKind kind);
  LookColor* Find(ColorPart part);
  LookShape* Find(BodyShape kind);
  void Dress(const LookElement& element);
  void Tint(const LookColor& color);
  void Build();
  engine::graphics::Material& MaterialOf(ColorPart part);

  std::map<ColorPart, std::unique_ptr<engine::graphics::Material>> materials_;
  std::map<std::string, Rest> rest_;  // by part path
};

}  // namespace looks
