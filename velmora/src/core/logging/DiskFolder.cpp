#include "core/logging/DiskFolder.h"

namespace velmora {

std::string_view folderName(DiskFolder folder)
{
    switch (folder) {
    case DiskFolder::xmls:
        return "XMLs";
    case DiskFolder::jsons:
        return "JSONs";
    case DiskFolder::logs:
        return "Logs";
    }
    return {};
}

} // namespace velmora
