// Simple meshes built through the mesh's own editing operations: a unit
// quad facing -z and a unit cube centred on the origin, each face with its
// own four vertices (flat normals) and uvs from (0, 0) to (1, 1); a sphere of
// radius 0.5 and an icosphere (the icosahedron split once) of radius 1 with
// smooth normals; an icosahedron of radius 1 and a pyramid (apex at the
// origin, base at z = 1 over [-1, 1] x [-1, 1]) with flat normals; the round
// ones take their coordinates by longitude and latitude.
#pragma once

#include <string>

class Mesh;

// Replaces the mesh's contents with the named primitive ("quad", "cube",
// "sphere", "capsule" and "cylinder" (radius 0.5, 2 high, around y), "plane"
// (10 x 10 in xz, facing up), "icosahedron", "icosphere", "pyramid"); false
// for another name.
bool BuildPrimitiveMesh(Mesh& mesh, const std::string& name);
