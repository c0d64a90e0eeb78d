#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The top-level dictionary of an XML property list file, as a JSON object: dict, array,
// string, integer, real, true and false are read; date and data values are left out with
// their keys. A missing, malformed or differently shaped file gives an empty object.
nlohmann::json readPropertyListDictionary(const std::string& path);
