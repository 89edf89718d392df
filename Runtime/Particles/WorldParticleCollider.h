// The legacy world particle collider: called by the emitter of its
// GameObject after the animator, it casts one ray per moving particle along
// the way it went this frame and bounces the particles that hit a collider
// of the physics world, takes energy from them, kills the slow or spent
// ones, and can tell both GameObjects by "OnParticleCollision".
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Particles/ParticleEmitter.h"

class WorldParticleCollider : public Component
{
    NUVRA_OBJECT_CLASS(WorldParticleCollider, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    WorldParticleCollider(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_BounceFactor, "m_BounceFactor");
        transfer.Transfer(m_CollisionEnergyLoss, "m_CollisionEnergyLoss");
        transfer.Transfer(m_CollidesWith, "m_CollidesWith");
        transfer.Transfer(m_SendCollisionMessage, "m_SendCollisionMessage");
        transfer.Align();
        transfer.Transfer(m_MinKillVelocity, "m_MinKillVelocity");
    }

    // False when a script told of a hit destroyed the emitter or this
    // collider: then neither may be touched again.
    bool Update(ParticleEmitter& emitter, ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime);

    float m_BounceFactor = 0.5f;
    float m_CollisionEnergyLoss = 0.0f;
    StoredBitField m_CollidesWith;
    bool m_SendCollisionMessage = false;
    float m_MinKillVelocity = 0.0f;
};

void RecordClassCallbacks_WorldParticleCollider();
