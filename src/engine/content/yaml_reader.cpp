/*
 * Drives yaml-cpp's event parser and assembles a DataNode tree from what it reports. A container
 * waits on a stack from its start event to its end event, and every finished node goes through
 * Place, which gives it to the container on top or makes it the root. A refused map key is
 * reported and costs only its own entry, while a Stop or a parser exception ends the parse with
 * one fault and no tree. Lines are 0-based inside the builder and become 1-based in Pos.
 */
#include "engine/content/yaml_reader.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/safe_file.h"

namespace content {
namespace {

using engine::DataNode;
using engine::Diagnostics;
using engine::SourcePos;

// Thrown from the event handler to stop the parser where the content cannot go on.
struct Stop {
  int line;  // 0-based, as the parser counts
  std::string message;
};

// Counts the node and all beneath it, but not map keys: {a: 1, b: [2, 3]} is 5, for the map, the
// 1, the list and its two items.
int CountNodes(const DataNode& node) {
  int n = 1;
  for (auto& item : node.items()) n += CountNodes(item);
  for (auto& [key, value] : node.entries()) n += CountNodes(value);
  return n;
}

// Builds the tree from the parser's events. Containers being filled wait on a stack of our
// own, so deep input cannot overflow the call stack here.
class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(std::shared_ptr<const std::string> file, Diagnostics& diagnostics)
      : file_(std::move(file)), diagnostics_(diagnostics) {}

  // Moves the root out, so it is to be called once, after parsing has ended.
  DataNode TakeRoot() {
    if (root_) return std::move(*root_);
    return DataNode();  // no document at all: an empty or comment-only file
  }

  void OnDocumentStart(const YAML::Mark& mark) override {
    // The same builder receives every document of the stream, so this must throw before a second
    // root could replace the first.
    if (documents_++ > 0)
      throw Stop{mark.line,
                 "a second YAML document starts here, but a content file holds one "
                 "(look for --- or for a list and a map at one level)"};
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    DataNode node;
    node.SetPos(Pos(NullLine(mark)));
    Place(std::move(node), anchor, mark);
  }

