#pragma once

namespace velmora {

// What an element lookup answers: whether the element exists, or its attributes.
enum class GrabberActionType { exist, getProperties };

} // namespace velmora
