// A Texture2D field of a data description that generates the texture's
// image instead of storing bytes:
//
//   object 4 Texture2D
//     m_Name = "Checker"
//     checker = {size = 8, cells = 4, colors = [240, 240, 240, 255, 200, 120, 40, 255]}
//
// makes an RGBA32 texture of size × size texels without mip maps, in cells
// × cells squares of the two colours (r, g, b, a bytes), the first at the
// lower left. The other stored fields (filter mode, wrap mode) follow.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <string>

class Texture2D;

bool IsTextureBuilderField(const DescriptionAssignment& field);
// False with a message when the field is malformed.
bool ApplyTextureBuilderField(Texture2D& texture, const DescriptionAssignment& field, std::string& error);
