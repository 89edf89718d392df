// The engine's built-in resources description (Bundle/nuvra default
// resources.txt), compiled into the data-build tool: the content build takes
// the built-in font's objects from it, so the font is described once.
#pragma once

const char* BuiltinResourcesDescriptionText();
