#pragma once

#include "UIKit/UIView.h"

#include <cstdint>

/// The states a control is in, as a bit set with the platform's values. Normal is no bit.
using UIControlState = std::uint64_t;
inline constexpr UIControlState UIControlStateNormal = 0;
inline constexpr UIControlState UIControlStateHighlighted = 1u << 0;
inline constexpr UIControlState UIControlStateDisabled = 1u << 1;
inline constexpr UIControlState UIControlStateSelected = 1u << 2;
inline constexpr UIControlState UIControlStateFocused = 1u << 3;
/// Bits for an application's own states; no control of the platform sets them.
inline constexpr UIControlState UIControlStateApplication = 0x00FF0000;
/// Bits the platform keeps for itself; never set.
inline constexpr UIControlState UIControlStateReserved = 0xFF000000;

/// A view the user acts on: enabled (by default), selected and highlighted flags, and a
/// state that follows them and the view's focus. Main thread only.
class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    /// The highlighted, disabled, selected and focused bits of the flags and isFocused().
    UIControlState state() const;

    /// True while enabled.
    bool canBecomeFocused() const override;

protected:
    /// Adds "isEnabled" (bool) and "state" (unsigned).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};
