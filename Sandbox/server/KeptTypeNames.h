#pragma once

#include <string_view>

namespace sandbox {

/// The name that a state declares, for the C++ type name under which a store of the first layout kept it: the name
/// its type's typeid demangled to in the builds of that layout. Empty when no state of this server was kept so.
std::string_view keptNameOfType(std::string_view typeName);

} // namespace sandbox
