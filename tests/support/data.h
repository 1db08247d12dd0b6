/*
 * Implicit conversions to Node let a nested braced list mix plain text with finished Map and List
 * results, which both helpers copy into one engine::DataNode.
 */
#pragma once
// Terse content trees for tests that build objects without reading files.

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/data_node.h"

namespace testdata {

struct Node {
  engine::DataNode node;
  // Literals need their own constructor: reaching Node through std::string would take two
  // user-defined conversions, and only one is applied implicitly.
  Node(const char* text) : node(engine::DataNode::Scalar(text)) {}
  Node(std::string text) : node(engine::DataNode::Scalar(std::move(text))) {}
  Node(engine::DataNode n) : node(std::move(n)) {}
  operator const engine::DataNode&() const { return node; }
};

inline engine::DataNode Map(std::initializer_list<std::pair<std::string, Node>> entries) {
  engine::DataNode m = engine::DataNode::Map();
  for (auto& [k, v] : entries) m.Set(k, v.node);
  return m;
}

inline engine::DataNode List(std::initializer_list<Node> items) {
  engine::DataNode s = engine::DataNode::Sequence();
  for (auto& i : items) s.Append(i.node);
  return s;
}

}  // namespace testdata
