#pragma once

#include <UIKit/UIViewController.h>

#include <memory>

class UIActivityIndicatorView;
class UILabel;
class UISegmentedControl;
class UITableView;

namespace tvdemo {

// The Settings tab: a table of settings rows ("Video quality" focused) and, beside it, the
// video quality as a segmented control and a spinner while the app checks for updates.
class SettingsViewController final : public UIViewController {
public:
    SettingsViewController();
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UITableView>& table() const { return table_; }
    const std::shared_ptr<UISegmentedControl>& quality() const { return quality_; }
    const std::shared_ptr<UIActivityIndicatorView>& updateIndicator() const { return updateIndicator_; }

private:
    std::shared_ptr<UITableView> table_;
    std::shared_ptr<UILabel> qualityTitle_;
    std::shared_ptr<UISegmentedControl> quality_;
    std::shared_ptr<UIActivityIndicatorView> updateIndicator_;
    std::shared_ptr<UILabel> updateStatus_;
};

} // namespace tvdemo
