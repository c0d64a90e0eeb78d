#pragma once

#include <memory>

struct _xmlDoc;

namespace velmora {

struct XMLDocumentRelease {
    void operator()(_xmlDoc* document) const noexcept;
};

// A parsed libxml2 document, released with its owner.
using XMLDocument = std::unique_ptr<_xmlDoc, XMLDocumentRelease>;

} // namespace velmora
