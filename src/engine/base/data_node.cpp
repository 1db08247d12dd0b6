/*
 * Builds and edits the content tree and collects the messages about its faults. Map entries sit in
 * a vector searched from the front, which keeps the order written; Set goes through Find first, so
 * a key occurs once. A SourcePos travels with each node and becomes the prefix of a diagnostic
 * line.
 */
#include "engine/base/data_node.h"

#include <algorithm>

namespace engine {

std::string SourcePos::Text() const {
  std::string out = file ? *file : std::string();
  if (line > 0) out += (out.empty() ? "" : ":") + std::to_string(line);
  return out;
}

DataNode DataNode::Scalar(std::string value, SourcePos pos) {
  DataNode n;
  n.kind_ = Kind::Scalar;
  n.scalar_ = std::move(value);
  n.pos_ = std::move(pos);
  return n;
}

DataNode DataNode::Sequence(SourcePos pos) {
  DataNode n;
  n.kind_ = Kind::Sequence;
  n.pos_ = std::move(pos);
  return n;
}

DataNode DataNode::Map(SourcePos pos) {
  DataNode n;
  n.kind_ = Kind::Map;
  n.pos_ = std::move(pos);
  return n;
}

const DataNode* DataNode::Find(std::string_view key) const {
  for (auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

// The pointer lasts only until an entry is added or erased, as either can move the others.
DataNode* DataNode::Find(std::string_view key) {
  for (auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

void DataNode::Set(std::string key, DataNode value) {
  // A default-constructed node becomes a map at its first Set.
  if (kind_ == Kind::Null) kind_ = Kind::Map;
  if (DataNode* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool DataNode::Erase(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::string_view DataNode::KindText() const {
  switch (kind_) {
    case Kind::Null: return "nothing";
    case Kind::Scalar: return "a single value";
    case Kind::Sequence: return "a list";
    case Kind::Map: return "a map";
  }
  return "nothing";
}

void Diagnostics::Error(const SourcePos& pos, std::string message) {
  std::string where = pos.Text();
  lines_.push_back(where.empty() ? std::move(message) : where + ": " + message);
}

std::string Diagnostics::Text() const {
  std::string out;
  // The last line gets its newline too.
  for (auto& l : lines_) out += l + "\n";
  return out;
}

}  // namespace engine
