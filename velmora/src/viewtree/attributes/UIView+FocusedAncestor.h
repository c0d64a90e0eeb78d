#pragma once

class UIView;

namespace velmora {

// Whether some view above view (not view itself) is focused. Main thread only.
bool hasFocusedAncestor(const UIView& view);

} // namespace velmora
