// The collision settings of a particle system: planes given by up to six
// transforms or the physics world, how particles bounce, lose energy and
// die, the layers they hit, the quality that decides how many world casts
// an update may spend, and whether collisions are told to scripts.
//
// After each simulation step the module finds, for every live particle, the
// plane it crossed or touches: one of the planes, or a surface of the
// physics world found by one batch of segment casts. Medium and low quality
// cast only the update's budgeted run of particles, with fixed probes
// against static colliders, and serve the others from a cache of surfaces
// keyed by cell and direction. The update runs in the system's job and
// touches only its own system and this module's cache.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Utility/CollisionCellCache.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>
#include <memory>

class ParticleSystem;
class ParticleSystemParticles;
class Transform;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

class CollisionModule : public ParticleSystemModule
{
public:
    enum { kMaxPlanes = 6 };
    enum Quality { kQualityHigh = 0, kQualityMedium = 1, kQualityLow = 2 };

    CollisionModule();
    ~CollisionModule();

    void CheckConsistency();
    // Main thread, once a frame before the update: the planes' equations in
    // simulation space. FreePlanes ends the frame.
    void CachePlanes(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state) const;
    static void FreePlanes(ParticleSystemState& state);
    // The particles [fromIndex, count) after a step of dt.
    void Update(ParticleSystem& system, ParticleSystemParticles& particles, size_t fromIndex, float dt);
    // The surface cache, or null when this quality or cell size keeps none.
    const CollisionCellCache* GetCache() const { return UsesCache() ? m_Cache.get() : nullptr; }

    // World collisions ("type" other than 0).
    bool IsWorldType() const { return type != 0; }
    int GetQuality() const { return quality; }
    bool SendsCollisionMessages() const { return collisionMessages; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(type, "type");
        transfer.Transfer(planes[0], "plane0");
        transfer.Transfer(planes[1], "plane1");
        transfer.Transfer(planes[2], "plane2");
        transfer.Transfer(planes[3], "plane3");
        transfer.Transfer(planes[4], "plane4");
        transfer.Transfer(planes[5], "plane5");
        transfer.Transfer(dampen, "dampen");
        transfer.Transfer(bounce, "bounce");
        transfer.Transfer(energyLossOnCollision, "energyLossOnCollision");
        transfer.Transfer(minKillSpeed, "minKillSpeed");
        transfer.Transfer(particleRadius, "particleRadius");
        transfer.Align();
        transfer.Transfer(collidesWith, "collidesWith");
        transfer.Transfer(quality, "quality");
        transfer.Align();
        transfer.Transfer(voxelSize, "voxelSize");
        transfer.Transfer(collisionMessages, "collisionMessages");
    }

    int type = 0;
    PPtr<Transform> planes[kMaxPlanes];
    float dampen = 0.0f;
    float bounce = 1.0f;
    float energyLossOnCollision = 0.0f;
    float minKillSpeed = 0.0f;
    float particleRadius = 0.01f;
    StoredBitField collidesWith;
    int quality = kQualityHigh;
    float voxelSize = 0.5f;
    bool collisionMessages = false;

    static const char* GetTypeString() { return "CollisionModule"; }

private:
    struct Result;
    // A cache only for medium or low quality with a usable cell size.
    bool UsesCache() const;
    void QueryPlanes(const ParticleSystemState& state, const ParticleSystemParticles& particles, size_t from,
        Result* results) const;
    int QueryWorld(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
        const ParticleSystemParticles& particles, size_t from, size_t batchStart, float dt, Result* results);
    void QueryCache(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
        const ParticleSystemParticles& particles, size_t begin, size_t end, size_t from, float dt,
        Result* results) const;
    void ApplyCollisions(ParticleSystem& system, ParticleSystemParticles& particles, size_t from, float dt,
        Result* results) const;

    std::unique_ptr<CollisionCellCache> m_Cache;
};
