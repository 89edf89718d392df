// Where a new particle is born and which way it starts: a random point of a
// sphere, hemisphere, cone, box or mesh, with the shape's direction there
// (the start speed is kept). Also the shape's share of a closed-form
// system's bounds.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Random.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>
#include <vector>

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

struct ShapeMeshVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
};

struct ShapeMeshTriangle
{
    float area;
    uint16_t indices[3];
};

class ShapeModule : public ParticleSystemModule
{
public:
    enum Type
    {
        kSphere = 0,
        kSphereShell = 1,
        kHemiSphere = 2,
        kHemiSphereShell = 3,
        kCone = 4,
        kBox = 5,
        kMesh = 6,
        kConeShell = 7,
        kConeVolume = 8,
        kConeVolumeShell = 9,
    };

    ShapeModule() : ParticleSystemModule(true) { m_MeshLink.owner = this; }
    ShapeModule(const ShapeModule&) = delete;
    ShapeModule& operator=(const ShapeModule&) = delete;

    void Start(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex);
    // Binds "m_Mesh" (main thread): leaves the old mesh's users, joins the
    // new one's, builds the caches and reseeds.
    void AwakeFromLoad(const ParticleSystemReadOnlyState& ro);
    // The caches of the bound mesh's first sub-mesh; nothing placed without.
    void BuildMeshCache();
    void DidDeleteMesh()
    {
        cachedMesh = nullptr;
        m_MeshLink.m_MeshUserNode.Unlink();
    }
    void ResetSeed(const ParticleSystemReadOnlyState& ro);
    // Overwrites min and max with the shape's reach.
    void CalculateProceduralBounds(Vector3f& min, Vector3f& max, const Vector3f& emitterScale, float minTravel,
        float maxTravel) const;
    void CheckConsistency();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(type, "type");
        transfer.Transfer(radius, "radius");
        transfer.Transfer(angle, "angle");
        transfer.Transfer(length, "length");
        transfer.Transfer(boxX, "boxX");
        transfer.Transfer(boxY, "boxY");
        transfer.Transfer(boxZ, "boxZ");
        transfer.Transfer(placementMode, "placementMode");
        transfer.Transfer(mesh, "m_Mesh");
        transfer.Transfer(randomDirection, "randomDirection");
        transfer.Align();
    }

    int type = kCone;
    float radius = 1.0f;
    float angle = 25.0f;
    float length = 5.0f;
    float boxX = 1.0f;
    float boxY = 1.0f;
    float boxZ = 1.0f;
    int placementMode = 0;
    PPtr<Mesh> mesh;
    bool randomDirection = false;
    Rand random {0};

    Mesh* cachedMesh = nullptr;
    std::vector<ShapeMeshVertex> vertexCache;
    std::vector<ShapeMeshTriangle> triangleCache;
    float totalArea = 0.0f;
    // The first sub-mesh's box, kept for the bounds that jobs compute.
    AABB meshBounds;

    static const char* GetTypeString() { return "ShapeModule"; }

private:
    // Hears the bound mesh's changes through the mesh's own user list.
    struct MeshLink : MeshUser
    {
        ShapeModule* owner = nullptr;
        void OnDidModifyMesh() override { owner->BuildMeshCache(); }
        void OnDidModifyMeshDelete() override { owner->DidDeleteMesh(); }
    };

    void SampleMeshSurface(bool edges, Vector3f& p, Vector3f& d, ColorRGBA32& color);

    void PlaceParticle(const ParticleSystemState& state, ParticleSystemParticles& particles,
        const Matrix4x4f& emissionMatrix, size_t i, Vector3f p, Vector3f d, bool randomize);

    MeshLink m_MeshLink;
};
