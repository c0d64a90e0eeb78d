/*
 * Reads a view's value for a key and, as a separate step, turns that value into attribute text.
 * The text step branches on what the read returned: a native integer, a number box, a text or
 * another object. A number box does not say what its number means, so the key used for the read
 * must be passed to the text step as well.
 */
#include "viewtree/attributes/UIView+KeyValueRead.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/XMLAttributeConvertable.h"

#include <Foundation/NumberText.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIView.h>

namespace velmora {

namespace {

// The same number reads differently by key: 1 is a truth value under "isEnabled", a decimal under
// "tag" and a word under "textAlignment". A numeric key that is to become an attribute needs a
// branch here, or it yields none.
std::optional<std::string> numberText(std::string_view key, const ObjCValue& number)
{
    if (key == "contentMode")
        return contentModeWord(number.integerValue());
    if (key == "borderStyle")
        return borderStyleWord(number.integerValue());
    if (key == "textAlignment")
        return textAlignmentWord(number.integerValue());
    if (key == "state")
        return xmlAttributeValue(UIControlStateValue {number.unsignedIntegerValue()});
    if (key == "isEnabled" || key == "isOpaque" || key == "isFocused")
        return xmlAttributeValue(number.boolValue());
    if (key == "numberOfSegments" || key == "tag")
        return xmlAttributeValue(number.integerValue());
    if (key == "alpha")
        return floatText(number.floatValue());
    // A search bar's or text view's "keyboardType", say: no text under this key.
    return std::nullopt;
}

std::optional<std::string> objectText(const ObjCValue& value)
{
    switch (value.kind()) {
    case ObjCValue::Kind::none:
        return std::nullopt;
    case ObjCValue::Kind::text:
        return xmlAttributeValue(std::string_view(value.textValue()));
    case ObjCValue::Kind::object:
        // Colours and images are tried before the general case, because every object has a
        // description and would otherwise be written with it.
        if (const auto color = value.objectAs<UIColor>())
            return xmlAttributeValue(*color);
        if (const auto image = value.objectAs<UIImage>())
            return xmlAttributeValue(*image);
        return value.objectValue()->description();
    default:
        return std::nullopt; // number boxes are converted by key
    }
}

} // namespace

KeyValue keyValueRead(UIView& view, std::string_view key)
{
    // The check and the read share one main-thread block, so no other main-thread work can change
    // the view between them.
    return runOnMainThread([&]() -> KeyValue {
        if (auto own = velmoraKVCValue(view, key))
            return std::move(*own);
        if (!view.respondsToSelector(key))
            return ObjCValue();
        return view.valueForKey(key);
    });
}

std::optional<std::string> attributeText(std::string_view key, const KeyValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return xmlAttributeValue(*integer);
    // std::get throws when the variant holds something else, so an alternative added to KeyValue
    // must be handled before this line.
    const auto& read = std::get<ObjCValue>(value);
    if (read.isNumber())
        return numberText(key, read);
    return objectText(read);
}

} // namespace velmora
