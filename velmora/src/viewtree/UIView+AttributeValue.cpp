#include "viewtree/UIView+AttributeValue.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "velmora/Velmora.h"
#include "viewtree/UIView+KeyedLookup.h"
#include "viewtree/UIView+PlayerLayer.h"
#include "viewtree/UIView+ReadingScope.h"
#include "viewtree/UIView+StackedImage.h"
#include "viewtree/UIView+UndefinedKey.h"
#include "viewtree/VideoAttributeValue.h"
#include "viewtree/XMLAttributeGroup.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NumberText.h>
#include <UIKit/NSTextStorage.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIView.h>

namespace velmora {

namespace {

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
    default:
        return doubleText(font->pointSize());
    }
}

std::string geometryValue(UIView& view, XMLAttribute attribute)
{
    switch (attribute) {
    case XMLAttribute::left:
        return doubleText(viewFrame(view).origin.x);
    case XMLAttribute::top:
        return doubleText(viewFrame(view).origin.y);
    case XMLAttribute::width:
        return doubleText(viewFrame(view).size.width);
    case XMLAttribute::height:
        return doubleText(viewFrame(view).size.height);
    case XMLAttribute::leftAbsolute:
        return doubleText(viewAbsoluteFrame(view).origin.x);
    default:
        return doubleText(viewAbsoluteFrame(view).origin.y);
    }
}

std::optional<std::string> textStorageValue(UIView& view)
{
    // Read without asking whether the view responds: a view without it logs the undefined key.
    return runOnMainThread([&]() -> std::optional<std::string> {
        const auto storage = view.valueForKey("_textStorage").objectAs<NSTextStorage>();
        if (!storage)
            return std::nullopt;
        return storage->string();
    });
}

std::optional<std::string> videoValue(UIView& view, XMLAttribute attribute)
{
    if (const auto* grabbing = videoGrabbing(view))
        return videoAttributeValue(attribute, *grabbing);
    if (const auto layer = playerLayer(view))
        return videoAttributeValue(attribute, *layer);
    return std::nullopt;
}

std::optional<std::string> valueByGroup(
    UIView& view, XMLAttribute attribute, XMLAttributeGroup attributeGroup)
{
    switch (attributeGroup) {
    case XMLAttributeGroup::keyValue:
        return objectForKeyedSubscript(view, lookupKey(attribute));
    case XMLAttributeGroup::font:
        return fontValue(view, attribute);
    case XMLAttributeGroup::geometry:
        return geometryValue(view, attribute);
    case XMLAttributeGroup::textStorage:
        return textStorageValue(view);
    case XMLAttributeGroup::stackedImage:
        return stackedImageHash(view);
    case XMLAttributeGroup::video:
        return videoValue(view, attribute);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> attributeValue(UIView& view, XMLAttribute attribute)
{
    installUndefinedKeyOverride();
    const auto attributeGroup = group(attribute, view);
    auto value = valueByGroup(view, attribute, attributeGroup);
    // Keyed values come back already made valid.
    if (value && attributeGroup != XMLAttributeGroup::keyValue)
        makeValidUTF8(*value);
    return value;
}

} // namespace velmora
