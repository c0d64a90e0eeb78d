/*
 * Builds values of one chosen kind and converts them on reading. The factories fix the kind,
 * kind() reports it, and the readers switch on it. Numbers convert between each other, whereas
 * text and objects read as zero or false through the numeric readers, and numbers read as empty
 * text or a null object.
 */
#include "ObjC/ObjCValue.h"

#include "ObjC/NSObject.h"

#include <cmath>
#include <limits>

ObjCValue ObjCValue::boolean(bool value)
{
    // Naming the alternative keeps std::variant from choosing one by conversion; the other
    // factories do the same.
    return ObjCValue(Storage(std::in_place_type<bool>, value));
}

ObjCValue ObjCValue::signedInteger(std::int64_t value)
{
    return ObjCValue(Storage(std::in_place_type<std::int64_t>, value));
}

ObjCValue ObjCValue::unsignedInteger(std::uint64_t value)
{
    return ObjCValue(Storage(std::in_place_type<std::uint64_t>, value));
}

ObjCValue ObjCValue::floatNumber(float value)
{
    return ObjCValue(Storage(std::in_place_type<float>, value));
}

ObjCValue ObjCValue::doubleNumber(double value)
{
    return ObjCValue(Storage(std::in_place_type<double>, value));
}

ObjCValue ObjCValue::text(std::string value)
{
    return ObjCValue(Storage(std::in_place_type<std::string>, std::move(value)));
}

ObjCValue ObjCValue::object(std::shared_ptr<NSObject> value)
{
    // A null pointer gives a default-constructed value, so an object value made here holds a real
    // object.
    if (!value)
        return {};
    return ObjCValue(Storage(std::in_place_type<std::shared_ptr<NSObject>>, std::move(value)));
}

ObjCValue::Kind ObjCValue::kind() const
{
    // Relies on Kind listing its members in the same order as the alternatives of Storage; change
    // both together.
    return static_cast<Kind>(storage_.index());
}

bool ObjCValue::isNumber() const
{
    switch (kind()) {
    case Kind::boolean:
    case Kind::signedInteger:
    case Kind::unsignedInteger:
    case Kind::floatNumber:
    case Kind::doubleNumber:
        return true;
    default:
        return false;
    }
}

// A floating value converted to an integer type: truncated toward zero, saturated at the
// type's range, NaN as 0 (a plain cast would be undefined there).
template <typename Integer> static Integer saturatingCast(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::lowest());
    // The maximum of a 64-bit type is not representable as a double and rounds up, for
    // std::int64_t to 2^63. Comparing with >= therefore also catches 2^63 itself, which would not
    // fit; any smaller double does.
    constexpr auto highest = static_cast<double>(std::numeric_limits<Integer>::max());
    if (value <= lowest)
        return std::numeric_limits<Integer>::lowest();
    if (value >= highest)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992. The integer
// readers therefore take integer kinds straight from storage.
double ObjCValue::doubleValue() const
{
    switch (kind()) {
    case Kind::boolean:
        return std::get<bool>(storage_) ? 1.0 : 0.0;
    case Kind::signedInteger:
        return static_cast<double>(std::get<std::int64_t>(storage_));
    case Kind::unsignedInteger:
        return static_cast<double>(std::get<std::uint64_t>(storage_));
    case Kind::floatNumber:
        return std::get<float>(storage_);
    case Kind::doubleNumber:
        return std::get<double>(storage_);
    default:
        return 0;
    }
}

bool ObjCValue::boolValue() const
{
    switch (kind()) {
    case Kind::boolean:
        return std::get<bool>(storage_);
    case Kind::signedInteger:
        return std::get<std::int64_t>(storage_) != 0;
    case Kind::unsignedInteger:
        return std::get<std::uint64_t>(storage_) != 0;
    default:
        // NaN compares unequal to 0 and so reads as true. Text reads as false whatever it says.
        return doubleValue() != 0;
    }
}

std::int64_t ObjCValue::integerValue() const
{
    switch (kind()) {
    case Kind::signedInteger:
        return std::get<std::int64_t>(storage_);
    case Kind::unsignedInteger:
        // Wraps instead of saturating: 18446744073709551615 reads as -1.
        return static_cast<std::int64_t>(std::get<std::uint64_t>(storage_));
    case Kind::boolean:
        return std::get<bool>(storage_) ? 1 : 0;
    default:
        return saturatingCast<std::int64_t>(doubleValue());
    }
}

std::uint64_t ObjCValue::unsignedIntegerValue() const
{
    switch (kind()) {
    case Kind::unsignedInteger:
        return std::get<std::uint64_t>(storage_);
    case Kind::signedInteger:
        // Wraps as well, so a signed -1 reads as 18446744073709551615, while a double of -1.0 goes
        // through saturatingCast() and reads as 0.
        return static_cast<std::uint64_t>(std::get<std::int64_t>(storage_));
    case Kind::boolean:
        return std::get<bool>(storage_) ? 1 : 0;
    default:
        return saturatingCast<std::uint64_t>(doubleValue());
    }
}

float ObjCValue::floatValue() const
{
    return static_cast<float>(doubleValue());
}

const std::string& ObjCValue::textValue() const
{
    // Static, so that the reference returned for a value of another kind stays valid.
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&storage_);
    return text ? *text : empty;
}

const std::shared_ptr<NSObject>& ObjCValue::objectValue() const
{
    static const std::shared_ptr<NSObject> none;
    const auto* object = std::get_if<std::shared_ptr<NSObject>>(&storage_);
    return object ? *object : none;
}
