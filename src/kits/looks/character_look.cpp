/*
 * Stores a figure's choices in the component's own lists and then writes them onto its parts.
 * SetElement, SetColor and SetShape each find an entry, store the new value, rewrite what depends
 * on it and emit changed, while Apply stores a whole look and then rewrites everything through
 * Refresh. Dress sets the models of renderers, Tint gives them a material shared by colour part,
 * and Build works out scales and positions from the rest poses kept in rest_.
 */
#include "kits/looks/character_look.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/components.h"
#include "engine/scene/object.h"

namespace looks {

using engine::graphics::Material;
using engine::graphics::MeshRenderer;

namespace {

// Gives the first item whose key matches, or null. The pointer is into the vector itself, so it
// lasts only until the list is resized.
template <class T, class K, class Of>
T* FindIn(std::vector<T>& list, K key, Of of) {
  for (T& item : list)
    if (of(item) == key) return &item;
  return nullptr;
}

}  // namespace

LookElement* CharacterLook::Find(ElementKind kind) {
  return FindIn(elements, kind, [](const LookElement& e) { return e.kind; });
}
LookColor* CharacterLook::Find(ColorPart part) {
  return FindIn(colors, part, [](const LookColor& c) { return c.part; });
}
LookShape* CharacterLook::Find(BodyShape kind) {
  return FindIn(shapes, kind, [](const LookShape& s) { return s.kind; });
}

bool CharacterLook::SetElement(ElementKind kind, int index) {
  LookElement* element = Find(kind);
  if (!element) {
    engine::log::Warn("{} has no {} to change", object().Path(), engine::EnumName(kind));
    return false;
  }
  // Casting the size to int keeps the comparison signed. A kind with no options refuses every
  // index, 0 included.
  if (index < 0 || index >= static_cast<int>(element->options.size())) {
    engine::log::Warn("{} has no {} option {} (it has {})", object().Path(), engine::EnumName(kind), index,
                      element->options.size());
    return false;
  }
  element->chosen = index;
  Dress(*element);
  changed.Emit();
  return true;
}

bool CharacterLook::SetColor(ColorPart part, engine::Color color) {
  LookColor* entry = Find(part);
  if (!entry) {
    engine::log::Warn("{} has no {} colour to change", object().Path(), engine::EnumName(part));
    return false;
  }
  entry->color = color;
  Tint(*entry);
  changed.Emit();
  return true;
}

bool CharacterLook::SetShape(BodyShape kind, float weight) {
  LookShape* entry = Find(kind);
  if (!entry) {
    engine::log::Warn("{} has no body shape {} to change", object().Path(), engine::EnumName(kind));
    return false;
  }
  entry->weight = std::clamp(weight, 0.0f, 1.0f);
  // All the shapes are built again, not just this one, because a part's scale is the product over
  // every shape that targets it.
  Build();
  changed.Emit();
  return true;
}

int CharacterLook::element(ElementKind kind) const {
  // Find only reads the list, so taking const away here changes nothing.
  const LookElement* e = const_cast<CharacterLook*>(this)->Find(kind);
  return e ? e->chosen : -1;
}
engine::Color CharacterLook::color(ColorPart part) const {
  const LookColor* c = const_cast<CharacterLook*>(this)->Find(part);
  return c ? c->color : engine::Color{};
}
float CharacterLook::shape(BodyShape kind) const {
  const LookShape* s = const_cast<CharacterLook*>(this)->Find(kind);
  return s ? s->weight : 0;
}
int CharacterLook::optionCount(ElementKind kind) const {
  const LookElement* e = const_cast<CharacterLook*>(this)->Find(kind);
  return e ? static_cast<int>(e->options.size()) : 0;
}

Look CharacterLook::Current() const {
  Look look;
  for (const LookElement& e : elements) look.elements[e.kind] = e.chosen;
  for (const LookColor& c : colors) look.colors[c.part] = c.color;
  for (const LookShape& s : shapes) look.shapes[s.kind] = s.weight;
  return look;
}

void CharacterLook::Apply(const Look& look) {
  for (const auto& [kind, index] : look.elements)
    if (LookElement* e = Find(kind)) {
      if (index >= 0 && index < static_cast<int>(e->options.size())) e->chosen = index;
      else
        engine::log::Warn("{} has no {} option {} (it has {}); it keeps its own", object().Path(),
                          engine::EnumName(kind), index, e->options.size());
    }
  for (const auto& [part, c] : look.colors)
    if (LookColor* entry = Find(part)) entry->color = c;
  for (const auto& [kind, weight] : look.shapes)
    if (LookShape* s = Find(kind)) s->weight = std::clamp(weight, 0.0f, 1.0f);
  // The parts are written only after all three lists are stored, so Build runs once for the whole
  // look, and listeners to changed find the figure finished.
  Refresh();
  changed.Emit();
}

void CharacterLook::Refresh() {
  for (const LookElement& e : elements) Dress(e);
  for (const LookColor& c : colors) Tint(c);
  Build();
}

// Elements ----------------------------------------------------------------------------------

void CharacterLook::Dress(const LookElement& element) {
  // chosen can also come straight from content, unchecked by SetElement, so it may lie outside the
  // options. worn is then null, and the kind's parts are cleared with nothing put on them.
  const LookOption* worn = element.chosen >= 0 && element.chosen < static_cast<int>(element.options.size())
                               ? &element.options[static_cast<std::size_t>(element.chosen)]
                               : nullptr;
  // Every part the kind dresses first loses its model, then the worn option's pieces go on,
  // so two pieces of one option may share a part only as the later one.
  for (const LookOption& option : element.options)
    for (const LookPiece& piece : option.pieces) {
      engine::Transform* part = transform().Find(piece.part);
      MeshRenderer* renderer = part ? part->object().GetComponent<MeshRenderer>() : nullptr;
      if (!renderer) {
        engine::log::Error("{}: the {} option \"{}\" names the part \"{}\", which has no MeshRenderer", object().Path(),
                           engine::EnumName(element.kind), option.name, piece.part);
        continue;
      }
      // Pieces of the worn option are skipped here, but a part it shares with another option is
      // still cleared through that other one. If options 1 and 2 both dress Head/Hair and 1 is
      // chosen, option 2 empties the part and the last loop puts option 1's model on it.
      if (&option != worn) renderer->model = nullptr;
    }
  if (!worn) return;
  // The loop above walked the worn option too and logged its bad parts, so they are passed over
  // silently here.
  for (const LookPiece& piece : worn->pieces)
    if (engine::Transform* part = transform().Find(piece.part))
      if (auto* renderer = part->object().GetComponent<MeshRenderer>()) renderer->model = piece.model;
}

// Colours -----------------------------------------------------------------------------------

Material& CharacterLook::MaterialOf(ColorPart part) {
  // The first request for a part makes its material, and later ones get the same object. The map's
  // unique_ptr owns it and keeps its address steady for the renderers that Tint points at it.
  std::unique_ptr<Material>& m = materials_[part];
  if (!m) {
    m = std::make_unique<Material>();
    m->name = object().name() + " " + std::string(engine::EnumName(part));
  }
  return *m;
}

void CharacterLook::Tint(const LookColor& color) {
  Material& material = MaterialOf(color.part);
  // The fourth value is fixed at 1, so the alpha of the chosen colour has no effect on the parts.
  material.tint = {color.color.r, color.color.g, color.color.b, 1};
  for (const std::string& path : color.renderers) {
    // An empty path or "." means the figure's root object itself.
    engine::Transform* part = path.empty() || path == "." ? &transform() : transform().Find(path);
    MeshRenderer* renderer = part ? part->object().GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
      engine::log::Error("{}: the {} colour names the part \"{}\", which has no MeshRenderer", object().Path(),
                         engine::EnumName(color.part), path);
      continue;
    }
    renderer->material = &material;
  }
}

