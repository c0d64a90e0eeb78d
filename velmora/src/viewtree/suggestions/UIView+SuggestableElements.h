#pragma once

class UIView;

namespace velmora {

class SuggestedElementsManager;

// Whether view may be suggested to the tester in a suggestion build. Any thread: read on the
// main thread.
bool canBeSuggestedBy(UIView& view, SuggestedElementsManager& manager);

// Whether views below view may be suggested at all. Any thread: read on the main thread.
bool canHaveSuggestedSubviewsBy(UIView& view, SuggestedElementsManager& manager);

} // namespace velmora
