#pragma once
// Signal: listeners in code, as change events use them; a Connection disconnects when it goes.
// Event: a field whose listeners content binds to public operations of components, beside any
// that code adds. Content writes an event as a list:
//   onClick:
//     - {object: ./Panel, component: ShopManager, operation: OpenShop, argument: 2}
// With no argument, an operation that takes the event's own value is given that value.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      disconnect_ = std::exchange(o.disconnect_, {});
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (auto d = std::exchange(disconnect_, {})) d();
  }
  explicit operator bool() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <class... A>
class Signal {
 public:
  Signal() : slots_(std::make_shared<Slots>()) {}
  Signal(const Signal&) : Signal() {}  // a copy starts with no listeners
  Signal& operator=(const Signal&) { return *this; }

  [[nodiscard]] Connection Connect(std::function<void(A...)> listener) {
    const int id = slots_->next++;
    slots_->list.push_back({id, std::move(listener)});
    std::weak_ptr<Slots> weak = slots_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) std::erase_if(s->list, [id](auto& e) { return e.first == id; });
    });
  }
  // Listeners added or removed while it runs take effect from the next Emit.
  void Emit(A... args) const {
    auto copy = slots_->list;
    for (auto& entry : copy) {
      const int id = entry.first;  // a listener removed by an earlier one in this Emit is skipped
      if (std::any_of(slots_->list.begin(), slots_->list.end(), [id](auto& e) { return e.first == id; }))
        entry.second(args...);
    }
  }
  std::size_t ListenerCount() const { return slots_->list.size(); }
  void Clear() { slots_->list.clear(); }

 private:
  struct Slots {
    std::vector<std::pair<int, std::function<void(A...)>>> list;
    int next = 1;
  };
  std::shared_ptr<Slots> slots_;
};

// One listener bound in content.
struct EventListener {
  Ref<SceneObject> object;
  const TypeInfo* component = nullptr;
  std::string operation;
  OperationArg argument;  // used when given
  bool hasArgument = false;
};

namespace detail {
// Calls one bound listener; a missing object or component is logged and skipped.
void CallListener(const EventListener& listener, const OperationArg& value);
void LoadEventListeners(std::vector<EventListener>& out, const DataNode& node, LoadContext& ctx);
}  // namespace detail

template <class... A>
class Event {
  static_assert(sizeof...(A) <= 1, "an event carries at most one value");

 public:
  std::vector<EventListener> listeners;  // from content
  Signal<A...> code;                     // from code

  void Invoke(A... value) {
    OperationArg arg;
    if constexpr (sizeof...(A) == 1) arg = OperationArg(value...);
    auto bound = listeners;
    for (auto& l : bound) detail::CallListener(l, arg);
    code.Emit(value...);
  }
};

template <class... A>
struct FieldCodec<Event<A...>, void> {
  static void Load(Event<A...>& value, const DataNode& node, LoadContext& ctx) {
    detail::LoadEventListeners(value.listeners, node, ctx);
  }
  static void Copy(const Event<A...>& from, Event<A...>& to, CopyContext& ctx) {
    to.listeners = from.listeners;
    for (auto& l : to.listeners) l.object = ctx.MapObject(l.object.get());
  }
  static std::string Text(const Event<A...>& value) {
    return "(" + std::to_string(value.listeners.size()) + " listeners)";
  }
  static std::string KindText() { return "a list of {object, component, operation, argument}"; }
};

}  // namespace engine
