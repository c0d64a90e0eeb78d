#pragma once

// Owning handles for what libxml2 allocates, for the sources that call libxml2 themselves.
// Included by .cpp files only: no public declaration of the platform names a libxml2 type.

#include <libxml/tree.h>
#include <libxml/xmlmemory.h>
#include <libxml/xpath.h>

#include <memory>

namespace xml {

struct FreeDoc {
    void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
};
struct FreeContext {
    void operator()(xmlXPathContext* context) const noexcept { xmlXPathFreeContext(context); }
};
struct FreeObject {
    void operator()(xmlXPathObject* object) const noexcept { xmlXPathFreeObject(object); }
};
struct FreeText {
    void operator()(xmlChar* text) const noexcept { xmlFree(text); }
};

using Doc = std::unique_ptr<xmlDoc, FreeDoc>;
using XPathContext = std::unique_ptr<xmlXPathContext, FreeContext>;
using XPathObject = std::unique_ptr<xmlXPathObject, FreeObject>;
using Text = std::unique_ptr<xmlChar, FreeText>;

} // namespace xml
