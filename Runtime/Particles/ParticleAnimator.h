// The legacy particle animator: called by the emitter of its GameObject
// once a frame, it spends the particles' energy and removes the dead ones,
// runs their colour through five keys over their life, damps, pushes and
// turns their velocity, grows and spins them, recomputes the bounds, and can
// destroy its GameObject once the particles are gone.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Particles/ParticleEmitter.h"

#include <algorithm>
#include <cstring>

class ParticleAnimator : public Component
{
    NUVRA_OBJECT_CLASS(ParticleAnimator, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum { kColorKeys = 5 };
    enum Autodestruct { kAutodestructOff = 0, kAutodestructArmed = 1, kAutodestructSeenParticles = 2 };

    ParticleAnimator(MemoryLabel label, ObjectCreationMode mode);

    static void InitializeClass();
    static void CleanupClass();
    static Rand& GetRandom();
    static void ReseedRandom();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    void Update(ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime);
    bool IsAutodestructDue(const ParticleEmitterInfo& info) const;

    // The script's autodestruct: true arms (again), false switches off.
    bool GetAutodestruct() const { return m_Autodestruct != kAutodestructOff; }
    void SetAutodestruct(bool on) { m_Autodestruct = on ? kAutodestructArmed : kAutodestructOff; }
    int GetAutodestructState() const { return m_Autodestruct; }

    bool m_DoesAnimateColor = true;
    ColorRGBA32 m_ColorAnimation[kColorKeys];
    Vector3f m_WorldRotationAxis {0, 0, 0};
    Vector3f m_LocalRotationAxis {0, 0, 0};
    float m_SizeGrow = 0.0f;
    Vector3f m_RndForce {0, 0, 0};
    Vector3f m_Force {0, 0, 0};
    float m_Damping = 1.0f;
    bool m_StopSimulation = false;

private:
    void Animate(ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime);

    int m_Autodestruct = kAutodestructOff;
};

template<class TransferFunction>
void ParticleAnimator::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DoesAnimateColor, "Does Animate Color?");
    transfer.Align();
    static const char* const kKeyNames[kColorKeys] = {
        "colorAnimation[0]", "colorAnimation[1]", "colorAnimation[2]", "colorAnimation[3]", "colorAnimation[4]"};
    for (int k = 0; k < kColorKeys; ++k)
    {
        StoredColor32 stored;
        std::memcpy(&stored.rgba, &m_ColorAnimation[k], 4);
        transfer.Transfer(stored, kKeyNames[k], 0x800);
        std::memcpy(&m_ColorAnimation[k], &stored.rgba, 4);
    }
    transfer.Transfer(m_WorldRotationAxis, "worldRotationAxis");
    transfer.Transfer(m_LocalRotationAxis, "localRotationAxis");
    transfer.Transfer(m_SizeGrow, "sizeGrow", 0x800);
    transfer.Transfer(m_RndForce, "rndForce", 0x800);
    transfer.Transfer(m_Force, "force", 0x800);
    transfer.Transfer(m_Damping, "damping", 0x800);
    // Every pass leaves the damping within [0, 1]; NaN becomes 0.
    m_Damping = m_Damping > 0.0f ? std::min(m_Damping, 1.0f) : 0.0f;
    transfer.Transfer(m_StopSimulation, "stopSimulation", 1);
    bool autodestruct = m_Autodestruct != kAutodestructOff;
    transfer.Transfer(autodestruct, "autodestruct");
    if constexpr (TransferFunction::IsReading())
    {
        if (!autodestruct)
            m_Autodestruct = kAutodestructOff;
        else if (m_Autodestruct == kAutodestructOff)
            m_Autodestruct = kAutodestructArmed;
    }
}

void RecordClassCallbacks_ParticleAnimator();
