// Simple meshes built through the mesh's own editing operations: a unit
// quad facing -z and a unit cube centred on the origin, each face with its
// own four vertices (flat normals) and uvs from (0, 0) to (1, 1).
#pragma once

#include <string>

class Mesh;

// Replaces the mesh's contents with the named primitive ("quad" or "cube");
// false for another name.
bool BuildPrimitiveMesh(Mesh& mesh, const std::string& name);
