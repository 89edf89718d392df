// The modules whose behaviour the shape, force,
// wind and speed-limit passes bring: each is stored in its place
// of the system's form with its "enabled" flag, and until its pass exists a
// system treats it as switched off.
#pragma once

#include "Runtime/Particles/ParticleSystemModule.h"

#define NUVRA_PENDING_PARTICLE_MODULE(Name)                                         \
    class Name : public ParticleSystemModule                                        \
    {                                                                               \
    public:                                                                         \
        Name() : ParticleSystemModule(false) {}                                     \
        template<class TransferFunction>                                            \
        void Transfer(TransferFunction& transfer) { TransferEnabled(transfer); }    \
        bool IsActive() const { return false; }                                     \
        static const char* GetTypeString() { return #Name; }                        \
    };

NUVRA_PENDING_PARTICLE_MODULE(ShapeModule)
NUVRA_PENDING_PARTICLE_MODULE(ForceModule)
NUVRA_PENDING_PARTICLE_MODULE(ExternalForcesModule)
NUVRA_PENDING_PARTICLE_MODULE(ClampVelocityModule)

#undef NUVRA_PENDING_PARTICLE_MODULE
