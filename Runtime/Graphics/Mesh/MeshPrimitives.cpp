#include "Runtime/Graphics/Mesh/MeshPrimitives.h"

#include "Runtime/Graphics/Mesh/Mesh.h"

#include <vector>

bool BuildPrimitiveMesh(Mesh& mesh, const std::string& name)
{
    std::vector<Vector3f> positions;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> triangles;
    auto face = [&](Vector3f origin, Vector3f u, Vector3f v, Vector3f n) {
        const uint16_t base = uint16_t(positions.size());
        const Vector3f corners[4] = {origin,
            Vector3f(origin.x + u.x, origin.y + u.y, origin.z + u.z),
            Vector3f(origin.x + u.x + v.x, origin.y + u.y + v.y, origin.z + u.z + v.z),
            Vector3f(origin.x + v.x, origin.y + v.y, origin.z + v.z)};
        const Vector2f uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
        {
            positions.push_back(corners[k]);
            normals.push_back(n);
            uvs.push_back(uv[k]);
        }
        triangles.insert(triangles.end(), {base, uint16_t(base + 2), uint16_t(base + 1), base, uint16_t(base + 3),
                                              uint16_t(base + 2)});
    };
    if (name == "quad")
        face(Vector3f(-0.5f, -0.5f, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
    else if (name == "cube")
    {
        face(Vector3f(-0.5f, -0.5f, -0.5f), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
        face(Vector3f(0.5f, -0.5f, 0.5f), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1));
        face(Vector3f(-0.5f, -0.5f, 0.5f), Vector3f(0, 0, -1), Vector3f(0, 1, 0), Vector3f(-1, 0, 0));
        face(Vector3f(0.5f, -0.5f, -0.5f), Vector3f(0, 0, 1), Vector3f(0, 1, 0), Vector3f(1, 0, 0));
        face(Vector3f(-0.5f, 0.5f, -0.5f), Vector3f(1, 0, 0), Vector3f(0, 0, 1), Vector3f(0, 1, 0));
        face(Vector3f(-0.5f, -0.5f, 0.5f), Vector3f(1, 0, 0), Vector3f(0, 0, -1), Vector3f(0, -1, 0));
    }
    else
        return false;
    mesh.Clear(false);
    mesh.SetVertices(positions.data(), uint32_t(positions.size()));
    mesh.SetNormals(normals.data(), uint32_t(normals.size()));
    mesh.SetUV(0, uvs.data(), uint32_t(uvs.size()));
    mesh.SetIndices(triangles.data(), uint32_t(triangles.size()), 0, kMeshTopologyTriangles, 0x01);
    mesh.RecalculateBounds();
    return true;
}
