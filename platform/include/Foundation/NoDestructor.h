#pragma once

#include <new>
#include <utility>

/// Holds a process-wide object that is never destroyed, so that a thread still running at
/// exit never reaches a destroyed object. Meant for function-local statics:
///     static NoDestructor<Registry> registry;
template <typename T> class NoDestructor {
public:
    template <typename... Args> explicit NoDestructor(Args&&... args)
    {
        new (storage_) T(std::forward<Args>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;
    ~NoDestructor() = default;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    const T& get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};
