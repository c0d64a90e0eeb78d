#pragma once

#include <UIKit/UIView.h>

#include <memory>

class NSTextStorage;

/// A host app's text view class as script-driven UI frameworks name theirs: it shows no
/// "text" key, and its text lives in an NSTextStorage that key-value reads reach under
/// "_textStorage". Main thread only.
class RCTTextView : public UIView {
public:
    using UIView::UIView;

    /// None by default.
    const std::shared_ptr<NSTextStorage>& textStorage() const { return textStorage_; }
    void setTextStorage(std::shared_ptr<NSTextStorage> storage) { textStorage_ = std::move(storage); }

protected:
    /// Adds "_textStorage" (object or none).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::shared_ptr<NSTextStorage> textStorage_;
};
