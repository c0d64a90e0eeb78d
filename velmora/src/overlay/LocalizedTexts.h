#pragma once

#include <string>

namespace velmora {

// The text of key in the framework bundle's default strings table; the key itself when the table
// has none. Any thread.
std::string localizedText(const std::string& key);

// The overlay's texts, each looked up on first use and kept for the life of the process.
namespace LocalizedTexts {
const std::string& elementNotFoundMsg();
const std::string& offline();
const std::string& connecting();
const std::string& quillboxOffline();
const std::string& controllerOffline();
const std::string& disabled();
const std::string& ready();
const std::string& presentation();
const std::string& inProgress();
const std::string& connected();
const std::string& inUse();
} // namespace LocalizedTexts

} // namespace velmora
