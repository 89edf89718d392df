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

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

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

    ShapeModule() : ParticleSystemModule(true) {}

    void Start(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex);
    void AwakeFromLoad(const ParticleSystemReadOnlyState& ro) { ResetSeed(ro); }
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

    static const char* GetTypeString() { return "ShapeModule"; }

private:
    void PlaceParticle(const ParticleSystemState& state, ParticleSystemParticles& particles,
        const Matrix4x4f& emissionMatrix, size_t i, Vector3f p, Vector3f d, bool randomize);
};
