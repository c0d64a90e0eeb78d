#include "viewtree/xpath/UIView+CellXPath.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "viewtree/attributes/UIView+CellIndexPath.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/xpath/XPathLiteral.h"
#include "viewtree/xpath/XPathSelector.h"

#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UIView.h>

namespace velmora {

namespace {

std::optional<std::string> reuseIdentifier(UIView& cell)
{
    return runOnMainThread([&]() -> std::optional<std::string> {
        if (const auto* tableCell = dynamic_cast<const UITableViewCell*>(&cell))
            return tableCell->reuseIdentifier();
        if (const auto* collectionCell = dynamic_cast<const UICollectionViewCell*>(&cell))
            return collectionCell->reuseIdentifier();
        return std::nullopt;
    });
}

} // namespace

std::string accessibilityIdentifierTest(std::string_view identifier)
{
    return "@accessibilityIdentifier = \"" + xmlAttributeEncoded(validUTF8(std::string(identifier))) + "\"";
}

std::vector<std::string> cellAttributeTests(UIView& cell, const std::optional<NSIndexPath>& indexPath)
{
    std::vector<std::string> tests;
    if (const auto identifier = runOnMainThread([&] { return cell.accessibilityIdentifier(); }))
        tests.push_back(accessibilityIdentifierTest(*identifier));
    if (indexPath)
        tests.push_back("@index = \"" + indexPathText(*indexPath) + "\"");
    if (const auto reuse = reuseIdentifier(cell))
        tests.push_back("@reuseId = " + xPathStringLiteral(validUTF8(*reuse)));
    return tests;
}

std::shared_ptr<XPathSelector> cellXPath(
    UIView& view, std::string_view predicates, const XPathSelector& parent)
{
    const std::string step = view.className() + std::string(predicates);
    std::string path = parent.components().size() > 2 ? "//*" : "";
    path += parent.path(2);
    path += '/';
    path += step;
    auto components = parent.components();
    components.push_back("/" + step);
    return std::make_shared<XPathSelector>(path, std::move(components));
}

} // namespace velmora
