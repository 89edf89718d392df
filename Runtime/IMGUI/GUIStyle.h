// The native side of a GUI style, owned by the scripting API's GUIStyle
// object. The GUI's drawing reads a style through it: so far its name, the
// rest of a style's settings join it as the GUI renderer comes to read them.
#pragma once

#include <string>

struct GUIStyle
{
    std::string name;
};
