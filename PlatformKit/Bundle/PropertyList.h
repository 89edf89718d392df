// Property-list files (XML or binary, through libplist) as Values.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <string>

namespace plat
{
// Parses a whole property list held in memory. Answers false, with a logged
// error naming `source`, when the bytes are not a property list or nest
// deeper than 64 levels.
bool ParsePropertyList(const std::string& bytes, const std::string& source, Value& out);

// Reads and parses a file of at most 64 MiB.
bool ReadPropertyListFile(const std::string& path, Value& out);

// Writes a value as an XML property list through a temporary file that is
// renamed over the target, so a reader never sees a half-written file.
bool WritePropertyListFile(const std::string& path, const Value& value);
} // namespace plat
