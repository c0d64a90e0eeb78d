#pragma once

#include <cstddef>

namespace velmora {

// The texts a walk writes, each kind sized apart: a basic, geometry or selectors tree's XML
// text, the XML text of the other builds, a structure's text.
enum class OutputKind { basicXML, geometryXML, selectorsXML, otherXML, structure };

// How long the last text of each kind came out, so that the next one asks for its memory at once
// instead of growing into it, copy after copy: between two requests a view tree changes little.
// Any thread.
class OutputSizes final {
public:
    // The room to reserve for the next text of kind: the last one's length and some headroom;
    // 0 before the first.
    static std::size_t expected(OutputKind kind);
    static void wrote(OutputKind kind, std::size_t length);
};

} // namespace velmora
