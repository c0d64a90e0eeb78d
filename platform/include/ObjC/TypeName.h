#pragma once

#include <string>
#include <typeinfo>

/// The unqualified name of a C++ type as the runtime prints class names: namespaces, enclosing
/// classes and template arguments are dropped ("velmora::demo::PosterCell" gives "PosterCell").
/// Worked out once per type; the text lives for the process. Any thread.
const std::string& unqualifiedTypeName(const std::type_info& type);
