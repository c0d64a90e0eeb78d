/*
 * Builds a libxml2 document from XML text or from a view tree and runs XPath queries over it. The
 * view tree is copied recursively into elements, each with an "_id" by which a test recognises the
 * view again. Every query goes through evaluate(), which makes a fresh context and hands back an
 * owned result; the public methods turn that into plain C++ values, or into nullopt when the
 * result is missing or of another type.
 */
#include "XPathTestDocument.h"

#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/attributes/XMLAttribute.h"
#include "viewtree/walk/UIView+ElementChildren.h"

#include <UIKit/UIView.h>

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <stdexcept>

namespace {

struct FreeContext {
    void operator()(xmlXPathContext* context) const noexcept { xmlXPathFreeContext(context); }
};
struct FreeObject {
    void operator()(xmlXPathObject* object) const noexcept { xmlXPathFreeObject(object); }
};
using Context = std::unique_ptr<xmlXPathContext, FreeContext>;
using Object = std::unique_ptr<xmlXPathObject, FreeObject>;

// Keeps libxml2 from printing errors for a bad query; the failure still shows as a null result.
void ignoreError(void*, xmlErrorPtr)
{
}

// The pointer borrows the string's buffer. A temporary passed here lives until the end of the full
// expression, long enough for the libxml2 calls below, which copy the text.
const xmlChar* xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// The attributes that XPath steps and selectors test.
constexpr velmora::XMLAttribute testedAttributes[] = {
    velmora::XMLAttribute::accessibilityId,
    velmora::XMLAttribute::text,
    velmora::XMLAttribute::placeholder,
    velmora::XMLAttribute::tagInt,
    velmora::XMLAttribute::keyboard,
    velmora::XMLAttribute::idx,
    velmora::XMLAttribute::reuseId,
};

xmlNode* elementFor(UIView& view)
{
    xmlNode* element = xmlNewNode(nullptr, xml(view.className()));
    xmlNewProp(element, BAD_CAST "_id", xml(velmora::velmoraIdentifier(view)));
    for (const auto attribute : testedAttributes) {
        // A view without a value gets no attribute at all, so a test on it fails instead of
        // comparing with empty text. xmlNewProp takes the value literally: "&amp;" stays five
        // characters and meets the same five in a path.
        if (const auto value = velmora::attributeValue(view, attribute))
            xmlNewProp(element, xml(std::string(velmora::rawValue(attribute))), xml(*value));
    }
    // The order of the children decides what a position such as "UIView[2]" selects. xmlAddChild
    // hands each child over to its parent, so freeing the document frees the whole tree.
    for (const auto& child : velmora::elementChildren(view))
        xmlAddChild(element, elementFor(*child));
    return element;
}

Object evaluate(xmlDoc* doc, const std::string& query)
{
    xmlSetStructuredErrorFunc(nullptr, &ignoreError);
    Context context {xmlXPathNewContext(doc)};
    if (!context)
        throw std::runtime_error("no XPath context");
    // Relative queries start here: "UIView" selects children of the root element, while
    // "/UIWindow" starts above it.
    context->node = xmlDocGetRootElement(doc);
    Object result {xmlXPathEval(xml(query), context.get())};
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return result;
}

} // namespace

XPathTestDocument::XPathTestDocument(xmlDoc* doc)
    : doc_(doc)
{
    if (!doc_)
        throw std::runtime_error("no XML document");
}

XPathTestDocument XPathTestDocument::fromXML(std::string_view text)
{
    return XPathTestDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), "", nullptr,
        XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

XPathTestDocument XPathTestDocument::fromViews(UIView& root)
{
    xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
    xmlDocSetRootElement(doc, elementFor(root));
    return XPathTestDocument(doc);
}

std::optional<std::vector<std::string>> XPathTestDocument::identifiersSelectedBy(
    const std::string& query) const
{
    const Object result = evaluate(doc_.get(), query);
    if (!result || result->type != XPATH_NODESET)
        return std::nullopt;
    std::vector<std::string> identifiers;
    const xmlNodeSet* nodes = result->nodesetval;
    // libxml2 may leave the node set null when nothing matches; the result is then an empty list,
    // not nullopt.
    for (int i = 0; nodes && i < nodes->nodeNr; ++i) {
        xmlChar* identifier = xmlGetProp(nodes->nodeTab[i], BAD_CAST "_id");
        identifiers.emplace_back(identifier ? reinterpret_cast<const char*>(identifier) : "");
        xmlFree(identifier);
    }
    return identifiers;
}

std::optional<std::size_t> XPathTestDocument::countSelectedBy(const std::string& query) const
{
    const Object result = evaluate(doc_.get(), query);
    if (!result || result->type != XPATH_NODESET)
        return std::nullopt;
    return result->nodesetval ? static_cast<std::size_t>(result->nodesetval->nodeNr) : 0;
}

std::optional<std::string> XPathTestDocument::stringValue(const std::string& expression) const
{
    // string() of a node set is the text of its first node in document order, so an expression
    // that matches nothing gives empty text and not nullopt.
    const Object result = evaluate(doc_.get(), "string(" + expression + ")");
    if (!result || result->type != XPATH_STRING)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(result->stringval));
}
