// A remote notification's payload as it arrives: JSON text whose top level is
// an object, turned into a dictionary value. JSON nulls are left out; whole
// numbers become integers, others reals. Nesting deeper than 32 levels, a
// payload over 4 KiB, bad JSON or a top level that is not an object is an
// error, and nothing is delivered.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <optional>
#include <string>

namespace plat
{
std::optional<Value> ParseRemotePayload(const std::string& json, std::string& error);
}
