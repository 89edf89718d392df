// The reverse of the data build: prints a serialized file as a text
// description (see DataDescription.h) that builds the same file again.
// Objects are decoded by the type tree of their class as this engine
// registers it; an object of an unknown class, or whose bytes do not follow
// its class's stored form, is printed as a raw object with the reason in a
// comment rather than printed wrongly.
//
// Given the script classes, a script component whose script asset is in the
// same file is printed with its script's fields by name (for reading: the
// data build writes such fields from content, not from this form).
#pragma once

#include <string>

class ScriptClassCatalog;

// Opens path with the engine's reader and appends the description to out.
// False (with an error in the log) when the reader refuses the file.
bool PrintDataFile(const std::string& path, std::string& out, const ScriptClassCatalog* scripts = nullptr);
