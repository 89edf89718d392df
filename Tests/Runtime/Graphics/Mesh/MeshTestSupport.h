// Meshes made in code for the mesh tests, and a fixture with the object
// registry and the mesh class registered, capturing logged errors.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Mesh/Mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// SetUp calls this by name before CallRegisterClassCallbacks, so the fixture records the few
// classes a mesh test needs instead of a whole program's worth.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_NamedObject();

// One list serves every source file that includes this header, since a static inside an inline
// function exists once per program. The log callback captures nothing, so it reaches the list
// through this function.
inline std::vector<std::string>& MeshErrors()
{
    static std::vector<std::string> errors;
    return errors;
}

class MeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list outlives a test, so errors left by the previous one are dropped here.
        MeshErrors().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_Mesh();
        CallRegisterClassCallbacks();
        CallInitializeClassCallbacks();
        SetLogCallback(
            [](const char* message, const char*, int type) {
                if (type == kLogTypeError)
                    MeshErrors().push_back(message);
            },
            true);
    }
    void TearDown() override
    {
        // Unhooked first, so errors logged during the teardown are not collected.
        SetLogCallback(nullptr, false);
        // Meshes go while the class callbacks and the registry are still up, and the lock is taken
        // afresh for each.
        for (Mesh* mesh : made)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(mesh);
        }
        // Undoes SetUp in reverse order: classes, events, registry.
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    Mesh* NewMesh()
    {
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        // TearDown destroys what is listed here, so tests never delete a mesh themselves.
        made.push_back(mesh);
        return mesh;
    }

    // Positions only, with the given triangles in submesh 0.
    Mesh* NewMesh(const std::vector<Vector3f>& positions, const std::vector<uint16_t>& triangles)
    {
        Mesh* mesh = NewMesh();
        mesh->ResizeVertices(uint32_t(positions.size()), 1u << kShaderChannelVertex);
        StrideIterator it = mesh->GetVertexData().GetChannelBegin(kShaderChannelVertex);
        // Steps by the channel's stride, not by sizeof(Vector3f), so it holds for interleaved
        // layouts too.
        for (size_t i = 0; i < positions.size(); ++i)
            std::memcpy(it.pointer + i * size_t(it.stride), &positions[i], sizeof(Vector3f));
        std::vector<uint8_t>& buffer = mesh->GetIndexBufferMutable();
        // Two bytes an index: the 6 indices of a quad take 12 bytes.
        buffer.resize(triangles.size() * 2);
        std::memcpy(buffer.data(), triangles.data(), buffer.size());
        SubMesh& sub = mesh->GetSubMeshes()[0];
        sub.indexCount = uint32_t(triangles.size());
        // Must follow the index copy and indexCount, because the range is worked out from the
        // indices in use.
        mesh->RecalculateSubMeshVertexRange(0);
        mesh->RecalculateBounds();
        return mesh;
    }

    std::vector<Mesh*> made;
};
