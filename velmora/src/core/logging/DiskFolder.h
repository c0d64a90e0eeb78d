#pragma once

#include <string_view>

namespace velmora {

// The disk stream's folders, each directly under the app's caches folder.
enum class DiskFolder { xmls, jsons, logs };

// "XMLs", "JSONs", "Logs".
std::string_view folderName(DiskFolder folder);

} // namespace velmora
