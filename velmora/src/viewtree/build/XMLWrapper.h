#pragma once

#include <memory>
#include <utility>

namespace velmora {

class XMLAdapter;

// What the per-view build step returns for a view it describes.
class XMLWrapper final {
public:
    explicit XMLWrapper(std::shared_ptr<XMLAdapter> xml)
        : xml_(std::move(xml))
    {
    }

    const std::shared_ptr<XMLAdapter>& xml() const { return xml_; }

private:
    std::shared_ptr<XMLAdapter> xml_;
};

} // namespace velmora
