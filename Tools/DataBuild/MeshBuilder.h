// Mesh fields of a data description that lie outside the mesh's stored form
// and are built through the mesh's own editing operations:
//
//   object 3 Mesh
//     m_Name = "Ground"
//     vertices = [0, 0, 0,  1, 0, 0,  1, 0, 1]     x, y, z per vertex
//     normals = [...]  uv = [...]  uv2 = [...]     3, 2, 2 numbers per vertex
//     tangents = [...]                             4 per vertex
//     colors32 = [255, 255, 255, 255, ...]         r, g, b, a bytes
//     "submesh 0 triangles" = [0, 1, 2]            also quads, lines
//     primitive = "cube"                           or "quad"
//     boneWeights = [1, 0, 0, 0,  0, 0, 0, 0, ...] four weights, then four
//                                                  bone indices, per vertex
//     bindposes = [1, 0, 0, 0,  0, 1, 0, 0, ...]   16 per bone, row by row
//
// Bounds are recalculated afterwards; the stored fields named in the
// description are applied after these.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <string>
#include <vector>

class Object;

// Applies the builder fields to a freshly reset object and leaves the other
// fields in rest, in their order. False with a message (and the field's
// line) when a builder field is malformed or refused by the mesh.
bool ApplyBuilderFields(Object& object, const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine);
