#pragma once
// A button that opens a list of options under itself; choosing one sets the value and closes
// the list, and so does a press anywhere else. The list is built on opening, over everything
// else on the canvas, and destroyed on closing.

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/text/label.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;             // index into options
  Ref<text::Label> caption;  // shows the chosen option
  float itemHeight = 70;     // canvas units
  float fontSize = 34;       // canvas units
  Color listColor{1, 1, 1, 1};
  Color textColor{0.1f, 0.1f, 0.1f, 1};
  bool rightToLeft = false;  // the options' direction
  Event<int> onChange;
  KORVANI_TYPE(Dropdown, Selectable, options, value, caption, itemHeight, fontSize, listColor, textColor, rightToLeft,
               onChange)

  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void Show();
  void Hide();
  bool isOpen() const { return static_cast<bool>(list_); }
  // The option rows while open, in order; for tests and tools.
  std::vector<Button*> Items() const;
  static void Describe(TypeBuilder<Dropdown>& b) {
    b.Operation("SetValue", &Dropdown::SetValue);
    b.Operation("Show", &Dropdown::Show);
    b.Operation("Hide", &Dropdown::Hide);
  }

  void OnPointerClick(const PointerData&) override;

 protected:
  void OnEnable() override { SetValueWithoutNotify(value); }
  void OnDisable() override;

 private:
  Ref<SceneObject> list_;  // the blocker that holds the list
  std::vector<Connection> connections_;
};

}  // namespace engine::ui
