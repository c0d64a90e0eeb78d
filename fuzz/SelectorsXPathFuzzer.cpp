// A selectors object turned into its XPath and selected with over a small fixed view tree, on
// the main thread as commands do: libxml2 evaluates the XPath or rejects it, within its
// operation limit. The input text is also taken as a text to quote: its XPath literal must read
// back as exactly that text.

#include "support/FuzzExpectation.h"
#include "support/MessageBuildingLogger.h"

#include "core/ValidUTF8.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapterError.h"
#include "viewtree/xpath/SelectorsModel.h"
#include "viewtree/xpath/XPathLiteral.h"

#include <Foundation/LibXml2Handles.h>
#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSRunLoop.h>
#include <UIKit/UIButton.h>
#include <UIKit/UILabel.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIWindow.h>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace velmora;

namespace {

// A window with a screen view, two labels (one with every character that needs quoting), a
// button and a text field with a placeholder.
struct FixedScene {
    FixedScene()
    {
        window->setHidden(false);
        auto screen = std::make_shared<UIView>(CGRectMake(0, 0, 1920, 1080));
        window->addSubview(screen);
        auto title = std::make_shared<UILabel>(CGRectMake(100, 100, 400, 60));
        title->setText("Play");
        screen->addSubview(title);
        auto quoted = std::make_shared<UILabel>(CGRectMake(100, 200, 400, 60));
        quoted->setText(R"(say "hi" & it's <b>)");
        screen->addSubview(quoted);
        screen->addSubview(std::make_shared<UIButton>(CGRectMake(100, 300, 300, 100)));
        auto field = std::make_shared<UITextField>(CGRectMake(100, 450, 600, 60));
        field->setPlaceholder("Search");
        screen->addSubview(field);
    }

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
};

void ignoreError(void*, xmlError*)
{
}

void ignoreGenericError(void*, const char*, ...)
{
}

// The code point starting at text[i] of a valid UTF-8 text; i moves past it.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        point = (point << 6) | (byte(i + k) & 0x3F);
    i += length;
    return point;
}

// UTF-8 made only of the characters XML (and so an XPath literal) may hold.
bool isXMLText(std::string_view text)
{
    if (validUTF8(std::string(text)) != text)
        return false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
        if (!allowed)
            return false;
    }
    return true;
}

// The string that libxml2 reads a literal expression as; none when it rejects it.
std::optional<std::string> literalValue(const std::string& literal)
{
    static const xml::Doc document {xmlReadMemory("<a/>", 4, "", nullptr, XML_PARSE_NONET)};
    const xml::XPathContext context {xmlXPathNewContext(document.get())};
    fuzzExpect(context != nullptr, "libxml2 makes an XPath context");
    context->error = ignoreError;
    const xml::XPathObject value {xmlXPathEvalExpression(BAD_CAST literal.c_str(), context.get())};
    if (!value || value->type != XPATH_STRING)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value->stringval));
}

// libxml2 compiles at most a million steps per expression, so a literal of a text with some
// hundreds of thousands of double quotes (one concat() argument per quote) is refused: such a
// text selects nothing, which is safe. Below this size every literal must hold.
constexpr std::size_t longestLiteralText = 100'000;

void checkLiterals(std::string_view text)
{
    if (text.size() > longestLiteralText || !isXMLText(text))
        return;
    fuzzExpect(
        literalValue(xPathStringLiteral(text)) == std::string(text), "a string literal reads as its text");
    const std::string_view meant = textQuotedAlready(text).value_or(text);
    fuzzExpect(
        literalValue(xPathLiteral(text)) == std::string(meant), "a text literal reads as the text meant");
}

// Keys whose values the model checks or quotes: with only these, no value can make the XPath
// invalid ("xpath" and "attributes" are XPath text of the server's own).
bool onlyCheckedKeys(const JSONObject& selectors)
{
    constexpr std::array<std::string_view, 7> checked {
        "text", "position", "size", "video", "color", "css", "ifMultipleFoundReturn"};
    for (const auto& [key, value] : selectors.items()) {
        if (std::find(checked.begin(), checked.end(), key) == checked.end())
            return false;
        if (key == "text" && value.is_string()
            && (value.get_ref<const std::string&>().size() > longestLiteralText
                || !isXMLText(value.get_ref<const std::string&>())))
            return false;
    }
    return true;
}

void checkSelection(const JSONObject& selectors)
{
    static FixedScene scene;
    static ViewConverter converter;
    const SelectorsModel model(selectors);
    const auto result = converter.selectElement(model.xPath(), scene.window, model.xPathReturnIdx());
    if (selectors.is_object() && onlyCheckedKeys(selectors))
        fuzzExpect(result.errorCode == XMLAdapterError::noError, "checked selectors give a valid XPath");
    // Whatever the views queued on main, so that nothing piles up between inputs.
    NSRunLoop::mainRunLoop().runOnce();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool loggerInstalled = MessageBuildingLogger::install();
    (void)loggerInstalled;
    xmlSetGenericErrorFunc(nullptr, ignoreGenericError);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLiterals(text);
    if (const auto selectors = NSJSONSerialization::JSONObjectWithData(text))
        checkSelection(*selectors);
    return 0;
}
