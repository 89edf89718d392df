// The reverse of the data build: prints a serialized file as a text
// description (see DataDescription.h) that builds the same file again.
// Objects are decoded by the type tree of their class as this engine
// registers it, so a file whose objects no longer match their classes'
// stored forms is reported rather than printed wrongly.
#pragma once

#include <string>

// Opens path with the engine's reader and appends the description to out.
// False (with an error in the log) when the file cannot be opened, or an
// object's class is unknown or its bytes do not follow the class's layout.
bool PrintDataFile(const std::string& path, std::string& out);
