/*
 * Builds each cell from its reuse identifier and a fresh plain UIView.
 */
#include "UIKit/UICollectionViewCell.h"

#include <memory>
#include <utility>

UICollectionViewCell::UICollectionViewCell(std::optional<std::string> reuseIdentifier)
    : UIReusableCell(std::move(reuseIdentifier), std::make_shared<UIView>())
{
}
