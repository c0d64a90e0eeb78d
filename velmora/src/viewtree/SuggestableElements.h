#pragma once

class UIView;

namespace velmora {

class SuggestedElementsManager;

// The two suggestion rules every view answers, chosen by its most specific class: a button takes
// the control rule, a cell subclass the cell rule. Each answer reads the view on the main thread
// (inline there, by one hand-over elsewhere).

// Whether view itself may be offered as a suggestion. The cell rule remembers the reuse
// identifiers it has suggested in manager's suggestedCells.
bool canBeSuggestedBy(UIView& view, SuggestedElementsManager& manager);

// Whether views below view may be suggested at all.
bool canHaveSuggestedSubviewsBy(UIView& view, SuggestedElementsManager& manager);

} // namespace velmora
