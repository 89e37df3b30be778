#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// Base of everything that a `Ref` can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  /// Wraps a callback so that it does nothing once this object is gone: for replies that may outlive their scene.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [alive = alive, callback = std::move(callback)](auto&&... args) {
      if (*alive) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  /// Empties every reference to this object.
  void Expire() { *alive = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak reference: it reads as empty once its object is destroyed, and following an empty one throws.
/// `T` may be incomplete where the reference is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : pointer(&object), alive(static_cast<const Object&>(object).alive) {}
  Ref(T* object) {
    if (object) *this = Ref(*object);
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? pointer : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef();
    return *pointer;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* pointer = nullptr;
  std::shared_ptr<const bool> alive;
};
