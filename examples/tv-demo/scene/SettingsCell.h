#pragma once

#include <UIKit/UITableViewCell.h>

#include <memory>
#include <string>

class UILabel;

namespace tvdemo {

// A row of the settings table: a card with what it sets on the left and its value on the
// right. A focused row shows light, as the platform's focus does.
class SettingsCell final : public UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "SettingsCell";

    SettingsCell();

    // Builds the labels; call once the cell lives in its shared_ptr.
    void build();
    void show(const std::string& title, const std::string& value, bool focused);

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UILabel>& valueLabel() const { return valueLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> card_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> valueLabel_;
};

} // namespace tvdemo
