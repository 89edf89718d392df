// Shader property names from scripts: the rendering API's internal calls take
// a managed string and address the property by its interned ID.
#pragma once

#include <mono/metadata/object.h>

// The property ID of the text; -1 for a null reference. Short ASCII names
// (up to 255 code units, all below 128) are converted without allocating.
int ScriptingStringToPropertyName(MonoString* text);
