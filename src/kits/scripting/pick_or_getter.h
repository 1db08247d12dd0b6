#pragma once
// The reading shared by fields that pick an object or take a getter: a path (or nothing)
// picks the object, a map of one entry names a getter of base G. The object field also takes
// keywords of its own ({Self: }, {Global: name}); it hands each key to `keyword` first, which
// returns false for a key that is not one of them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "kits/scripting/source_text.h"

namespace scripting::detail {

struct NoKeywords {
  bool operator()(const std::string&, const engine::DataNode&) const { return false; }
};

// True when it made a getter; a path goes to picked, a fault to ctx.
template <class G, class Keyword = NoKeywords>
bool LoadPickOrGetter(engine::Ref<engine::SceneObject>& picked, std::unique_ptr<G>& getter,
                      const engine::DataNode& node, engine::LoadContext& ctx, std::string_view expected,
                      Keyword&& keyword = {}) {
  if (node.IsScalar() || node.IsNull()) {
    engine::FieldCodec<engine::Ref<engine::SceneObject>>::Load(picked, node, ctx);
    return false;
  }
  const auto* entry = SourceEntry(node, ctx, expected);
  if (!entry || keyword(entry->first, entry->second)) return false;
  getter = LoadSource<G>(entry->first, entry->second, node, ctx, expected);
  return getter != nullptr;
}

}  // namespace scripting::detail
