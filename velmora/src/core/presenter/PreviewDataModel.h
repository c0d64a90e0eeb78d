#pragma once

#include "core/presenter/PreviewDataResultType.h"

#include <string>

namespace velmora {

// What a preview shows: its result, title, description and the XPath of its element.
struct PreviewDataModel {
    PreviewDataResultType result = PreviewDataResultType::success;
    std::string title;
    std::string description;
    std::string xPath;

    friend bool operator==(const PreviewDataModel&, const PreviewDataModel&) = default;
};

} // namespace velmora
