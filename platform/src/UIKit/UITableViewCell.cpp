/*
 * Hands the UIReusableCell base the reuse identifier and a newly made UITableViewCellContentView.
 */
#include "UIKit/UITableViewCell.h"

#include "UITableViewCellContentView.h"

#include <memory>
#include <utility>

UITableViewCell::UITableViewCell(std::optional<std::string> reuseIdentifier)
    : UIReusableCell(std::move(reuseIdentifier), std::make_shared<UITableViewCellContentView>())
{
}
