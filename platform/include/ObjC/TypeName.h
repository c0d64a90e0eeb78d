#pragma once

#include <string>
#include <typeinfo>

/// The unqualified name of a C++ type as the runtime prints class names: namespaces, enclosing
/// classes and template arguments are dropped ("velmora::demo::PosterCell" gives "PosterCell").
std::string unqualifiedTypeName(const std::type_info& type);
