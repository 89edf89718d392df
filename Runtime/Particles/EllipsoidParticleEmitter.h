// The legacy emitter that scatters new particles through an ellipsoid (or a
// shell of it) around the emitter, with speeds around and away from its
// centre.
#pragma once

#include "Runtime/Particles/ParticleEmitter.h"

class EllipsoidParticleEmitter : public ParticleEmitter
{
    NUVRA_OBJECT_CLASS(EllipsoidParticleEmitter, ParticleEmitter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    EllipsoidParticleEmitter(MemoryLabel label, ObjectCreationMode mode) : ParticleEmitter(label, mode) {}

    static void InitializeClass();
    static void CleanupClass();
    static Rand& GetRandom();
    static void ReseedRandom();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Align();
        transfer.Transfer(m_Ellipsoid, "m_Ellipsoid", 0x800);
        transfer.Transfer(m_MinEmitterRange, "m_MinEmitterRange");
    }

    Vector3f m_Ellipsoid {1, 1, 1};
    float m_MinEmitterRange = 0.0f;

protected:
    void SetupParticles(ParticleArrayLegacy& particles, const Vector3f& velocity, const Matrix3x3f& rotation,
        size_t firstIndex) override;

private:
    void InitParticle(Particle& p, const Vector3f& velocity, const Matrix3x3f& rotation, float deltaTime);
};

void RecordClassCallbacks_EllipsoidParticleEmitter();
