// Procedural-material fields of a data description that come from a
// package rather than being written out by hand:
//
//   object 33 ProceduralMaterial
//     packageInputs = {package "Quad.graph", "Quad"}
//         the inputs of graph "Quad": names, kit types, identifiers, indices,
//         defaults and ranges (clamped when the package gives one), each
//         altering every output of the graph
//   object 32 ProceduralTexture
//     packageOutput = {package "Quad.graph", "Quad", 0}
//         output 0 of graph "Quad": its UID (package and runtime halves) and
//         its usage as the output type
//
// Other fields are left for the stored form, applied after these.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <string>
#include <vector>

class Object;

// False with a message (and the field's line) when a field names no graph
// or output of its package.
bool ApplyProceduralBuilderFields(Object& object, const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine);
