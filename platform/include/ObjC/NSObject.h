#pragma once

#include "ObjC/ObjCAssociations.h"
#include "ObjC/ObjCValue.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The root of every object the platform's runtime sees. Objects live in std::shared_ptr
/// (made with std::make_shared), so any of them can hand out weak_from_this(). Besides its
/// class name, an object offers key-value reads, selector checks, associated objects and
/// key-value change announcements. Thread safety is per member.
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    enum class KeyValueChange { prior, after };
    using KeyValueObserver
        = std::function<void(NSObject& object, std::string_view key, KeyValueChange change)>;

    NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject();

    /// The unqualified dynamic class name, as the runtime prints it: "UIView" for a plain
    /// view, "PosterCell" for a host class velmora::demo::PosterCell. A class that must carry
    /// a name C++ cannot spell ("_UIStackedImageContainerLayer") overrides it.
    virtual std::string className() const;

    /// Kind test: the object is a T or of a class derived from T (or adopts T). Any thread.
    template <typename T> bool isKindOfClass() const { return dynamic_cast<const T*>(this) != nullptr; }
    /// Exact-class test: the object's dynamic class is T itself, not a subclass.
    template <typename T> bool isMemberOfClass() const { return typeid(*this) == typeid(T); }
    /// Both objects are of exactly the same class.
    bool isSameClassAs(const NSObject& other) const { return typeid(*this) == typeid(other); }

    /// Whether the object implements the selector: a key-value getter ("text", "font") or a
    /// method ("textFieldShouldClear:") that some class of its chain declares.
    virtual bool respondsToSelector(std::string_view selector) const;

    /// Key-value read: the first class of the chain, from the object's own upwards, that
    /// declares the key answers; otherwise valueForUndefinedKey(). Same thread rules as the
    /// property it reads.
    ObjCValue valueForKey(std::string_view key) const;
    /// Answers a key no class declares. The platform would raise; this runtime gives none.
    virtual ObjCValue valueForUndefinedKey(std::string_view key) const;

    /// A number no other object of this process ever gets; the object's hash. Any thread.
    std::uint64_t serial() const { return serial_; }
    std::size_t hash() const { return static_cast<std::size_t>(serial_); }

    /// "<ClassName: 0x...>" unless a class says more.
    virtual std::string description() const;

    /// Sent by a nib's builder once the nib's objects exist and their outlets are connected.
    virtual void awakeFromNib() { }

    /// Associated objects: values attached to the object under a key (by convention the
    /// address of a static), held strongly until replaced or the object dies. Store a
    /// std::weak_ptr for a weak box. Any thread.
    void setAssociatedObject(const void* key, std::any value);
    /// The value under key; an empty std::any when none was set.
    std::any associatedObject(const void* key) const;
    /// The value under key, made by make() and stored first when there is none; concurrent
    /// callers all get the one stored value.
    std::any associatedObject(const void* key, const std::function<std::any()>& make);
    /// Calls read with the value under key (an empty std::any when none was set) in place,
    /// without copying it, and returns its answer. read runs under the object's association
    /// lock, so it must not touch the object's associations. Any thread.
    template <typename Read> decltype(auto) readAssociatedObject(const void* key, Read&& read) const
    {
        static const std::any none;
        std::scoped_lock lock(associationsMutex_);
        const auto* found = associations_.find(key);
        return read(found ? *found : none);
    }

    /// Key-value change announcements. The observer hears every announcement for key, prior
    /// and after, until the returned handle is destroyed. Observers run on the announcing
    /// thread, outside any lock. Any thread.
    [[nodiscard]] std::shared_ptr<void> addObserver(std::string key, KeyValueObserver observer);
    void willChangeValueForKey(std::string_view key);
    void didChangeValueForKey(std::string_view key);

protected:
    /// One class's own keys. A class that declares keys overrides this, answers from its
    /// ObjCPropertyTable, and otherwise returns its base class's answer.
    virtual std::optional<ObjCValue> readDeclaredKey(std::string_view key) const;
    /// One class's own selectors, chained like readDeclaredKey().
    virtual bool declaresSelector(std::string_view selector) const;

private:
    struct Observation;
    void announce(std::string_view key, KeyValueChange change);

    const std::uint64_t serial_;

    // Guards associations_.
    mutable std::mutex associationsMutex_;
    ObjCAssociations associations_;

    // Guards observations_.
    mutable std::mutex observersMutex_;
    std::vector<std::weak_ptr<Observation>> observations_;
};
