// The collision shapes a mesh keeps, over a physics module that records what
// it is asked: each shape made once on demand, both freed with the mesh,
// marked stale when positions or triangles change (not colours), and cooked
// on the loading thread for the usage flags, then made from the streams when
// the load finishes on the main thread.
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"

#include "Runtime/Core/Scripting/ModuleInterfaces.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MeshCollisionCacheTestsDetail
{
const std::vector<Vector3f> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
const std::vector<uint16_t> kSquareTriangles = {0, 1, 2, 0, 2, 3};

// Hands out numbered handles and logs every call.
class RecordingPhysics : public IPhysics
{
public:
    void* CreateNxMeshFromMesh(Object&, int kind, int, int) override { return Make("shape", kind); }
    void* CookMeshToNewStream(Object&, int kind) override { return Make("stream", kind); }
    void* CreateNxMeshFromStream(int kind, void* stream) override
    {
        log.push_back("from " + Name(stream));
        return Make("shape", kind);
    }
    void DeleteStream(void* stream) override { log.push_back("delete " + Name(stream)); }
    void ReleaseNxTriangleMesh(void* shape) override { log.push_back("release triangle " + Name(shape)); }
    void ReleaseNxConvexMesh(void* shape) override { log.push_back("release convex " + Name(shape)); }

    std::string Name(void* handle) const { return names[reinterpret_cast<uintptr_t>(handle) - 1]; }
    std::vector<std::string> log;

private:
    void* Make(const char* what, int kind)
    {
        names.push_back(std::string(what) + (kind == 0 ? " triangle" : " convex"));
        log.push_back("make " + names.back());
        return reinterpret_cast<void*>(uintptr_t(names.size()));
    }
    std::vector<std::string> names;
};

class MeshCollisionCacheTest : public MeshTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MeshTest::SetUp());
        SetIPhysics(&physics);
    }
    void TearDown() override
    {
        MeshTest::TearDown();
        SetIPhysics(nullptr);
    }
    void Destroy(Mesh* mesh)
    {
        made.erase(std::find(made.begin(), made.end(), mesh));
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(mesh);
    }
    RecordingPhysics physics;
};
}
using MeshCollisionCacheTestsDetail::MeshCollisionCacheTest;

TEST_F(MeshCollisionCacheTest, ShapesAreMadeOnceAndFreedWithTheMesh)
{
    Mesh* mesh = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    void* triangle = mesh->GetCollisionTriangleMesh();
    EXPECT_EQ(mesh->GetCollisionTriangleMesh(), triangle);
    mesh->GetCollisionConvexMesh();
    EXPECT_EQ(physics.log, (std::vector<std::string>{"make shape triangle", "make shape convex"}));
    physics.log.clear();
    Destroy(mesh);
    EXPECT_EQ(physics.log, (std::vector<std::string>{"release triangle shape triangle", "release convex shape convex"}));

    // A mesh without shapes frees nothing.
    Mesh* bare = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    physics.log.clear();
    Destroy(bare);
    EXPECT_TRUE(physics.log.empty());
}

TEST_F(MeshCollisionCacheTest, GeometryChangesMakeTheShapesStale)
{
    Mesh* mesh = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    mesh->SetVertices(MeshCollisionCacheTestsDetail::kSquare.data(), uint32_t(MeshCollisionCacheTestsDetail::kSquare.size()));
    EXPECT_FALSE(mesh->GetCollisionCache().stale) << "nothing to be stale yet";
    mesh->GetCollisionTriangleMesh();
    const std::vector<uint32_t> colors(MeshCollisionCacheTestsDetail::kSquare.size(), 0xff00ff00u);
    mesh->SetColors32(colors.data(), uint32_t(colors.size()));
    EXPECT_FALSE(mesh->GetCollisionCache().stale);
    mesh->SetVertices(MeshCollisionCacheTestsDetail::kSquare.data(), uint32_t(MeshCollisionCacheTestsDetail::kSquare.size()));
    EXPECT_TRUE(mesh->GetCollisionCache().stale);

    Mesh* other = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    other->GetCollisionConvexMesh();
    const int32_t triangles[] = {0, 2, 1};
    other->SetIndices(triangles, 3, 0, kPrimitiveTriangles, 0);
    EXPECT_TRUE(other->GetCollisionCache().stale);
}

// The loading thread cooks the streams the flags ask for; the main thread's
// finish makes the shapes from them and deletes the streams, so the getter
// makes nothing more.
TEST_F(MeshCollisionCacheTest, AMeshLoadedWithItsFlagsHasItsShapesReadyAfterLoad)
{
    Mesh* mesh = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    mesh->SetMeshUsageFlags(4);
    mesh->AwakeFromLoadThreaded();
    mesh->AwakeFromLoad(kAwakeLoadedThreaded);
    EXPECT_EQ(physics.log, (std::vector<std::string>{"make stream triangle", "from stream triangle",
                               "make shape triangle", "delete stream triangle"}));
    EXPECT_EQ(physics.Name(mesh->GetCollisionCache().triangle), "shape triangle");
    EXPECT_EQ(mesh->GetCollisionCache().convex, nullptr);
    EXPECT_FALSE(mesh->GetCollisionCache().stale);
    physics.log.clear();
    EXPECT_EQ(physics.Name(mesh->GetCollisionTriangleMesh()), "shape triangle");
    EXPECT_TRUE(physics.log.empty());

    Mesh* both = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    both->SetMeshUsageFlags(6);
    both->AwakeFromLoadThreaded();
    both->AwakeFromLoad(kAwakeLoadedThreaded);
    EXPECT_EQ(physics.Name(both->GetCollisionCache().convex), "shape convex");

    // Without the physics module a load cooks nothing and fails nothing.
    SetIPhysics(nullptr);
    Mesh* plain = NewMesh(MeshCollisionCacheTestsDetail::kSquare, MeshCollisionCacheTestsDetail::kSquareTriangles);
    plain->SetMeshUsageFlags(6);
    plain->AwakeFromLoadThreaded();
    plain->AwakeFromLoad(kAwakeLoadedThreaded);
    EXPECT_EQ(plain->GetCollisionTriangleMesh(), nullptr);
    SetIPhysics(&physics);
}
