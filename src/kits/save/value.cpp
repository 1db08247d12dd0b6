/*
 * Compares save values, keeps record members and words the errors of failed reads. Equality
 * recurses: a record compares its members, each member its value, and a value may hold another
 * record. A read of the wrong kind gets its message from Describe and KindPhrase and leaves
 * WrongKind as a LoadError; the Try reads hand that to ReportFailedRead, which turns it into a log
 * line and false.
 */
#include "kits/save/value.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/log.h"

namespace save {

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Asset: return "asset";
    case Kind::Component: return "component";
    case Kind::Record: return "record";
  }
  return "?";
}

std::string KindPhrase(Kind kind) {
  const std::string_view name = KindName(kind);
  const bool vowel = name[0] == 'a' || name[0] == 'i';
  return (vowel ? "an " : "a ") + std::string(name);
}

// Defined here because Member holds a Value, which can hold a Record: inside the class Member is
// still incomplete, and copying or destroying the vector needs it whole.
Record::Record() = default;
Record::~Record() = default;
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;

Record& Record::Set(std::string name, Value value) {
  for (auto& m : members_)
    if (m.name == name) {
      m.value = std::move(value);
      return *this;
    }
  members_.push_back(Member{std::move(name), std::move(value)});
  return *this;
}

// The pointer goes into the member vector, so a later Set that appends, or an Erase, can leave it
// dangling.
const Value* Record::Find(std::string_view name) const {
  for (auto& m : members_)
    if (m.name == name) return &m.value;
  return nullptr;
}

bool Record::Erase(std::string_view name) {
  return std::erase_if(members_, [&](const Member& m) { return m.name == name; }) > 0;
}

// Order counts: members set as a, b and the same members set as b, a are unequal.
bool operator==(const Record& a, const Record& b) { return a.members_ == b.members_; }

namespace {
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
}  // namespace

bool operator==(const Value& a, const Value& b) {
  // Kinds must match first, so int 1 never equals float 1, and the b.As calls below cannot give
  // null.
  if (a.data_.index() != b.data_.index()) return false;
  if (auto* f = a.As<float>()) return SameBits(*f, *b.As<float>());
  if (auto* d = a.As<double>()) return SameBits(*d, *b.As<double>());
  return a.data_ == b.data_;
}

std::string ReadContext::Describe() const {
  if (file.empty()) return "record member \"" + std::string(key) + "\"";
  return "save key \"" + std::string(key) + "\" in " + std::string(file);
}

void ReadContext::WrongKind(Kind stored, std::string_view asked) const {
  throw LoadError(LoadError::Reason::WrongKind,
                  Describe() + " holds " + KindPhrase(stored) + ", but " + std::string(asked) + " was asked for");
}

namespace detail {
bool ReportFailedRead(const LoadError& error) {
  if (error.reason() == LoadError::Reason::Unresolved)
    engine::log::Warn("{}; the value is left as it was", error.what());
  else engine::log::Error("{}; the value is left as it was", error.what());
  return false;
}
}  // namespace detail

}  // namespace save
