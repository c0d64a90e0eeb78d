#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The root of every object the platform's runtime sees. Objects live in std::shared_ptr
/// (made with std::make_shared), so any of them can hand out weak_from_this().
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject();

    /// The unqualified dynamic class name, as the runtime prints it: "UIView" for a plain
    /// view, "PosterCell" for a host class velmora::demo::PosterCell.
    virtual std::string className() const;

    /// A number no other object of this process ever gets; the object's hash.
    std::uint64_t serial() const { return serial_; }
    std::size_t hash() const { return static_cast<std::size_t>(serial_); }

    /// "<ClassName: 0x...>" unless a class says more.
    virtual std::string description() const;

private:
    std::uint64_t serial_;
};
