#include "Runtime/Physics/MeshCooking.h"

#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/MemoryStream.h"

#include <string>
#include <vector>

namespace MeshCooking
{
bool CookMeshToStream(Object& mesh, int kind, const Matrix4x4f& matrix, int flags, MemoryStream& stream)
{
    RenderingServices* rendering = GetRenderingServices();
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> triangles;
    if (rendering == nullptr || !rendering->ExtractCollisionMeshData(mesh, vertices, triangles))
        return false;
    if (flags != 0)
        for (Vector3f& v : vertices)
            v = matrix.MultiplyPoint3(v);
    if (triangles.size() == 3)
        triangles.insert(triangles.end(), {triangles[0], triangles[1], triangles[2]});
    std::vector<NxVec3> points;
    points.reserve(vertices.size());
    for (const Vector3f& v : vertices)
        points.push_back(NxVec3{v.x, v.y, v.z});
    NxCollisionMeshDesc desc;
    desc.points = points.data();
    desc.numVertices = uint32_t(points.size());
    desc.triangles = triangles.data();
    desc.numTriangles = uint32_t(triangles.size() / 3);
    desc.flipNormals = (flags & 0x4) != 0;
    std::string error;
    if (!NxCookCollisionMesh(kind == 1 ? NX_COLLISION_MESH_CONVEX : NX_COLLISION_MESH_TRIANGLES, desc, stream,
            &error))
    {
        ErrorStringObject(("Failed to cook the collision mesh: " + error).c_str(), mesh.GetInstanceID());
        return false;
    }
    return true;
}

MemoryStream* CookMeshToNewStream(Object& mesh, int kind)
{
    MemoryStream* stream = new MemoryStream(nullptr, 0);
    Matrix4x4f identity;
    identity.SetIdentity();
    CookMeshToStream(mesh, kind, identity, 0, *stream);
    return stream;
}

NxCollisionMesh* CreateMeshFromStream(int kind, const MemoryStream& stream)
{
    std::string error;
    NxCollisionMesh* mesh = NxCreateCollisionMesh(stream.GetData(), stream.GetWrittenSize(), &error);
    if (mesh != nullptr && mesh->isConvex() != (kind == 1))
    {
        mesh->release();
        mesh = nullptr;
        error = "the cooked mesh is of the other kind";
    }
    if (mesh == nullptr)
        ErrorString(("Failed to create the collision mesh: " + error).c_str());
    return mesh;
}

NxCollisionMesh* CreateMeshFromMesh(Object& mesh, int kind, const Matrix4x4f& matrix, int flags)
{
    MemoryStream stream(nullptr, 0);
    if (!CookMeshToStream(mesh, kind, matrix, flags, stream))
        return nullptr;
    return CreateMeshFromStream(kind, stream);
}

void ReleaseMesh(void* mesh)
{
    if (mesh != nullptr)
        static_cast<NxCollisionMesh*>(mesh)->release();
}
}
