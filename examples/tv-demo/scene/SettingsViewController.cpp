/*
 * Builds the Settings tab: a table of fixed rows on the left and, on the right, a quality control
 * above an update indicator with its status text. loadView() installs the private SettingsView,
 * and viewDidLoad() fills the table, creates the panel, adds the subviews and last hands the view
 * weak pointers to them. The layout uses fixed positions, apart from the table's height, which
 * follows the view. The segments and the spinner are painted for the same constant sizes that the
 * layout later gives them.
 */
#include "scene/SettingsViewController.h"

#include "scene/ControlPainting.h"
#include "scene/DemoStyle.h"
#include "scene/SettingsCell.h"
#include "scene/TVDemoIdentifiers.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/UIActivityIndicatorView.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UISegmentedControl.h>
#include <UIKit/UITableView.h>

#include <array>

namespace tvdemo {

namespace {

struct SettingsRow {
    const char* title;
    const char* value;
};

// The length is written out and has to change with the entries. A missing entry would hold null
// pointers, which cannot be turned into the strings that SettingsCell::show() takes.
constexpr std::array<SettingsRow, 8> settingsRows {{
    {"Account", "alex@velmora.tv"},
    {"Profiles", "3 profiles"},
    {"Video quality", "Auto"},
    {"Audio and subtitles", "English"},
    {"Parental controls", "Off"},
    {"Notifications", "On"},
    {"About", "Version 1.0"},
    {"Sign out", ""},
}};
// Counted from zero, so this is "Video quality", the setting the panel on the right shows.
constexpr std::size_t focusedRow = 2;
constexpr double rowHeight = 96;
constexpr double sideMargin = 90;
constexpr double contentTop = 190;
constexpr double tableWidth = 860;
constexpr CGSize qualitySize {600, 76};
constexpr CGSize indicatorSize {56, 56};

// The table on the left, the panel of controls on the right.
class SettingsView final : public UIView {
public:
    // Set at the end of viewDidLoad(); until then the layout finds them empty and skips them.
    std::weak_ptr<UIView> table;
    std::weak_ptr<UIView> qualityTitle;
    std::weak_ptr<UIView> quality;
    std::weak_ptr<UIView> updateIndicator;
    std::weak_ptr<UIView> updateStatus;

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        const CGRect area = bounds();
        // A view 1080 high gives the table 850, enough for the eight rows of 96, which take 768.
        if (auto view = table.lock())
            view->setFrame({{sideMargin, contentTop}, {tableWidth, area.size.height - contentTop - 40}});
        // 90 + 860 + 110 = 1060, the left edge shared by the title, the control and the indicator.
        const double panelLeft = sideMargin + tableWidth + 110;
        if (auto view = qualityTitle.lock())
            view->setFrame({{panelLeft, contentTop}, {qualitySize.width, 50}});
        if (auto view = quality.lock())
            view->setFrame({{panelLeft, contentTop + 66}, qualitySize});
        const double updateTop = contentTop + 230;
        if (auto view = updateIndicator.lock())
            view->setFrame({{panelLeft, updateTop}, indicatorSize});
        // Starts 24 after the indicator, at 1140, and has the same top and height, so the two read
        // as one line.
        if (auto view = updateStatus.lock())
            view->setFrame({{panelLeft + indicatorSize.width + 24, updateTop}, {560, indicatorSize.height}});
    }
};

// The secondary flag picks both weight and colour: regular and dimmer for status text, semibold in
// the main text colour for a heading.
std::shared_ptr<UILabel> makeLabel(const char* text, double pointSize, bool secondary)
{
    auto label = std::make_shared<UILabel>();
    label->setText(text);
    label->setFont(
        UIFont::systemFontOfSize(pointSize, secondary ? UIFontWeightRegular : UIFontWeightSemibold));
    label->setTextColor(secondary ? secondaryTextColor() : textColor());
    return label;
}

} // namespace

SettingsViewController::SettingsViewController()
{
    setTitle("Settings");
}

void SettingsViewController::loadView()
{
    setView(std::make_shared<SettingsView>());
}

void SettingsViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(backgroundColor());

    table_ = std::make_shared<UITableView>();
    table_->setRowHeight(rowHeight);
    table_->setAccessibilityIdentifier(identifiers::settingsTable);
    // Has to come before the loop that dequeues cells under this identifier. The factory calls
    // build(), without which show() would use null labels.
    table_->registerCell(
        SettingsCell::reuseIdentifier, [](const std::string&) -> std::shared_ptr<UITableViewCell> {
            auto cell = std::make_shared<SettingsCell>();
            cell->build();
            return cell;
        });
    // Makes the cells directly from the array, in section 0, with the array's index as the row
    // number; exactly one of them is shown focused.
    for (std::size_t row = 0; row < settingsRows.size(); ++row) {
        const NSIndexPath indexPath = NSIndexPath::indexPathForRow(static_cast<std::int64_t>(row), 0);
        auto cell = std::dynamic_pointer_cast<SettingsCell>(
            table_->dequeueReusableCellWithIdentifier(SettingsCell::reuseIdentifier, indexPath));
        if (cell)
            cell->show(settingsRows[row].title, settingsRows[row].value, row == focusedRow);
    }

    qualityTitle_ = makeLabel("Video quality", 34, /*secondary=*/false);
    quality_ = std::make_shared<UISegmentedControl>(std::vector<std::string> {"Auto", "HD", "4K"});
    // Segment 0 is "Auto", the same value the table's "Video quality" row shows; the two are set
    // separately and have to be changed together.
    quality_->setSelectedSegmentIndex(0);
    quality_->setBackgroundColor(barColor());
    quality_->layer()->setCornerRadius(qualitySize.height / 2);
    quality_->setAccessibilityIdentifier(identifiers::settingsQuality);
    // Passes the size explicitly because the control has no frame until the view is laid out.
    // SettingsView gives it the same qualitySize.
    paintSegments(*quality_, qualitySize);

    updateIndicator_ = std::make_shared<UIActivityIndicatorView>();
    updateIndicator_->setAccessibilityIdentifier(identifiers::settingsUpdateIndicator);
    updateIndicator_->startAnimating();
    paintSpinner(*updateIndicator_, indicatorSize);
    updateStatus_ = makeLabel("Checking for updates\u2026", 28, /*secondary=*/true);
    updateStatus_->setAccessibilityIdentifier(identifiers::settingsUpdateStatus);

    // The element type is spelled out because the pointers have different types; a bare braced
    // list would not compile. Each is converted to a UIView pointer.
    for (const auto& subview : std::initializer_list<std::shared_ptr<UIView>> {
             table_, qualityTitle_, quality_, updateIndicator_, updateStatus_})
        view()->addSubview(subview);
    // Relies on loadView() having installed a SettingsView, as the cast is not checked.
    auto settings = std::static_pointer_cast<SettingsView>(view());
    settings->table = table_;
    settings->qualityTitle = qualityTitle_;
    settings->quality = quality_;
    settings->updateIndicator = updateIndicator_;
    settings->updateStatus = updateStatus_;
}

} // namespace tvdemo
