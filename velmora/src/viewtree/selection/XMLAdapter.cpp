#include "viewtree/selection/XMLAdapter.h"

#include "core/commands/NotFound.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/selection/XMLAdapterFailure.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include <Foundation/LibXml2Handles.h>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

namespace velmora {

// XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING: repair what can be repaired,
// say nothing on the console.
constexpr int parseOptions = 97;
// Bounds any query the server sends: a point query over 10,000 views needs about 3 * 10^5
// operations, while //*[count(//*) > 0] there needs 2 * 10^8 and now fails within ~0.1 s.
constexpr unsigned long xpathOperationLimit = 10'000'000;
constexpr int xpathExpressionError = 1207; // XML_XPATH_EXPR_ERROR

void XMLDocumentRelease::operator()(_xmlDoc* document) const noexcept
{
    xmlFreeDoc(document);
}

static std::string trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

static std::string errorDescription(const xmlError& error)
{
    return "libxml2 error " + std::to_string(error.code) + ": " + trimmed(error.message ? error.message : "");
}

// The library's last error on this thread, reset; none when there is none.
static std::optional<std::string> takeLastError()
{
    xmlError* error = xmlGetLastError();
    if (!error || error->code == XML_ERR_OK)
        return std::nullopt;
    auto description = errorDescription(*error);
    xmlResetError(error);
    return description;
}

// Errors of an evaluation are kept on its context instead of being printed.
static void ignoreXPathError(void*, xmlError*)
{
}

static void ignoreGenericError(void*, const char*, ...)
{
}

namespace {

// Some evaluation errors (an unknown function) are also printed through the generic handler,
// which is this thread's: silenced for the evaluation, then put back.
class SilentGenericErrors final {
public:
    SilentGenericErrors()
        : previous_(xmlGenericError)
        , previousContext_(xmlGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, ignoreGenericError);
    }
    ~SilentGenericErrors() { xmlSetGenericErrorFunc(previousContext_, previous_); }
    SilentGenericErrors(const SilentGenericErrors&) = delete;
    SilentGenericErrors& operator=(const SilentGenericErrors&) = delete;

private:
    xmlGenericErrorFunc previous_;
    void* previousContext_;
};

} // namespace

static XMLHitList evaluateExpression(xmlDoc& document, const std::string& xPath)
{
    xmlNode* root = xmlDocGetRootElement(&document);
    if (!root)
        return XMLHitList(nullptr);
    xml::XPathContext context {xmlXPathNewContext(&document)};
    if (!context)
        throw XMLAdapterFailure(takeLastError().value_or(
            "libxml2 error " + std::to_string(xpathExpressionError) + ": no XPath context"));
    context->node = root;
    context->error = ignoreXPathError;
    context->opLimit = xpathOperationLimit;
    context->opCount = 0; // libxml2 adds up the count across evaluations on one context
    for (const xmlNode* node = root; node && node->type == XML_ELEMENT_NODE; node = node->parent)
        for (const xmlNs* ns = node->nsDef; ns; ns = ns->next)
            if (ns->prefix)
                xmlXPathRegisterNs(context.get(), ns->prefix, ns->href);
    for (const xmlNs* ns = document.oldNs; ns; ns = ns->next)
        if (ns->prefix)
            xmlXPathRegisterNs(context.get(), ns->prefix, ns->href);

    XMLHitList::Result result;
    {
        const SilentGenericErrors silence;
        result.reset(xmlXPathEvalExpression(BAD_CAST xPath.c_str(), context.get()));
    }
    if (!result) {
        if (context->lastError.code != XML_ERR_OK)
            throw XMLAdapterFailure(errorDescription(context->lastError));
        throw XMLAdapterFailure(takeLastError().value_or(
            "libxml2 error " + std::to_string(xpathExpressionError) + ": the expression gave no result"));
    }
    return XMLHitList(std::move(result));
}

XMLAdapter::XMLAdapter(std::shared_ptr<XMLElement> xml)
    : xml_(std::move(xml))
{
}

