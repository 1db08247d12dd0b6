#pragma once
// The condition base: a test that answers yes or no for an argument record. Content writes one
// as {ClassName: {settings}}; `negate: true` on any entry turns its answer round, which the
// condition list applies, so a node never reads the flag itself.

#include <optional>
#include <string>

#include "engine/scene/type_info.h"
#include "kits/scripting/args.h"

namespace scripting {

class Condition : public engine::Reflected {
  KORVANI_ROOT_TYPE(Condition, negate)

 public:
  bool negate = false;  // the list counts the opposite of Check

  // The answer for this record. An exception ends the check and the run that asked.
  virtual bool Check(const Args& args) = 0;

  // The editor's caption; none shows the catalogue title (and "(unknown)" inside the branch
  // nodes' captions).
  virtual std::optional<std::string> Caption() const { return std::nullopt; }
};

}  // namespace scripting
