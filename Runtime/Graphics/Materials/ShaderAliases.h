// Old shader names and the names those shaders carry now, so that data
// naming a shader by its former name still finds it.
#pragma once

#include <string>

// The current name for an old one (exact, case-sensitive; several old names
// begin with a space), or null.
const char* GetShaderAlias(const std::string& name);
