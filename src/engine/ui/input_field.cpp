/*
 * Edits text around caret_, a byte offset that moves by whole UTF-8 characters. Typing, deleting
 * and SetText change text, then call Refresh to update the labels and invoke onChange; moving the
 * caret does neither. Focus is held both in focused_ and in the world's UiSystem, and SetFocused
 * updates the two together.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// UTF-8 bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 & C0 gives 80.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

void InputField::Refresh() {
  // text is a public field and may have become shorter than the caret offset.
  caret_ = std::min(caret_, text.size());
  if (textLabel) {
    textLabel->text = text;
    textLabel->wrap = false;  // one line
  }
  if (placeholder) placeholder->object().SetActive(text.empty());
}

void InputField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  caret_ = text.size();
  Refresh();
  onChange.Invoke(text);
}

void InputField::Type(std::string_view utf8) {
  std::string add;
  for (char c : utf8)
    if (c != '\n' && c != '\r') add += c;  // one line
  if (maxCharacters > 0) {
    const auto have = text::DecodeUtf8(text).size();
    std::size_t room = have >= static_cast<std::size_t>(maxCharacters) ? 0 : maxCharacters - have;
    std::size_t cut = 0;
    while (cut < add.size() && room > 0) {
      // Takes one byte and the continuation bytes after it, so the cut falls between characters;
      // room for 2 keeps 4 bytes of "ééé".
      ++cut;
      while (cut < add.size() && IsContinuation(add[cut])) ++cut;
      --room;
    }
    add.resize(cut);
  }
  if (add.empty()) return;
  text.insert(caret_, add);
  caret_ += add.size();
  Refresh();
  onChange.Invoke(text);
}

void InputField::Press(TextKey key) {
  auto back = [&](std::size_t i) {
    while (i > 0 && IsContinuation(text[--i])) {
    }
    return i;
  };
  auto forward = [&](std::size_t i) {
    if (i < text.size()) ++i;
    while (i < text.size() && IsContinuation(text[i])) ++i;
    return i;
  };
  switch (key) {
    case TextKey::Backspace:
      if (caret_ == 0) return;
      {
        const std::size_t from = back(caret_);
        text.erase(from, caret_ - from);
        caret_ = from;
      }
      break;
    case TextKey::Delete:
      if (caret_ >= text.size()) return;
      text.erase(caret_, forward(caret_) - caret_);
      break;
    // Caret moves return early: the text is unchanged, so onChange must not fire.
    case TextKey::Left: caret_ = back(caret_); return;
    case TextKey::Right: caret_ = forward(caret_); return;
    case TextKey::Home: caret_ = 0; return;
    case TextKey::End: caret_ = text.size(); return;
    case TextKey::Enter:
      onSubmit.Invoke(text);
      SetFocused(false);
      return;
  }
  Refresh();
  onChange.Invoke(text);
}

void InputField::SetFocused(bool focused) {
  focused_ = focused;
  if (auto* ui = world().GetService<UiSystem>()) ui->SetFocus(focused ? this : nullptr, this);
}

void InputField::OnPointerClick(const PointerData&) {
  if (!IsInteractable()) return;
  caret_ = text.size();
  SetFocused(true);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) SetFocused(false);
}

}  // namespace engine::ui