  // The tag is ignored, so `!!int 5` is still the text 5.
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& value) override {
    Place(DataNode::Scalar(value, Pos(mark.line)), anchor, mark);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    auto it = anchors_.find(anchor);
    // An anchor is recorded only when its node is finished, so an alias inside that node finds
    // nothing here.
    if (it == anchors_.end()) throw Stop{mark.line, "an alias cannot stand inside the node it names"};
    // The total runs over the whole file and is checked before the copy is made. An anchored list
    // of nine scalars has size 10, so 10,000 aliases to it just fit and one more stops the parse.
    aliasNodes_ += it->second.size;
    if (aliasNodes_ > kMaxAliasNodes)
      throw Stop{mark.line, "aliases copy more than " + std::to_string(kMaxAliasNodes) + " nodes in this file"};
    Place(DataNode(it->second.node), 0, mark);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Push(DataNode::Sequence(Pos(mark.line)), anchor, mark);
  }
  void OnSequenceEnd() override { Pop(); }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Push(DataNode::Map(Pos(mark.line)), anchor, mark);
  }
  void OnMapEnd() override { Pop(); }

 private:
  // A container still being filled. In a map both flags are false while a key is awaited; an
  // accepted key sets haveKey, a refused one skipValue, and the value that follows clears it.
  struct Open {
    DataNode node;
    YAML::anchor_t anchor = 0;
    int line = 0;
    bool haveKey = false;
    bool skipValue = false;  // the key was refused, so its value goes too
    std::string key;
    int keyLine = 0;
  };
  struct Anchored {
    DataNode node;
    int size = 0;
  };

  SourcePos Pos(int line) const { return SourcePos{file_, line + 1}; }

  // The parser marks a missing value at the token after it, often on a later line. A map's
  // value belongs on its key's line; a list item on the line after the item before it.
  int NullLine(const YAML::Mark& mark) const {
    if (stack_.empty()) return std::max(mark.line, 0);
    const Open& top = stack_.back();
    if (top.node.IsMap()) return top.haveKey ? top.keyLine : mark.line;
    if (top.node.items().empty()) return top.line;
    return std::min(mark.line, lastLine_ + 1);
  }

  void Push(DataNode node, YAML::anchor_t anchor, const YAML::Mark& mark) {
    // Checked before the push, so kMaxDepth containers may be open at once and the next one
    // throws.
    if (static_cast<int>(stack_.size()) >= kMaxDepth)
      throw Stop{mark.line, "nested more than " + std::to_string(kMaxDepth) + " levels deep"};
    lastLine_ = mark.line;
    stack_.push_back(Open{std::move(node), anchor, mark.line});
  }

  void Pop() {
    Open done = std::move(stack_.back());
    // The container must leave the stack before Place runs, so that its parent is on top to
    // receive it.
    stack_.pop_back();
    Place(std::move(done.node), done.anchor, YAML::Mark::null_mark());
  }

  void Place(DataNode node, YAML::anchor_t anchor, const YAML::Mark& mark) {
    // The node of an alias carries the earlier line of its anchor, so the maximum keeps lastLine_
    // from moving backwards.
    if (!mark.is_null()) lastLine_ = std::max(lastLine_, node.pos().line - 1);
    // Recorded before any key or value is refused below, so an anchor on a dropped value can still
    // be used by later aliases.
    if (anchor != 0) {
      int size = CountNodes(node);
      anchors_[anchor] = Anchored{node, size};
    }
    if (stack_.empty()) {
      root_ = std::move(node);
      return;
    }
    Open& top = stack_.back();
    if (top.node.IsSequence()) return top.node.Append(std::move(node));
    if (top.skipValue) {
      top.skipValue = false;
      return;
    }
    if (!top.haveKey) {
      if (!node.IsScalar()) {
        diagnostics_.Error(node.pos(), "a key is a single value, not " + std::string(node.KindText()));
        top.skipValue = true;
      } else if (node.scalar() == "<<") {
        diagnostics_.Error(node.pos(), "merge keys (<<) are not read here: share what repeats through a template");
        top.skipValue = true;
      } else if (top.node.Find(node.scalar())) {
        // The first value stays in the map; the repeated key's value is dropped when it arrives.
        diagnostics_.Error(node.pos(), "\"" + node.scalar() + "\" is written twice in this map");
        top.skipValue = true;
      } else {
        top.haveKey = true;
        top.key = node.scalar();
        top.keyLine = node.pos().line - 1;
      }
      return;
    }
    top.haveKey = false;
    top.node.Set(std::move(top.key), std::move(node));
  }

  std::shared_ptr<const std::string> file_;
  Diagnostics& diagnostics_;
  std::vector<Open> stack_;
  std::optional<DataNode> root_;
  std::unordered_map<YAML::anchor_t, Anchored> anchors_;
  int aliasNodes_ = 0;
  int lastLine_ = 0;
  int documents_ = 0;
};

}  // namespace

std::optional<engine::DataNode> ParseYaml(std::string_view text, std::string file, engine::Diagnostics& diagnostics) {
  auto name = std::make_shared<const std::string>(std::move(file));
  std::istringstream in{std::string(text)};
  TreeBuilder tree(name, diagnostics);
  try {
    YAML::Parser parser(in);
    // Runs to the end of the stream rather than stopping after one document, so that a second one
    // is noticed and not silently ignored.
    while (parser.HandleNextDocument(tree)) {
    }
  } catch (const Stop& stop) {
    diagnostics.Error(SourcePos{name, stop.line + 1}, stop.message);
    return std::nullopt;
  } catch (const YAML::Exception& e) {
    // This handler must stand before the std::exception one, which would also catch it. It uses
    // msg because what() adds yaml-cpp's own line and column.
    diagnostics.Error(SourcePos{name, e.mark.is_null() ? 0 : e.mark.line + 1}, "broken YAML: " + e.msg);
    return std::nullopt;
  } catch (const std::exception& e) {
    diagnostics.Error(SourcePos{name, 0}, std::string("cannot read this YAML: ") + e.what());
    return std::nullopt;
  }
  DataNode root = tree.TakeRoot();
  if (root.pos().line == 0) root.SetPos(SourcePos{name, 1});
  return root;
}

std::optional<engine::DataNode> ReadYamlFile(const std::filesystem::path& path, engine::Diagnostics& diagnostics,
                                             const engine::SourcePos& at) {
  std::string error;
  std::optional<std::string> bytes = engine::ReadWholeFile(path, &error);
  if (!bytes) {
    // The reason already names the file.
    diagnostics.Error(at, error.empty() ? "cannot read " + path.generic_string() : error);
    return std::nullopt;
  }
  return ParseYaml(*bytes, path.generic_string(), diagnostics);
}

}  // namespace content
