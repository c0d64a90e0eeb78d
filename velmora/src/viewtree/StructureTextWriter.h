#pragma once

#include "viewtree/AttributeTyping.h"
#include "viewtree/XMLAttribute.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Writes a tree's structure list, [node object], as the JSON writer writes the structure
// dictionary of the tree's elements in it, from each element's attribute values, without a JSON
// tree: elements come depth first, each opened with its values and closed with its name after
// its children. Not thread-safe.
class StructureTextWriter final {
public:
    // attributes: the attributes whose values each element is opened with, in that order, each
    // once.
    explicit StructureTextWriter(std::span<const XMLAttribute> attributes);

    // values[i]: the value of the i-th attribute, none when the element has none.
    void openElement(std::span<const std::optional<std::string>> values);
    void closeElement(std::string_view name);

    // The list's text; none when a value is one the JSON writer refuses (a text that is no
    // UTF-8, a number that is not finite).
    std::optional<std::string> take();

private:
    void appendTyped(AttributeTyping typing, const std::string& value);

    struct Field {
        std::size_t valueIndex;
        AttributeTyping typing;
        // "\"name\":"
        std::string key;
    };
    // The typed attributes in name order, as the "attributes" object holds them.
    std::vector<Field> fields_;
    std::optional<std::size_t> identifierIndex_;
    std::string text_;
    bool isWritable_ = true;
};

} // namespace velmora
