#pragma once
// A parsed tree of content as the engine reads it: scalars, sequences and maps, each with the
// file and line it came from. The content folder fills it from YAML; the scene's schemas read
// fields from it, so that no library type reaches beyond the folder that wraps it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SourcePos {
  std::shared_ptr<const std::string> file;
  int line = 0;  // 1-based; 0 when not known

  // "file:line", or "file" / "" when parts are unknown.
  std::string Text() const;
};

class DataNode {
 public:
  enum class Kind { Null, Scalar, Sequence, Map };

  DataNode() = default;
  static DataNode Scalar(std::string value, SourcePos pos = {});
  static DataNode Sequence(SourcePos pos = {});
  static DataNode Map(SourcePos pos = {});

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsSequence() const { return kind_ == Kind::Sequence; }
  bool IsMap() const { return kind_ == Kind::Map; }
  const SourcePos& pos() const { return pos_; }
  void SetPos(SourcePos pos) { pos_ = std::move(pos); }

  // Scalar text; empty for other kinds.
  const std::string& scalar() const { return scalar_; }

  // Sequence items.
  const std::vector<DataNode>& items() const { return items_; }
  void Append(DataNode item) { items_.push_back(std::move(item)); }

  // Map entries in the order written.
  const std::vector<std::pair<std::string, DataNode>>& entries() const { return entries_; }
  const DataNode* Find(std::string_view key) const;
  DataNode* Find(std::string_view key);
  // Sets or replaces an entry, keeping the position of an existing key.
  void Set(std::string key, DataNode value);
  bool Erase(std::string_view key);

  // A short name of the kind, for messages: "a text", "a list", "a map", "nothing".
  std::string_view KindText() const;

 private:
  Kind kind_ = Kind::Null;
  SourcePos pos_;
  std::string scalar_;
  std::vector<DataNode> items_;
  std::vector<std::pair<std::string, DataNode>> entries_;
};

// Every fault of one run over content, each "file:line: what is wrong".
class Diagnostics {
 public:
  void Error(const SourcePos& pos, std::string message);
  bool HasErrors() const { return !lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines joined with newlines.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine
