// The shape module, whose pass (emission from shapes and meshes) is still
// to come: it is stored in its place of the system's form with its
// "enabled" flag, and until its pass exists a system treats it as off.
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

#undef NUVRA_PENDING_PARTICLE_MODULE
