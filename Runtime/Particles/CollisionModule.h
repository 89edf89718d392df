// The collision settings of a particle system: planes given by up to six
// transforms or the physics world, how particles bounce, lose energy and
// die, the layers they hit, the quality that decides how many world casts
// an update may spend, and whether collisions are told to scripts. The
// stored form is complete; the collision pass itself is not run yet.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class Transform;

class CollisionModule : public ParticleSystemModule
{
public:
    enum { kMaxPlanes = 6 };
    enum Quality { kQualityHigh = 0, kQualityMedium = 1, kQualityLow = 2 };

    CollisionModule() : ParticleSystemModule(false) {}

    void CheckConsistency();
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
};
