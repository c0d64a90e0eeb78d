#pragma once

#include "core/presenter/ReflectedViewInfo.h"

#include <cstdint>
#include <memory>

class NSBundle;
class UILabel;

namespace velmora {

class PreviewMessageView;
class SelectionView;
class StylesProtocol;

// Makes the overlay's frames, number labels and preview messages in the overlay's style; every
// view it makes is new and belongs to the caller. Copies share the style. Main thread only.
class UIElementsFactory {
public:
    // Preview messages come from the nib of that name in bundle (none: there are none).
    UIElementsFactory(std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle);

    const std::shared_ptr<StylesProtocol>& style() const { return style_; }

    // A frame over the info's rectangle, at alpha 0: a suggestion frame when suggested, else a
    // selection frame. None when the info has no identifier.
    std::shared_ptr<SelectionView> makeSelectionView(const ReflectedViewInfo& info, bool suggested) const;
    // A 40 by 40 circle with the number in it, at the origin.
    std::shared_ptr<UILabel> makeIndexLabel(std::int64_t number) const;
    // A styled message; none when the nib is missing or yields something else.
    std::shared_ptr<PreviewMessageView> makePreviewMessageView() const;
    void stylePreviewMessage(PreviewMessageView& message) const;

private:
    std::shared_ptr<StylesProtocol> style_;
    std::shared_ptr<NSBundle> bundle_;
};

} // namespace velmora
