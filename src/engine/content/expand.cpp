/*
 * Turns a description that names templates into one plain tree, with the writer's own values laid
 * over those of the template. Expand copies the template's description as a base, and MergeOnto
 * applies the rest key by key. Lists of components and children are matched entry by entry, and
 * children lead back into Expand or MergeOnto, so templates at any depth are filled in. Malformed
 * parts are mostly passed through for the builder to report.
 */
#include "engine/content/expand.h"

#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::DataNode;

// An empty result means there is no usable name, and such a description matches no child of the
// base.
std::string NameOf(const DataNode& description) {
  const DataNode* name = description.Find("name");
  return name && name->IsScalar() ? name->scalar() : std::string();
}

// A component entry is {TypeName: fields}; anything else is left for the builder to refuse.
std::string ComponentType(const DataNode& entry) {
  return entry.IsMap() && entry.entries().size() == 1 ? entry.entries()[0].first : std::string();
}

DataNode SequenceOf(std::vector<DataNode> items, engine::SourcePos pos) {
  DataNode out = DataNode::Sequence(std::move(pos));
  for (DataNode& item : items) out.Append(std::move(item));
  return out;
}

class Expander {
 public:
  Expander(engine::AssetStore* store, engine::Diagnostics& diagnostics) : store_(store), diagnostics_(diagnostics) {}

  // Without a template, or when it cannot be found, the merge starts from an empty map. It still
  // has to run, because children further down may name templates of their own.
  DataNode Expand(const DataNode& description) {
    if (!description.IsMap()) return description;
    DataNode base = DataNode::Map(description.pos());
    if (const DataNode* name = description.Find("template")) {
      if (const DataNode* found = TemplateDescription(*name); found && found->IsMap()) {
        // A copy, since the found description belongs to the store's cached template and the merge
        // changes the base.
        base = *found;
        // Faults about the whole object should point to the place that uses the template, while
        // values inside keep the positions they were written at.
        base.SetPos(description.pos());
      }
    }
    MergeOnto(base, description);
    return base;
  }

 private:
  const DataNode* TemplateDescription(const DataNode& name) {
    if (!name.IsScalar() || name.scalar().empty()) {
      diagnostics_.Error(name.pos(), "template is the path of a template, as buildings/warung");
      return nullptr;
    }
    if (!store_) {
      diagnostics_.Error(name.pos(), "no templates can be loaded here, so \"" + name.scalar() + "\" is left out");
      return nullptr;
    }
    auto* found = static_cast<engine::Template*>(
        store_->Find(engine::Template::StaticType(), name.scalar(), diagnostics_, name.pos()));
    // Points into the template that the store owns, so it is good for as long as the store keeps
    // it.
    return found ? &found->description : nullptr;
  }

  // Keys that over does not mention keep the base's value. Apart from the two lists, a value is
  // replaced whole: a map or list under another key is not merged with the old one.
  void MergeOnto(DataNode& base, const DataNode& over) {
    for (auto& [key, value] : over.entries()) {
      // The key has done its work in Expand and must not reach the builder.
      if (key == "template") continue;
      DataNode* existing = base.Find(key);
      if (key == "components" && value.IsSequence()) {
        // The merge fills a new list and finishes before Set runs, so the old items are not read
        // after the base has changed.
        base.Set(key, MergeComponents(existing && existing->IsSequence() ? existing->items() : Empty(), value));
      } else if (key == "children" && value.IsSequence()) {
        base.Set(key, MergeChildren(existing && existing->IsSequence() ? existing->items() : Empty(), value));
      } else {
        base.Set(key, value);
      }
    }
  }

  // Pairs components by type, each base entry at most once. With base [Collider, Shop, Shop] and
  // three Shop entries over it, the first two change places 1 and 2 and the third is added at the
  // end. Base entries keep their order.
  DataNode MergeComponents(const std::vector<DataNode>& baseItems, const DataNode& over) {
    std::vector<DataNode> out = baseItems;
    std::vector<bool> matched(out.size(), false);
    for (const DataNode& entry : over.items()) {
      const std::string type = ComponentType(entry);
      std::size_t i = 0;
      while (i < baseItems.size() && (type.empty() || matched[i] || ComponentType(out[i]) != type)) ++i;
      if (i == baseItems.size()) {
        out.push_back(entry);
        continue;
      }
      matched[i] = true;
      out[i] = MergeComponent(out[i], entry);
    }
    return SequenceOf(std::move(out), over.pos());
  }

  // Both sides must be one-entry maps of the same type, which the match by type has made sure of.
  // Fields merge one level deep: base {a: 1, b: 2} under {b: 3} gives {a: 1, b: 3}. An entry with
  // null fields keeps the base's fields as they are.
  static DataNode MergeComponent(const DataNode& base, const DataNode& over) {
    const auto& [type, overFields] = over.entries()[0];
    DataNode fields = base.entries()[0].second;
    if (fields.IsMap() && overFields.IsMap()) {
      for (auto& [key, value] : overFields.entries()) fields.Set(key, value);
    } else if (!overFields.IsNull()) {
      fields = overFields;  // the base had no fields, or one side is malformed: the builder says so
    }
    DataNode out = DataNode::Map(over.pos());
    out.Set(type, std::move(fields));
    return out;
  }

  // Pairs children by name. Base [Door, Sign] under [Door, Lamp] gives [Door, Sign, Lamp], where
  // Door holds the merged values and Lamp is new.
  DataNode MergeChildren(const std::vector<DataNode>& baseItems, const DataNode& over) {
    std::vector<DataNode> out = baseItems;
    std::vector<bool> matched(out.size(), false);
    // Gives the place of the first base child of that name not yet taken, or the base's size when
    // there is none. An unnamed child finds none, so it is added.
    auto unmatchedNamed = [&](const std::string& name) {
      std::size_t i = 0;
      while (i < baseItems.size() && (name.empty() || matched[i] || NameOf(out[i]) != name)) ++i;
      return i;
    };
    for (const DataNode& child : over.items()) {
      if (!child.IsMap()) {
        out.push_back(child);
        continue;
      }
      if (child.Find("template")) {
        // Expanded before the search, since its name may come from the template. A match is then
        // replaced whole: nothing of the base's child of that name remains.
        DataNode made = Expand(child);
        std::size_t i = unmatchedNamed(NameOf(made));
        if (i == baseItems.size()) {
          out.push_back(std::move(made));
        } else {
          matched[i] = true;
          out[i] = std::move(made);
        }
        continue;
      }
      std::size_t i = unmatchedNamed(NameOf(child));
      if (i == baseItems.size()) {
        // A new child goes through Expand, not straight into the list, so that templates among its
        // own children are filled in.
        out.push_back(Expand(child));
      } else {
        matched[i] = true;
        MergeOnto(out[i], child);
      }
    }
    return SequenceOf(std::move(out), over.pos());
  }

  // Stands in for a base without a list; being static, it can be returned by reference.
  static const std::vector<DataNode>& Empty() {
    static const std::vector<DataNode> none;
    return none;
  }

  engine::AssetStore* store_;
  engine::Diagnostics& diagnostics_;
};

}  // namespace

// The store may be null: each template named is then reported and left out, and the rest of the
// description is still expanded.
engine::DataNode ExpandDescription(const engine::DataNode& description, engine::AssetStore* store,
                                   engine::Diagnostics& diagnostics) {
  return Expander(store, diagnostics).Expand(description);
}

}  // namespace content