XMLAdapter::XMLAdapter(const _xmlNode& hit)
{
    XMLAttributeMap attributes;
    for (const xmlAttr* attribute = hit.properties; attribute; attribute = attribute->next) {
        xml::Text value {xmlNodeListGetString(hit.doc, attribute->children, 1)};
        attributes.emplace(reinterpret_cast<const char*>(attribute->name),
            value ? reinterpret_cast<const char*>(value.get()) : "");
    }
    std::string name = hit.name ? reinterpret_cast<const char*>(hit.name) : "InvalidNode";
    xml_ = std::make_shared<XMLElement>(std::move(name), std::move(attributes));
}

XMLAdapter::XMLAdapter(XMLText text)
    : text_(std::move(text))
{
}

void XMLAdapter::addChildren(std::vector<std::shared_ptr<XMLAdapter>> children)
{
    for (const auto& child : children)
        if (xml_ && child && child->xml_)
            xml_->addChild(child->xml_);
    children_.insert(
        children_.end(), std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
}

JSONObject XMLAdapter::attributes() const
{
    if (!xml_)
        return JSONObject::object();
    return typedAttributes(xml_->attributes());
}

JSONObject XMLAdapter::elementJSON() const
{
    auto description = attributes();
    if (!xml_)
        return description;
    const auto& attributes = xml_->attributes();
    if (const auto identifier = attributes.find("_id"); identifier != attributes.end())
        description["_id"] = identifier->second;
    if (const auto xPath = attributes.find("XPath"); xPath != attributes.end())
        description["xpath"] = xmlAttributeDecoded(xPath->second);
    return description;
}

// libxml2 would stop at this depth and still hand over a document without the deeper elements;
// a partial tree must not pass for the whole one. Throws XMLAdapterFailure.
static void checkDepth(std::size_t depth)
{
    if (depth > viewTreeDepthLimit)
        throw XMLAdapterFailure(
            "the view tree is nested deeper than " + std::to_string(viewTreeDepthLimit) + " levels");
}

// Throws XMLAdapterFailure.
static XMLDocument parsedDocument(const std::string& text)
{
    if (text.size() >= static_cast<std::size_t>(INT_MAX))
        throw XMLAdapterFailure("the view tree's text is too long to parse");
    // The length counts the terminating NUL, at which libxml2 stops.
    XMLDocument document {
        xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr, parseOptions)};
    if (!document)
        throw XMLAdapterFailure(takeLastError().value_or("libxml2 could not parse the view tree"));
    xmlResetLastError();
    return document;
}

XMLDocument XMLAdapter::makeDocument() const
{
    if (text_) {
        checkDepth(text_->depth);
        return parsedDocument(text_->text);
    }
    if (!xml_) {
        VELM_LOG(LogLevel::error, "XMLAdapter can't create xml string form");
        return nullptr;
    }
    checkDepth(xml_->depth());
    return parsedDocument(xml_->xmlString());
}

XMLDocument XMLAdapter::buildXMLDoc()
{
    try {
        return makeDocument();
    } catch (const XMLAdapterFailure& failure) {
        VELM_LOG(LogLevel::error, std::string("XMLAdapter can't build XMLDocument: ") + failure.what());
        return nullptr;
    }
}

std::optional<XMLHitList> XMLAdapter::perform(const std::string& xPath)
{
    try {
        auto document = makeDocument();
        if (!document)
            return std::nullopt;
        tempXMLDocument_ = std::move(document);
        return evaluateExpression(*tempXMLDocument_, xPath);
    } catch (const XMLAdapterFailure& failure) {
        VELM_LOG(LogLevel::error, std::string("XMLAdapter can't build XMLDocument: ") + failure.what());
        throw;
    }
}

std::variant<std::monostate, XMLHitList, XMLSelectionResult> XMLAdapter::evaluatedHits(
    const std::string& xPath)
{
    VELM_LOG(LogLevel::debug, "Try to perform xPath: " + xPath);
    std::optional<XMLHitList> hits;
    try {
        hits = perform(xPath);
    } catch (const XMLAdapterFailure& failure) {
        VELM_LOG(LogLevel::error, failure.what());
        return XMLSelectionResult::empty(XMLAdapterError::invalidXPath);
    }
    if (!hits || hits->nodes().empty())
        return std::monostate();
    VELM_LOG(LogLevel::debug, "element(s) was found");
    return std::move(*hits);
}