// Body shapes -------------------------------------------------------------------------------

void CharacterLook::Build() {
  // What the shapes do to one part, gathered over all of them before any transform is written.
  // Each part is then set once from its rest pose, so building twice gives the same body as
  // building once.
  struct Pose {
    engine::Transform* part;
    engine::Vec3 scale{1};
    engine::Vec3 offset{0};
  };
  std::map<std::string, Pose> poses;
  for (const LookShape& shape : shapes)
    for (const ShapeTarget& target : shape.targets) {
      auto it = poses.find(target.part);
      if (it == poses.end()) {
        engine::Transform* part = transform().Find(target.part);
        if (!part) {
          engine::log::Error("{}: the body shape {} names the part \"{}\", which is not there", object().Path(),
                             engine::EnumName(shape.kind), target.part);
          continue;
        }
        it = poses.emplace(target.part, Pose{part}).first;
      }
      // At weight 0.5 a target scale of 1.14 gives 1 + 0.5 * 0.14 = 1.07, and a second shape
      // giving 1.1 on the same part makes 1.177. At weight 0 the factor is 1 and the offset 0, yet
      // the part still gets its entry, which is what puts it back to rest when a shape is turned
      // off.
      it->second.scale *= engine::Vec3(1) + shape.weight * (target.scale - engine::Vec3(1));
      it->second.offset += shape.weight * target.offset;
    }
  for (auto& [path, pose] : poses) {
    // try_emplace adds an entry only the first time a path is seen, and the rest pose is read
    // before the lines below write the part. Read again on a later build, it would take in the
    // shapes already applied, and the part would drift further with every change.
    auto [rest, fresh] = rest_.try_emplace(path);
    if (fresh) rest->second = {pose.part->localPosition(), pose.part->localScale()};
    pose.part->SetLocalScale(rest->second.scale * pose.scale);
    pose.part->SetLocalPosition(rest->second.position + pose.offset);
  }
}

}  // namespace looks
