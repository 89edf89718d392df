// The check of a GUI skin's pictures in a description: every picture a
// GUISkin behaviour's styles show (any reference of its script fields) is a
// Texture2D of the same file whose PNG the art tool drew. A picture given
// as png = "<sheet>/<name>.png" is drawn when the art tool's manifest
// beside the description (<sheet>.sprites) lists <name>; any other form of
// picture is not from the art tool and is reported too.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <string>
#include <vector>

// Appends one "<file>:<line>: <what>" message a fault to faults; folder is
// where the description's relative paths start. Descriptions without a
// skin have nothing to check.
void LintSkinPictures(const DataDescription& description, const std::string& folder, std::vector<std::string>& faults);
