#pragma once
// The text of a save file, inside the kit (no library type shows here):
//
//   {"version": 1, "values": {"m_GoldValue": {"double": 250}, "slot0empty": {"bool": true}}}
//
// Every value is an object with one member naming its kind. Floats and doubles read back to
// the same bits: finite ones are JSON numbers, the rest texts ("Infinity", "-Infinity", "NaN",
// or "NaN:0x7ff4000000000000" for a NaN of other bits). An asset is {"type", "path"} with its
// registered "members" as a record, a component {"type", "object"}, a none reference null,
// and a record an object of named values.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "kits/save/value.h"

namespace save::detail {

inline constexpr int kFileVersion = 1;

using Values = std::map<std::string, Value, std::less<>>;

std::string EncodeFile(const Values& values);

struct Decoded {
  bool ok = false;
  Values values;
  // Why the text is no save file, as a clause for the log: "it is cut short".
  std::string fault;
};
Decoded DecodeFile(std::string_view text);

}  // namespace save::detail
