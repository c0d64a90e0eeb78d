#pragma once

#include "core/JSONObject.h"

#include <string>

namespace velmora {

// The text at object[key]; empty when object is no object, the key is absent or holds no text.
std::string textOrEmpty(const JSONObject& object, const char* key);

} // namespace velmora
