#pragma once
// A text of several lines as one setting. Content writes it as a YAML block, whose line feeds
// are kept:
//
//   m_Text: |
//     Selamat datang
//     di Korvani

#include <string>

#include "engine/scene/field_codec.h"

namespace scripting {

struct TextArea {
  std::string text;
  bool operator==(const TextArea&) const = default;
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::TextArea, void> {
  static void Load(scripting::TextArea& value, const DataNode& node, LoadContext& ctx) {
    FieldCodec<std::string>::Load(value.text, node, ctx);
  }
  static void Copy(const scripting::TextArea& from, scripting::TextArea& to, CopyContext&) { to = from; }
  static std::string Text(const scripting::TextArea& value) { return value.text; }
  static std::string KindText() { return "a text of one or more lines"; }
};

}  // namespace engine
