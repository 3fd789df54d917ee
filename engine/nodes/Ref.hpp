// Intrusive reference counting: the one ownership mechanism of the scene graph.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace engine {

// Keeps the reference count inside the object, so a raw pointer to a living, owned object can be
// turned into another owner at any time. The count starts at zero and the Ref built by makeRef
// takes the first reference. Copies retain, moves hand the pointer over, and the release that
// drops the last reference deletes the object, which must therefore come from new.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void release() const {
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int referenceCount() const { return count_.load(std::memory_order_relaxed); }

 protected:
  virtual ~RefCounted() = default;

 private:
  mutable std::atomic<int> count_{0};
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(T* raw) : ptr_(raw) {
    if (ptr_) ptr_->retain();
  }
  Ref(const Ref& other) : Ref(other.ptr_) {}
  Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  template <typename U>
  Ref(Ref<U>&& other) noexcept : ptr_(other.detach()) {}
  ~Ref() {
    if (ptr_) ptr_->release();
  }

  // Taking the argument by value secures the new reference before the old one is released, which
  // also makes self-assignment harmless.
  Ref& operator=(Ref other) noexcept {
    std::swap(ptr_, other.ptr_);
    return *this;
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
  bool operator==(const T* other) const { return ptr_ == other; }

  // Gives up ownership without releasing; used by converting moves.
  T* detach() { return std::exchange(ptr_, nullptr); }

 private:
  T* ptr_ = nullptr;
};

// The only place where scene objects are allocated.
template <typename T, typename... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

template <typename T, typename U>
Ref<T> refCast(const Ref<U>& from) {
  // A failed cast gives an empty Ref; on success both Refs own the object.
  return Ref<T>(dynamic_cast<T*>(from.get()));
}

}  // namespace engine
