/*
 * Produces the text of one attribute by finding its group and reading the source that belongs to
 * that group. One ViewReading travels the whole path, so what it has worked out about the view can
 * serve several attributes. Geometry is appended straight to the caller's string; the other groups
 * return an optional text, which is made valid UTF-8 where needed and then moved into place. The
 * overload that takes a view wraps it in a reading of its own.
 */
#include "viewtree/attributes/UIView+AttributeValue.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "velmora/VelmoraVideoGrabbing.h"
#include "viewtree/attributes/UIView+KeyedLookup.h"
#include "viewtree/attributes/UIView+StackedImage.h"
#include "viewtree/attributes/UIView+UndefinedKey.h"
#include "viewtree/attributes/XMLAttributeGroup.h"
#include "viewtree/video/VideoAttributeValue.h"
#include "viewtree/walk/ViewReading.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NumberText.h>
#include <UIKit/NSTextStorage.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIView.h>

namespace velmora {

namespace {

// An attribute needs a case here only when the key the view answers differs from the attribute's
// own name; the rest are asked under their raw value.
std::string_view lookupKey(XMLAttribute attribute)
{
    switch (attribute) {
    case XMLAttribute::tagInt:
        return "tag";
    case XMLAttribute::color:
        return "textColor";
    case XMLAttribute::imageHash:
        return "image";
    case XMLAttribute::keyboard:
        return "keyboardType";
    default:
        return rawValue(attribute);
    }
}

// The view is asked whether it responds first, so one without a font simply gets no attribute.
// Only fetching the font needs the main thread: the shared pointer keeps it alive while its names
// or size are read on the calling thread.
std::optional<std::string> fontValue(UIView& view, XMLAttribute attribute)
{
    const auto font = runOnMainThread([&]() -> std::shared_ptr<UIFont> {
        if (!view.respondsToSelector("font"))
            return nullptr;
        return view.valueForKey("font").objectAs<UIFont>();
    });
    if (!font)
        return std::nullopt;
    switch (attribute) {
    case XMLAttribute::fontName:
        return font->fontName();
    case XMLAttribute::fontFamily:
        return font->familyName();
    // The rest of the font group ends here, so a new font attribute would be written as the point
    // size until it has its own case.
    default:
        return doubleText(font->pointSize());
    }
}

void appendGeometryValue(std::string& text, ViewReading& reading, XMLAttribute attribute)
{
    switch (attribute) {
    case XMLAttribute::left:
        return appendDoubleText(text, reading.frame().origin.x);
    case XMLAttribute::top:
        return appendDoubleText(text, reading.frame().origin.y);
    case XMLAttribute::width:
        return appendDoubleText(text, reading.frame().size.width);
    case XMLAttribute::height:
        return appendDoubleText(text, reading.frame().size.height);
    case XMLAttribute::leftAbsolute:
        return appendDoubleText(text, reading.absoluteFrame().origin.x);
    // The attribute left over is the top in window coordinates; a new geometry attribute without a
    // case of its own would get this value too.
    default:
        return appendDoubleText(text, reading.absoluteFrame().origin.y);
    }
}

std::optional<std::string> textStorageValue(UIView& view)
{
    // Read without asking whether the view responds: a view without it logs the undefined key.
    return runOnMainThread([&]() -> std::optional<std::string> {
        const auto storage = view.valueForKey("_textStorage").objectAs<NSTextStorage>();
        if (!storage)
            return std::nullopt;
        // The text is copied out inside the block, so no reference to the live storage leaves the
        // main thread.
        return storage->string();
    });
}

// A grabbing object takes precedence: when there is one, its answer is final, even if it is none,
// and the player layer is not consulted.
std::optional<std::string> videoValue(ViewReading& reading, XMLAttribute attribute)
{
    if (const auto* grabbing = reading.videoGrabbing())
        return videoAttributeValue(attribute, *grabbing);
    if (const auto& layer = reading.playerLayer())
        return videoAttributeValue(attribute, *layer);
    return std::nullopt;
}

std::optional<std::string> valueByGroup(
    ViewReading& reading, XMLAttribute attribute, XMLAttributeGroup attributeGroup)
{
    UIView& view = reading.view();
    switch (attributeGroup) {
    case XMLAttributeGroup::keyValue:
        return objectForKeyedSubscript(reading, lookupKey(attribute));
    case XMLAttributeGroup::font:
        return fontValue(view, attribute);
    case XMLAttributeGroup::geometry:
        break; // written in place by attributeValue()
    case XMLAttributeGroup::textStorage:
        return textStorageValue(view);
    case XMLAttributeGroup::stackedImage:
        return stackedImageHash(view);
    case XMLAttributeGroup::video:
        return videoValue(reading, attribute);
    }
    // Reached only for the geometry group, which attributeValue() handles before it calls this
    // function.
    return std::nullopt;
}

} // namespace

bool attributeValue(ViewReading& reading, XMLAttribute attribute, std::string& into)
{
    // Cleared before any return: the geometry path appends, and a false result must not leave the
    // previous attribute's text behind.
    into.clear();
    // Has to precede the reads below, since textStorageValue() asks for a key the view may lack
    // and counts on that being logged.
    installUndefinedKeyOverride();
    const auto attributeGroup = group(attribute, reading);
    // Numbers are ASCII, and written straight into place: most of a geometry build's values.
    if (attributeGroup == XMLAttributeGroup::geometry) {
        appendGeometryValue(into, reading, attribute);
        return true;
    }
    auto value = valueByGroup(reading, attribute, attributeGroup);
    if (!value)
        return false;
    // Keyed values come back already made valid.
    if (attributeGroup != XMLAttributeGroup::keyValue)
        makeValidUTF8(*value);
    into = std::move(*value);
    return true;
}

std::optional<std::string> attributeValue(UIView& view, XMLAttribute attribute)
{
    // This reading lasts for one call, so nothing it works out is kept for the next attribute; to
    // read several from one view, share a ViewReading through the other overload.
    ViewReading reading(view);
    std::string value;
    if (!attributeValue(reading, attribute, value))
        return std::nullopt;
    return value;
}

} // namespace velmora
