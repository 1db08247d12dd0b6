#pragma once
// The looks panel's widgets, each applying one fixed change through CharacterCustomize, which
// each takes at creation (the missing-manager error without one; its presses then fail too).
// The index and colour widgets are selectables: a press only tints them, the release applies
// the change; each may name a mark to show while its choice is worn. The body-shape widget
// sits beside a Slider and passes on every change of its value.
//
//   - CharCustomChangeHair: {m_NewHairIndex: 2, selectedMark: ./Mark}
//   - CharCustomChangeSkinColor: {m_NewSkinColor: "#8d5a3b"}
//   - Slider: {fill: ./Fill, handle: ./Handle}
//   - CharCustomChangeBodyShape: {type: Tall}

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/widgets.h"
#include "kits/looks/character_look.h"

namespace Korvani {

class CharacterCustomize;

// What the index and colour widgets share: the manager, the change on release, and a mark
// (`selectedMark`, optional) shown while the figure wears the widget's choice.
class CharCustomPressWidget : public engine::ui::Selectable {
 public:
  engine::Ref<engine::SceneObject> selectedMark;
  KORVANI_TYPE(CharCustomPressWidget, engine::ui::Selectable, selectedMark)
  void OnPointerUp(const engine::ui::PointerData& p, bool released) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Apply(CharacterCustomize& customize) = 0;
  virtual bool IsWorn(const looks::CharacterLook& look) const = 0;

 private:
  void ShowMark();
  engine::Ref<CharacterCustomize> customize_;
  engine::Connection changes_;
};

class CharCustomChangeHair : public CharCustomPressWidget {
 public:
  int m_NewHairIndex = 0;
  KORVANI_TYPE(CharCustomChangeHair, CharCustomPressWidget, m_NewHairIndex)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangeBeard : public CharCustomPressWidget {
 public:
  int m_NewBeardIndex = 0;
  KORVANI_TYPE(CharCustomChangeBeard, CharCustomPressWidget, m_NewBeardIndex)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangeShirt : public CharCustomPressWidget {
 public:
  int m_NewShirtIndex = 0;
  KORVANI_TYPE(CharCustomChangeShirt, CharCustomPressWidget, m_NewShirtIndex)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangePants : public CharCustomPressWidget {
 public:
  int m_NewPantsIndex = 0;
  KORVANI_TYPE(CharCustomChangePants, CharCustomPressWidget, m_NewPantsIndex)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangeShoes : public CharCustomPressWidget {
 public:
  int m_NewShoesIndex = 0;
  KORVANI_TYPE(CharCustomChangeShoes, CharCustomPressWidget, m_NewShoesIndex)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangeSkinColor : public CharCustomPressWidget {
 public:
  engine::Color m_NewSkinColor{0, 0, 0, 0};
  KORVANI_TYPE(CharCustomChangeSkinColor, CharCustomPressWidget, m_NewSkinColor)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

class CharCustomChangeHairColor : public CharCustomPressWidget {
 public:
  engine::Color m_NewHairColor{0, 0, 0, 0};
  KORVANI_TYPE(CharCustomChangeHairColor, CharCustomPressWidget, m_NewHairColor)

 protected:
  void Apply(CharacterCustomize& customize) override;
  bool IsWorn(const looks::CharacterLook& look) const override;
};

// Needs a Slider on its own object: without one its creation fails with a scene-data error.
// Each time it is shown, the slider is set to the figure's weight without a change event, so a
// restored look shows where it stands.
class CharCustomChangeBodyShape : public engine::Component {
 public:
  looks::BodyShape type = looks::BodyShape::Heavy;
  KORVANI_TYPE(CharCustomChangeBodyShape, engine::Component, type)

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<CharacterCustomize> customize_;
  engine::Ref<engine::ui::Slider> slider_;
  engine::Connection changes_;
};

}  // namespace Korvani
