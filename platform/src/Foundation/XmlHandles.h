#pragma once

#include <libxml/tree.h>
#include <libxml/xmlmemory.h>

#include <memory>

// Owning handles for what libxml2 allocates.
namespace xml {
struct FreeDoc {
    void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
};
struct FreeText {
    void operator()(xmlChar* text) const noexcept { xmlFree(text); }
};
using Doc = std::unique_ptr<xmlDoc, FreeDoc>;
using Text = std::unique_ptr<xmlChar, FreeText>;
} // namespace xml