std::vector<XMLSelectionResult> XMLAdapter::evaluate(const std::string& xPath)
{
    auto hits = evaluatedHits(xPath);
    if (auto* failure = std::get_if<XMLSelectionResult>(&hits))
        return {std::move(*failure)};
    if (const auto* list = std::get_if<XMLHitList>(&hits))
        return selectionResults(*list);
    return {};
}

std::optional<XMLSelectionResult> XMLAdapter::evaluateOne(
    const std::string& xPath, const std::function<std::optional<std::size_t>(std::size_t)>& pick)
{
    auto hits = evaluatedHits(xPath);
    if (auto* failure = std::get_if<XMLSelectionResult>(&hits)) {
        const auto index = pick(1);
        return index == std::size_t {0} ? std::optional(std::move(*failure)) : std::nullopt;
    }
    const auto* list = std::get_if<XMLHitList>(&hits);
    const auto index = pick(list ? list->nodes().size() : 0);
    if (!list || !index || *index >= list->nodes().size())
        return std::nullopt;
    return selectionResult(*list, *index);
}

XMLSelectionResult XMLAdapter::selectionResult(const XMLHitList& hits, std::size_t index) const
{
    const auto* hit = hits.nodes()[index];
    return XMLSelectionResult(XMLAdapter(*hit), static_cast<std::int64_t>(hits.nodes().size()),
        XMLAdapterError::noError, ancestorIds(*hit));
}

std::vector<XMLSelectionResult> XMLAdapter::selectionResults(const XMLHitList& hits) const
{
    std::vector<XMLSelectionResult> results;
    results.reserve(hits.nodes().size());
    for (std::size_t index = 0; index < hits.nodes().size(); ++index)
        results.push_back(selectionResult(hits, index));
    return results;
}

std::set<std::string> XMLAdapter::ancestorIds(const _xmlNode& hit)
{
    std::set<std::string> identifiers;
    for (xmlNode* ancestor = hit.parent; ancestor && ancestor->type == XML_ELEMENT_NODE;
         ancestor = ancestor->parent) {
        xml::Text identifier {xmlGetProp(ancestor, BAD_CAST "_id")};
        if (identifier)
            identifiers.emplace(reinterpret_cast<const char*>(identifier.get()));
    }
    return identifiers;
}

XMLSelectionResult XMLAdapter::shiftNode(const std::string& relativeToPath, std::int64_t by, bool reuseXMLDoc)
{
    if (!reuseXMLDoc)
        if (auto document = buildXMLDoc())
            tempXMLDocument_ = std::move(document);
    if (!tempXMLDocument_)
        return {};
    std::optional<XMLHitList> hits;
    try {
        hits = evaluateExpression(*tempXMLDocument_, relativeToPath);
    } catch (const XMLAdapterFailure& failure) {
        VELM_LOG(LogLevel::error, failure.what());
        return XMLSelectionResult::empty(XMLAdapterError::invalidXPath);
    }
    const auto& nodes = hits->nodes();
    if (nodes.empty())
        return {};
    const auto last = static_cast<std::int64_t>(nodes.size()) - 1;
    // Clamped before adding, so that no distance can overflow.
    const auto distance = std::clamp<std::int64_t>(by, -last, 0);
    const auto* hit = nodes[static_cast<std::size_t>(last + distance)];
    return XMLSelectionResult(XMLAdapter(*hit), last + 1, XMLAdapterError::noError, ancestorIds(*hit));
}

std::int64_t XMLAdapter::elementNodeOffset(const std::string& elementId, const std::string& relativePath)
{
    if (!tempXMLDocument_)
        tempXMLDocument_ = buildXMLDoc();
    if (!tempXMLDocument_)
        return NotFound;
    std::optional<XMLHitList> hits;
    try {
        hits = evaluateExpression(*tempXMLDocument_, relativePath);
    } catch (const XMLAdapterFailure& failure) {
        VELM_LOG(LogLevel::error, failure.what());
        return NotFound;
    }
    const auto& nodes = hits->nodes();
    for (std::size_t offset = 0; offset < nodes.size(); ++offset) {
        xml::Text identifier {xmlGetProp(nodes[nodes.size() - 1 - offset], BAD_CAST "_id")};
        if (identifier && elementId == reinterpret_cast<const char*>(identifier.get()))
            return static_cast<std::int64_t>(offset);
    }
    return NotFound;
}

} // namespace velmora
