#pragma once
// A one-line text entry: a click gives it the keyboard; typed text goes in at the caret.

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/text/label.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

enum class TextKey { Backspace, Delete, Left, Right, Home, End, Enter };

class InputField : public Selectable {
 public:
  std::string text;
  Ref<text::Label> textLabel;    // shows the text
  Ref<text::Label> placeholder;  // shown while the text is empty
  int maxCharacters = 0;         // characters, not bytes; 0 for none
  Color caretColor{0.1f, 0.1f, 0.1f, 1};
  Event<std::string> onChange;
  Event<std::string> onSubmit;  // Enter
  KORVANI_TYPE(InputField, Selectable, text, textLabel, placeholder, maxCharacters, caretColor, onChange, onSubmit)

  void SetText(std::string value);
  void Type(std::string_view utf8);
  void Press(TextKey key);
  std::size_t caret() const { return caret_; }  // a byte offset into text
  bool focused() const { return focused_; }
  void SetFocused(bool focused);

  void OnPointerClick(const PointerData&) override;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void Refresh();
  std::size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine::ui
