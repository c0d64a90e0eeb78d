#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class NSObject;

/// What a key-value read gives back: nothing, a number box that remembers its kind
/// (boolean, signed, unsigned, float, double, as NSNumber does), a text, or an object.
/// A nil text property reads as none; an empty text is a text.
class ObjCValue {
public:
    enum class Kind {
        none,
        boolean,
        signedInteger,
        unsignedInteger,
        floatNumber,
        doubleNumber,
        text,
        object
    };

    ObjCValue() = default;
    static ObjCValue boolean(bool value);
    static ObjCValue signedInteger(std::int64_t value);
    static ObjCValue unsignedInteger(std::uint64_t value);
    static ObjCValue floatNumber(float value);
    static ObjCValue doubleNumber(double value);
    static ObjCValue text(std::string value);
    /// A null object gives none.
    static ObjCValue object(std::shared_ptr<NSObject> value);

    Kind kind() const;
    bool isNone() const { return kind() == Kind::none; }
    /// True for the five number kinds (a boolean is a number box, as on the platform).
    bool isNumber() const;

    /// Number readings convert between the number kinds as NSNumber does; a non-number reads 0.
    bool boolValue() const;
    std::int64_t integerValue() const;
    std::uint64_t unsignedIntegerValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// The text; empty for any other kind.
    const std::string& textValue() const;
    /// The object; null for any other kind.
    const std::shared_ptr<NSObject>& objectValue() const;
    /// The object when it is a T, else null.
    template <typename T> std::shared_ptr<T> objectAs() const
    {
        return std::dynamic_pointer_cast<T>(objectValue());
    }

    friend bool operator==(const ObjCValue&, const ObjCValue&) = default;

private:
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double,
        std::string, std::shared_ptr<NSObject>>;
    explicit ObjCValue(Storage storage)
        : storage_(std::move(storage))
    {
    }
    Storage storage_;
};
