#include "viewtree/UIView+XMLText.h"

#include "core/RunOnMainThread.h"
#include "core/presenter/OverlayView.h"
#include "viewtree/QueryAttributeNames.h"
#include "viewtree/StructureTextWriter.h"
#include "viewtree/UIView+AttributeValue.h"
#include "viewtree/UIView+ElementChildren.h"
#include "viewtree/UIView+ReadingScope.h"
#include "viewtree/UIView+XML.h"
#include "viewtree/ViewTreeDepth.h"
#include "viewtree/XMLAdapter.h"
#include "viewtree/XMLAttributeGroup.h"
#include "viewtree/XMLAttributeLists.h"
#include "viewtree/XMLBuildOption.h"
#include "viewtree/XMLBuilderParameter.h"

#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// The length of the last text written: the next one is most likely as long.
std::atomic<std::size_t> lastTextLength {0};

// Writes the elements of a build whose attributes are the values of one list, in the order and
// form XMLElement::xmlString() gives them. Main thread only.
class XMLTextWriter final {
public:
    // With writesStructure, each element also goes to a structure list, from the same reads.
    explicit XMLTextWriter(std::span<const XMLAttribute> attributes, bool writesStructure = false)
    {
        // Each name is read once, at its first place in the list, as attributeValues() does;
        // the element's map writes the values in name order.
        for (const auto attribute : attributes)
            if (std::find(reads_.begin(), reads_.end(), attribute) == reads_.end())
                reads_.push_back(attribute);
        writeOrder_.resize(reads_.size());
        std::iota(writeOrder_.begin(), writeOrder_.end(), std::size_t {0});
        std::sort(writeOrder_.begin(), writeOrder_.end(), [&](std::size_t left, std::size_t right) {
            return rawValue(reads_[left]) < rawValue(reads_[right]);
        });
        values_.resize(reads_.size());
        readsText_ = std::find(reads_.begin(), reads_.end(), XMLAttribute::text) != reads_.end();
        // Each attribute's text up to its value, written in one go; number texts need no escaping.
        for (const auto attribute : reads_) {
            prefixes_.push_back(" " + std::string(rawValue(attribute)) + "=\"");
            isNumber_.push_back(isGeometryAttribute(attribute));
        }
        if (writesStructure)
            structure_.emplace(reads_);
        const auto expected = lastTextLength.load(std::memory_order_relaxed);
        tree_.text.reserve(expected + expected / 8);
    }

    void writeElement(UIView& view, std::size_t level)
    {
        tree_.depth = std::max(tree_.depth, level + 1);
        // A tree deeper than the parser takes is refused before it is parsed: its deeper levels
        // are not written, so that no depth makes the text (its indentation) grow without bound.
        if (tree_.depth > viewTreeDepthLimit)
            return;
        const std::string name = readValues(view);
        if (structure_)
            structure_->openElement(values_);
        auto& text = tree_.text;
        text.append(level, '\t');
        text += '<';
        text += name;
        for (const auto index : writeOrder_) {
            if (!values_[index])
                continue;
            text += prefixes_[index];
            if (isNumber_[index])
                text += *values_[index];
            else
                appendEscapedAttributeValue(text, *values_[index]);
            text += '"';
        }
        bool hasChildren = false;
        // Walked in place: the reads change no view. Each child is held while it is written,
        // all the same, so that a read that did could not free it under the writer.
        const auto& children = elementChildrenInPlace(view);
        for (std::size_t index = 0; index < children.size(); ++index) {
            hintWalkAhead(children, index);
            if (readsText_)
                hintLabelTextAhead(children, index);
            const auto child = children[index];
            if (child->isKindOfClass<OverlayView>())
                continue;
            if (!hasChildren)
                text += ">\n";
            hasChildren = true;
            writeElement(*child, level + 1);
        }
        if (structure_)
            structure_->closeElement(name);
        if (!hasChildren) {
            text += "/>\n";
            return;
        }
        text.append(level, '\t');
        text += "</";
        text += name;
        text += ">\n";
    }

    XMLText take()
    {
        lastTextLength.store(tree_.text.size(), std::memory_order_relaxed);
        return std::move(tree_);
    }

    // None when not asked for, or when a value is one the JSON writer refuses.
    std::optional<std::string> takeStructure() { return structure_ ? structure_->take() : std::nullopt; }

private:
    // Reads the values of view into values_; gives the view's class name.
    std::string readValues(UIView& view)
    {
        // Nothing changes the view between these reads (main thread): one class name and one
        // player-layer search serve them all.
        ViewReadingScope scope(view);
        for (std::size_t index = 0; index < reads_.size(); ++index) {
            auto& value = values_[index];
            if (!value)
                value.emplace();
            if (!attributeValue(view, reads_[index], *value))
                value.reset();
        }
        return scope.className();
    }

    std::vector<XMLAttribute> reads_;
    std::vector<std::string> prefixes_;
    std::vector<bool> isNumber_;
    bool readsText_ = false;
    std::vector<std::size_t> writeOrder_;
    std::vector<std::optional<std::string>> values_;
    XMLText tree_;
    std::optional<StructureTextWriter> structure_;
};

// The list whose values alone make the option's elements; none when the elements hold more.
std::optional<std::vector<XMLAttribute>> writtenAttributes(const XMLBuildOption& option)
{
    switch (option.optionCase()) {
    case XMLBuildOption::Case::basic:
        return std::vector<XMLAttribute>(basicAttributes.begin(), basicAttributes.end());
    case XMLBuildOption::Case::geometry:
        return std::vector<XMLAttribute>(geometryAttributes.begin(), geometryAttributes.end());
    case XMLBuildOption::Case::selectors:
        return selectorAttributeList(option.query());
    default:
        return std::nullopt;
    }
}

std::optional<XMLText> elementTreeText(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    const auto wrapper = buildXMLWrapper(view, option, parameter);
    if (!wrapper || !wrapper->xml() || !wrapper->xml()->xml())
        return std::nullopt;
    const auto& element = *wrapper->xml()->xml();
    return XMLText {element.xmlString(), element.depth()};
}

} // namespace

std::optional<XMLText> buildXMLText(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    // A suggestion manager is asked about every view on the way down, which the text alone
    // would skip.
    const auto attributes = parameter.manager() ? std::nullopt : writtenAttributes(option);
    if (!attributes)
        return elementTreeText(view, option, parameter);
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildXMLText(view, option, parameter); });
    if (isPresentingView(view, parameter) || dynamic_cast<const OverlayView*>(&view))
        return std::nullopt;
    XMLTextWriter writer(*attributes);
    writer.writeElement(view, 0);
    return writer.take();
}

std::optional<XMLAndStructureText> buildBasicXMLAndStructureText(
    UIView& view, const XMLBuilderParameter& parameter)
{
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildBasicXMLAndStructureText(view, parameter); });
    if (isPresentingView(view, parameter) || dynamic_cast<const OverlayView*>(&view))
        return std::nullopt;
    XMLTextWriter writer(basicAttributes, /*writesStructure=*/true);
    writer.writeElement(view, 0);
    auto xml = writer.take();
    return XMLAndStructureText {std::move(xml), writer.takeStructure()};
}

} // namespace velmora
