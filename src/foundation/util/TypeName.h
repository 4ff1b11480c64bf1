#pragma once

#include <string>
#include <typeinfo>

// The full, readable name of a type ("ns::Name"), for log lines.
std::string FullTypeName(const std::type_info& type);
