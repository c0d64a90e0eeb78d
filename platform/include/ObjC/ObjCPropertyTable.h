#pragma once

#include "ObjC/ObjCValue.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One class's own share of what the runtime knows of it: the keys it answers in key-value
/// reads, with their getters, and any further selectors it implements. A class keeps one in
/// a function-local static and consults it from its readDeclaredKey()/declaresSelector()
/// overrides before asking its base class, which is how lookups walk up the class chain.
template <typename T> class ObjCPropertyTable {
public:
    using Getter = ObjCValue (*)(const T&);
    struct Property {
        std::string_view key;
        Getter getter;
    };

    ObjCPropertyTable(
        std::initializer_list<Property> properties, std::initializer_list<std::string_view> selectors = {})
        : properties_(properties)
        , selectors_(selectors)
    {
    }

    std::optional<ObjCValue> read(const T& object, std::string_view key) const
    {
        for (const auto& property : properties_) {
            if (property.key == key)
                return property.getter(object);
        }
        return std::nullopt;
    }

    /// A getter's key counts as a selector.
    bool declares(std::string_view selector) const
    {
        for (const auto& property : properties_) {
            if (property.key == selector)
                return true;
        }
        for (const auto& other : selectors_) {
            if (other == selector)
                return true;
        }
        return false;
    }

private:
    std::vector<Property> properties_;
    std::vector<std::string_view> selectors_;
};
