#include "UIViewMethodTable.h"

UIViewMethodTable::UIViewMethodTable(
    std::initializer_list<std::pair<std::string_view, UIViewImplementation>> base)
{
    for (const auto& [selector, implementation] : base)
        append(selector, implementation);
}

UIViewMethodTable::AnyImplementation UIViewMethodTable::erase(const UIViewImplementation& implementation)
{
    return std::visit(
        [](auto function) { return reinterpret_cast<AnyImplementation>(function); }, implementation);
}

void UIViewMethodTable::append(std::string_view selector, const UIViewImplementation& implementation)
{
    const std::size_t slot = count_.load(std::memory_order_relaxed);
    Entry& entry = entries_[slot];
    entry.selector = selector;
    entry.kind = implementation.index();
    entry.implementation.store(erase(implementation), std::memory_order_relaxed);
    count_.store(slot + 1, std::memory_order_release);
}

std::optional<std::size_t> UIViewMethodTable::find(std::string_view selector) const
{
    const std::size_t count = count_.load(std::memory_order_acquire);
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (entries_[slot].selector == selector)
            return slot;
    }
    return std::nullopt;
}

bool UIViewMethodTable::add(std::string_view selector, UIViewImplementation implementation)
{
    if (std::visit([](auto function) { return function == nullptr; }, implementation))
        return false;
    std::scoped_lock lock(writeMutex_);
    if (find(selector) || count_.load(std::memory_order_relaxed) == capacity)
        return false;
    append(selector, implementation);
    return true;
}

bool UIViewMethodTable::exchange(std::string_view first, std::string_view second)
{
    std::scoped_lock lock(writeMutex_);
    const auto firstSlot = find(first);
    const auto secondSlot = find(second);
    if (!firstSlot || !secondSlot || *firstSlot == *secondSlot)
        return false;
    Entry& a = entries_[*firstSlot];
    Entry& b = entries_[*secondSlot];
    if (a.kind != b.kind)
        return false; // Swapping signatures would call a function through the wrong type.
    const AnyImplementation aImplementation = a.implementation.load(std::memory_order_relaxed);
    const AnyImplementation bImplementation = b.implementation.load(std::memory_order_relaxed);
    // The second slot first: a call racing the first exchange of a selector with a hook that
    // calls the second selector then meets the original in both slots, never the hook twice.
    b.implementation.store(aImplementation, std::memory_order_release);
    a.implementation.store(bImplementation, std::memory_order_release);
    return true;
}

bool UIViewMethodTable::replace(std::string_view selector, UIViewImplementation implementation)
{
    if (std::visit([](auto function) { return function == nullptr; }, implementation))
        return false;
    std::scoped_lock lock(writeMutex_);
    const auto slot = find(selector);
    if (!slot || entries_[*slot].kind != implementation.index())
        return false;
    entries_[*slot].implementation.store(erase(implementation), std::memory_order_release);
    return true;
}
