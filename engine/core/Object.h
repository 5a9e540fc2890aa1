#pragma once
// Base of everything that lives in a scene, and the weak handle that reads as
// "none" once its target has been destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        life_->alive = false;
        ++destroyedCount_;
    }
    // How many objects have gone so far: raw pointers to live objects kept
    // since it last read the same are still good.
    static uint64_t destroyedCount() { return destroyedCount_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // True once Destroy was called, before the object actually goes away.
    bool IsDestroying() const { return destroying_; }
    // Shared with every handle; reads not alive once the object is gone.
    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }

  protected:
    friend class Engine;
    friend class GameObject;
    template <class T>
    friend class Ref;
    std::string name_;
    std::shared_ptr<detail::Life> life_;
    bool destroying_ = false;

  private:
    static inline uint64_t destroyedCount_ = 0;
};

// A handle to a game object or component. Copyable and cheap; after the target
// is destroyed the handle compares equal to nullptr, like a stale reference in
// the game's eyes should.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : ptr_(target), life_(target ? static_cast<const Object*>(target)->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(const T* o) const { return get() == o; }
    void Reset() { *this = Ref(); }
    const std::shared_ptr<detail::Life>& life() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
