// Reference counting. An object starts out held by the current frame alone, so whatever nobody
// adopts dies when the frame ends, and a plain pointer is always good until then.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    // The second step of construction, in which virtual calls reach the derived class.
    virtual bool init() { return true; }

    void retain() { ++m_references; }
    void release();
    void keepForFrame();
    bool hasOneOwner() const { return m_references == 1; }

    // Lets go of everything that the frame holds.
    static void endFrame();

    // Expires when this object dies.
    std::weak_ptr<void> lifeline() const;

private:
    int m_references = 0;
    mutable std::shared_ptr<void> m_lifeline;
};

// Constructs a T and runs its init; null when that fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepForFrame();
    return static_cast<Ref*>(object)->init() ? object : nullptr;
}

// A pointer that keeps its object alive.
template <class T>
class Ptr {
public:
    Ptr(T* object = nullptr) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Ptr& operator=(Ptr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ptr() {
        if (m_object) m_object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object;
};

// A pointer that reads as null once its object has died.
template <class T>
class Weak {
public:
    Weak(T* object = nullptr) : m_object(object) {
        if (object) m_lifeline = object->lifeline();
    }

    T* get() const { return m_lifeline.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object;
    std::weak_ptr<void> m_lifeline;
};

}  // namespace engine
