/*
 * Owns the world, the interface system and the canvas that the tests share, and builds elements as
 * scene objects whose parent is passed in as a component.
 */
#pragma once
// A world with the interface service and one screen canvas, and short ways to build elements.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

class UiFixture : public ::testing::Test {
 protected:
  World world;
  // The members are initialised in the order they are declared, so world must come before ui, and
  // both before canvas, whose initialiser already creates an object.
  UiSystem& ui = world.AddService(std::make_unique<UiSystem>(world));
  Canvas& canvas = MakeCanvas("Canvas");

  Canvas& MakeCanvas(std::string name, int drawOrder = 0) {
    SceneObject& o = world.CreateObject(std::move(name));
    o.AddComponent<Element>();
    Canvas& c = o.AddComponent<Canvas>();
    c.drawOrder = drawOrder;
    return c;
  }
  // An element with the given anchor (both corners), pivot, position and size.
  Element& Make(const std::string& name, Component& parent, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                bool image = true) {
    SceneObject& o = world.CreateObject(name, &parent.transform());
    Element& e = o.AddComponent<Element>();
    e.anchorMin = e.anchorMax = anchor;
    e.pivot = pivot;
    e.position = position;
    e.size = size;
    if (image) o.AddComponent<Image>();
    return e;
  }
  Element& Box(const std::string& name, Component& parent, Vec2 topLeft, Vec2 size) {
    return Make(name, parent, {0, 0}, {0, 0}, topLeft, size);
  }
  // Uses the scale of the fixture's own canvas, so it does not suit elements under another one.
  graphics::UiRect PixelRect(const Element& e) const {
    const float s = canvas.scale();
    return {e.rect().x * s, e.rect().y * s, e.rect().width * s, e.rect().height * s};
  }
  // Calls the interface system directly; the world does not step.
  void Frame(std::initializer_list<PointerInput> events = {}) {
    std::vector<PointerInput> v(events);
    ui.Update(v);
  }
};

}  // namespace engine::ui
