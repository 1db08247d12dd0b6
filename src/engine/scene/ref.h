#pragma once
// Ref<T>: the weak handle through which everything but the world holds objects, components and
// transforms. It tests false once its target is destroyed, and throws MissingReferenceError
// when used while false. Two Refs are equal when they name the same target; all empty or
// destroyed Refs are equal to each other and to nullptr.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/errors.h"

namespace engine {

class Referable;

namespace detail {
struct Anchor {
  Referable* target = nullptr;
};
std::string DemangledName(const char* mangled);
}  // namespace detail

// Base of everything a Ref can name. Copying a Referable makes a new, separate target.
class Referable {
 public:
  Referable() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  Referable(const Referable&) : Referable() {}
  Referable& operator=(const Referable&) { return *this; }
  virtual ~Referable() { anchor_->target = nullptr; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
  // False once the world has destroyed this target (its Refs then test false).
  bool IsAlive() const { return anchor_->target != nullptr; }

 protected:
  // Called by the world at the moment of destruction, before anything is freed.
  void MarkDestroyed() { anchor_->target = nullptr; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), anchor_(target ? target->anchor() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.get()), anchor_(other.get() ? other.anchor() : nullptr) {}

    explicit operator bool() const { return anchor_ && anchor_->target; }
    // The target, or nullptr when missing; never throws.
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    T& Checked() const {
      if (!*this)
        throw MissingReferenceError("a reference to " + detail::DemangledName(typeid(T).name()) +
                                    " was used, but its target is missing or destroyed");
      return *target_;
    }

    // The same target seen as U, or an empty Ref when it is not a U.
    template <class U>
    Ref<U> As() const {
      return Ref<U>(dynamic_cast<U*>(get()));
    }

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

   private:
    T* target_ = nullptr;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
