// Names the systems that emit at this system's particles: two while a
// particle lives (on birth), two when it collides, two when it dies. The
// references are resolved on every query; unresolved slots are skipped.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystem;
class ParticleSystemParticles;

class SubModule : public ParticleSystemModule
{
public:
    enum { kSlotsPerKind = 2 };

    SubModule() : ParticleSystemModule(false) {}

    int GetSubEmitterPtrs(ParticleSystem* out[6]) const;
    int GetSubEmitterPtrsBirth(ParticleSystem* out[2]) const { return GetKind(0, out); }
    int GetSubEmitterPtrsCollision(ParticleSystem* out[2]) const { return GetKind(1, out); }
    int GetSubEmitterPtrsVorrin(ParticleSystem* out[2]) const { return GetKind(2, out); }
    int GetSubEmittersCount(int kind) const;

    // The on-birth trigger for particles [from, to) after a step of dt.
    void Update(ParticleSystem& system, ParticleSystemParticles& particles, size_t from, size_t to, float dt) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(subEmitters[0][0], "subEmitterBirth");
        transfer.Transfer(subEmitters[0][1], "subEmitterBirth1");
        transfer.Transfer(subEmitters[1][0], "subEmitterCollision");
        transfer.Transfer(subEmitters[1][1], "subEmitterCollision1");
        transfer.Transfer(subEmitters[2][0], "subEmitterVorrin");
        transfer.Transfer(subEmitters[2][1], "subEmitterVorrin1");
    }

    PPtr<ParticleSystem> subEmitters[3][kSlotsPerKind];

    static const char* GetTypeString() { return "SubModule"; }

private:
    int GetKind(int kind, ParticleSystem* out[2]) const;
};
