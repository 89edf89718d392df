// Merging meshes: several meshes, each placed by its own matrix, become one.
// Scripts bake instances into a mesh of theirs; static batching first merges
// the vertices of every batched mesh into a new mesh, then writes one
// submesh per batched submesh into it. Main thread only.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"

#include <string>
#include <vector>

class Mesh;

struct MeshCombineEntry
{
    MeshCombineEntry() { transform.SetIdentity(); }

    Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4x4f transform;
    // Scale (x, y) and offset (z, w) of the second texture coordinates.
    Vector4f lightmapTilingOffset{1.0f, 1.0f, 0.0f, 0.0f};
    // First vertex in the merged mesh, when the caller places vertices.
    int vertexOffset = 0;
};

// An entry takes part when it has a mesh with vertices and a submesh index
// inside that mesh.
bool IsCombinableEntry(const MeshCombineEntry& entry);

// The checked script form: refuses (with a log, nothing changed) a target
// or source that is not readable and a target among the sources; warns of
// and skips null meshes and bad submesh indices; then merges vertices and
// indices and refreshes the target's bounds.
void CombineMeshes(const std::vector<MeshCombineEntry>& entries, Mesh& target, bool mergeSubMeshes, bool useMatrices);

// Clears the target and fills its vertices, skin and name from the entries.
void CombineMeshVertices(const std::vector<MeshCombineEntry>& entries, const std::string& name, Mesh& target,
    bool useMatrices);

// Rebuilds the target's submeshes: one holding every entry's triangles, or
// one per entry. With useVertexOffsets each entry's triangles start at its
// own vertexOffset, else where the earlier entries' vertices end.
void CombineMeshIndices(const std::vector<MeshCombineEntry>& entries, Mesh& target, bool mergeSubMeshes,
    bool useVertexOffsets);
