#pragma once

#include "UIKit/UIViewImplementation.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// UIView's selectors and the implementation each one runs now. Entries are only ever
/// appended, and an entry's selector and kind never change once it is published, so
/// lookups and calls take no lock: the implementation is one atomic slot. Adding,
/// exchanging and replacing are serialized by a mutex. Any thread.
class UIViewMethodTable {
public:
    /// The base selectors, at fixed slots so that UIView reaches them without a lookup.
    enum BaseSlot : std::size_t {
        didMoveToWindowSlot,
        setFrameSlot,
        setBoundsSlot,
        valueForUndefinedKeySlot,
    };

    explicit UIViewMethodTable(std::initializer_list<std::pair<std::string_view, UIViewImplementation>> base);

    std::optional<std::size_t> find(std::string_view selector) const;
    /// The implementation in slot, or null when it is of another kind.
    template <typename Implementation> Implementation implementation(std::size_t slot) const;

    bool add(std::string_view selector, UIViewImplementation implementation);
    bool exchange(std::string_view first, std::string_view second);
    bool replace(std::string_view selector, UIViewImplementation implementation);

private:
    using AnyImplementation = void (*)();
    struct Entry {
        std::string selector;
        std::size_t kind = 0;
        std::atomic<AnyImplementation> implementation {nullptr};
    };
    static constexpr std::size_t capacity = 32;

    static AnyImplementation erase(const UIViewImplementation& implementation);
    void append(std::string_view selector, const UIViewImplementation& implementation);

    // Guards the writers: add(), exchange(), replace(). Readers never take it.
    std::mutex writeMutex_;
    std::array<Entry, capacity> entries_;
    // Entries below count_ are published: fully written before count_ grew past them.
    std::atomic<std::size_t> count_ {0};
};

template <typename Implementation> Implementation UIViewMethodTable::implementation(std::size_t slot) const
{
    const Entry& entry = entries_[slot];
    constexpr std::size_t wanted = UIViewImplementation(Implementation {}).index();
    if (entry.kind != wanted)
        return nullptr;
    // The pointer was stored from an Implementation: converting it back is well defined.
    return reinterpret_cast<Implementation>(entry.implementation.load(std::memory_order_acquire));
}
