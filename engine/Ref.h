#pragma once
// Non-owning references between scene objects and components. Every referable thing owns a
// small shared handle; destroying the thing clears the handle, so every Ref to it reads absent.
#include <memory>

namespace engine {

class Referable;

struct RefHandle {
  Referable* target = nullptr;
};

// Base of scene objects and components: anything a Ref may point at.
class Referable {
 public:
  Referable() : _handle(std::make_shared<RefHandle>(RefHandle{this})) {}
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { _handle->target = nullptr; }

  const std::shared_ptr<RefHandle>& Handle() const { return _handle; }
  // True once destroyed (or being destroyed): no further calls are made to it.
  bool IsDestroyed() const { return _handle->target == nullptr; }

 protected:
  void MarkDestroyed() { _handle->target = nullptr; }

 private:
  std::shared_ptr<RefHandle> _handle;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an absent reference
  Ref(T* target) {         // NOLINT: implicit, like a pointer
    if (target) {
      _handle = target->Handle();
      _ptr = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const { return _handle && _handle->target ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { _handle.reset(); _ptr = nullptr; }

 private:
  std::shared_ptr<RefHandle> _handle;
  T* _ptr = nullptr;
};

}  // namespace engine
