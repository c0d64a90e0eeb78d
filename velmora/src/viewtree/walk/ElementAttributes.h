#pragma once

#include "viewtree/attributes/XMLAttribute.h"
#include "viewtree/build/XMLElement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

namespace detail {

inline constexpr std::size_t attributeCount = allXMLAttributes.size();
static_assert(attributeCount <= 64, "one bit per attribute");

// The vocabulary in the order of the names, as an element's map holds them.
inline constexpr auto attributesInNameOrder = [] {
    auto attributes = allXMLAttributes;
    std::sort(attributes.begin(), attributes.end(),
        [](XMLAttribute left, XMLAttribute right) { return rawValue(left) < rawValue(right); });
    return attributes;
}();

// Each attribute's place in that order.
inline constexpr auto nameRanks = [] {
    std::array<std::uint8_t, attributeCount> ranks {};
    for (std::size_t rank = 0; rank < attributeCount; ++rank)
        ranks[static_cast<std::size_t>(attributesInNameOrder[rank])] = static_cast<std::uint8_t>(rank);
    return ranks;
}();

} // namespace detail

// The attributes of one element as a walk reads them: at most one value per attribute of the
// vocabulary, given out in the order of their names, the order in which an element's map writes
// them. The values' storage is kept from one element to the next. One thread at a time.
class ElementAttributes final {
public:
    // Drops every value; their storage stays.
    void clear() { present_ = 0; }
    bool empty() const { return present_ == 0; }

    bool has(XMLAttribute attribute) const { return (present_ & bit(attribute)) != 0; }
    // The value of attribute; none when it has none.
    const std::string* find(XMLAttribute attribute) const
    {
        return has(attribute) ? &values_[rank(attribute)] : nullptr;
    }

    void set(XMLAttribute attribute, std::string_view value)
    {
        values_[rank(attribute)].assign(value);
        present_ |= bit(attribute);
    }
    // The value write(storage) leaves in the emptied storage when it returns true; no value for
    // attribute when it returns false.
    template <typename Write> bool write(XMLAttribute attribute, Write&& write)
    {
        auto& storage = values_[rank(attribute)];
        storage.clear();
        const bool written = write(storage);
        present_ = written ? present_ | bit(attribute) : present_ & ~bit(attribute);
        return written;
    }

    // visit(attribute, value) for each value, in the names' order.
    template <typename Visit> void forEach(Visit&& visit) const
    {
        for (auto bits = present_; bits != 0; bits &= bits - 1) {
            const auto rank = static_cast<std::size_t>(std::countr_zero(bits));
            visit(detail::attributesInNameOrder[rank], values_[rank]);
        }
    }

    // The values by name, as an element carries them.
    XMLAttributeMap map() const;

private:
    static std::size_t rank(XMLAttribute attribute)
    {
        return detail::nameRanks[static_cast<std::size_t>(attribute)];
    }
    static std::uint64_t bit(XMLAttribute attribute) { return std::uint64_t {1} << rank(attribute); }

    // Bit r: the attribute whose name stands r-th in the names' order has a value.
    std::uint64_t present_ = 0;
    std::array<std::string, detail::attributeCount> values_;
};

} // namespace velmora
