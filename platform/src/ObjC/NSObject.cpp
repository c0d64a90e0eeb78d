/*
 * Gives objects their serial number, class name, keyed values, associated values and change
 * observers. A key lookup tries readDeclaredKey() and falls back to valueForUndefinedKey(), while
 * a selector query ends in declaresSelector(). Associations and observers each have their own
 * mutex; observers and value factories are called, and a replaced value is destroyed, with that
 * mutex released.
 */
#include "ObjC/NSObject.h"

#include "ObjC/TypeName.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

// The first object gets serial 1. Relaxed ordering is enough because the counter publishes no
// other data.
static std::atomic<std::uint64_t> lastSerial {0};

// Owned by the token that addObserver() returns. The object's list refers to it weakly, so
// releasing the last token ends the observation.
struct NSObject::Observation {
    std::string key;
    KeyValueObserver observer;
};

NSObject::NSObject()
    : serial_(lastSerial.fetch_add(1, std::memory_order_relaxed) + 1)
{
}

NSObject::~NSObject() = default;

std::string NSObject::className() const
{
    // typeid sees the dynamic type, so a CGImage reports its own name here; during construction or
    // destruction it is the class whose constructor or destructor is running.
    return unqualifiedTypeName(typeid(*this));
}

std::string NSObject::description() const
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return "<" + className() + ": " + address + ">";
}

bool NSObject::respondsToSelector(std::string_view selector) const
{
    return declaresSelector(selector);
}

ObjCValue NSObject::valueForKey(std::string_view key) const
{
    // nullopt means the key is not declared. A declared key whose value is empty is returned as it
    // is, without the fallback.
    if (auto value = readDeclaredKey(key))
        return std::move(*value);
    return valueForUndefinedKey(key);
}

ObjCValue NSObject::valueForUndefinedKey(std::string_view) const
{
    return {};
}

std::optional<ObjCValue> NSObject::readDeclaredKey(std::string_view) const
{
    return std::nullopt;
}

bool NSObject::declaresSelector(std::string_view selector) const
{
    // Compared as whole strings, colon included: "valueForKey:" matches and "valueForKey" does
    // not.
    static constexpr std::string_view rootSelectors[] = {"className", "description", "hash",
        "respondsToSelector:", "valueForKey:", "valueForUndefinedKey:", "awakeFromNib"};
    return std::find(std::begin(rootSelectors), std::end(rootSelectors), selector) != std::end(rootSelectors);
}

// Storing an empty value keeps the slot, but associatedObject() then reads it like a missing key.
void NSObject::setAssociatedObject(const void* key, std::any value)
{
    std::any previous;
    {
        std::scoped_lock lock(associationsMutex_);
        auto& slot = associations_.slot(key);
        previous.swap(slot);
        slot = std::move(value);
    }
    // The replaced value is released outside the lock: its destructor may do anything.
}

std::any NSObject::associatedObject(const void* key) const
{
    std::scoped_lock lock(associationsMutex_);
    const auto* found = associations_.find(key);
    return found ? *found : std::any();
}

std::any NSObject::associatedObject(const void* key, const std::function<std::any()>& make)
{
    if (auto existing = associatedObject(key); existing.has_value())
        return existing;
    // Made outside the lock; the first value stored wins and the others are dropped.
    std::any made = make();
    // Declared after made, so the lock is released before a losing value is destroyed. If make
    // returned an empty value, the slot stays empty and the next call runs make again.
    std::scoped_lock lock(associationsMutex_);
    auto& slot = associations_.slot(key);
    if (!slot.has_value())
        slot = std::move(made);
    return slot;
}

std::shared_ptr<void> NSObject::addObserver(std::string key, KeyValueObserver observer)
{
    auto observation = std::make_shared<Observation>(Observation {std::move(key), std::move(observer)});
    std::scoped_lock lock(observersMutex_);
    // Expired entries are pruned only here; announce() just skips them.
    std::erase_if(observations_, [](const auto& weak) { return weak.expired(); });
    observations_.push_back(observation);
    return observation;
}

void NSObject::willChangeValueForKey(std::string_view key)
{
    announce(key, KeyValueChange::prior);
}

void NSObject::didChangeValueForKey(std::string_view key)
{
    announce(key, KeyValueChange::after);
}

void NSObject::announce(std::string_view key, KeyValueChange change)
{
    // Strong references keep each observation alive through its call, even if its token is
    // released meanwhile. Observers run without the lock, in the order they were added.
    std::vector<std::shared_ptr<Observation>> listening;
    {
        std::scoped_lock lock(observersMutex_);
        for (const auto& weak : observations_) {
            auto observation = weak.lock();
            if (observation && observation->key == key)
                listening.push_back(std::move(observation));
        }
    }
    for (const auto& observation : listening)
        observation->observer(*this, key, change);
}
