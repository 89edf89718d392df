/*
 * Gives particles their birth values, applies gravity and rebuilds the particles of a past
 * emission from its record. Live emission and replay share one routine for the random start values
 * and then draw a seed for each particle they keep, so the order of draws is part of the result.
 * Each step starts by adding gravity to the lasting velocity and clearing the per-step velocities.
 * Gravity has to be in the state before that step runs.
 */
#include "Runtime/Particles/InitialModule.h"

#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>

namespace
{
struct StartValues
{
    ColorRGBA32 color;
    float size, lifetime, rotation;
};

StartValues DrawStartValues(const InitialModule& module, Rand& random, float tn)
{
    // One word serves all four values, so they are correlated: with minimum and maximum curves, a
    // draw near the top gives a long life together with a large size. Drawing again per value
    // would shift the rest of the sequence.
    const uint32_t word = random.Get();
    const float r = RandomWordToFloat(word);
    StartValues values;
    values.color = module.startColor.Evaluate(tn, RandomColorByte(word));
    values.size = module.startSize.Evaluate(tn, r);
    values.lifetime = module.startLifetime.Evaluate(tn, r);
    values.rotation = module.startRotation.Evaluate(tn, r);
    return values;
}
}

void InitialModule::Start(const ParticleSystemReadOnlyState& ro, const ParticleSystemState&,
    ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex, float t)
{
    const float tn = t / ro.lengthInSec;
    const Vector3f origin = emissionMatrix.GetPosition();
    const Vector3f direction = emissionMatrix.MultiplyVector3(Vector3f(0, 0, 1));
    const size_t count = particles.GetParticleCount();
    // The caller has already raised the particle count; slots below fromIndex are older particles
    // and stay untouched.
    for (size_t i = fromIndex; i < count; ++i)
    {
        const StartValues v = DrawStartValues(*this, random, tn);
        particles.color[i] = v.color;
        particles.position[i] = origin;
        // Only the emission direction is stored here; startSpeed is not read.
        particles.velocity[i] = direction;
        particles.animatedVelocity[i] = Vector3f(0, 0, 0);
        // Both start equal, so the particle's age begins at zero; a negative draw becomes a
        // lifetime of 0.
        particles.lifetime[i] = particles.startLifetime[i] = std::max(v.lifetime, 0.0f);
        particles.size[i] = std::max(v.size, 0.0f);
        particles.rotation[i] = v.rotation;
        if (particles.usesRotationalSpeed)
            particles.rotationalSpeed[i] = 0.0f;
        particles.randomSeed[i] = random.Get();
        if (particles.usesAxisOfRotation)
            particles.axisOfRotation[i] = Vector3f(0, 0, 1);
        for (int k = 0; k < particles.numEmitAccumulators; ++k)
            particles.emitAccumulator[k][i] = 0.0f;
    }
}

Vector3f InitialModule::ComputeGravity(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state) const
{
    IPhysics* physics = GetIPhysics();
    if (physics == nullptr)
        return Vector3f(0, 0, 0);
    Vector3f g = physics->GetGravity() * gravityModifier;
    // Particles that move with the transform are simulated in its local space, so the world
    // gravity is turned into that space.
    if (ro.moveWithTransform)
        g = state.worldToLocal.MultiplyVector3(g);
    return g;
}

Vector3f InitialModule::GetGravity(const ParticleSystemReadOnlyState&, const ParticleSystemState& state) const
{
    return state.gravity;
}

void InitialModule::Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, size_t first, size_t end, float dt) const
{
    const Vector3f d = GetGravity(ro, state) * dt;
    // The test is on the squared length, so changes below 0.0001 are skipped: a gravity of 0.004
    // over 0.02 s gives 0.00008, squared 6.4e-9.
    if (SqrMagnitude(d) >= 1e-8f)
    {
        for (size_t i = first; i < end; ++i)
            particles.velocity[i] += d;
    }
    // Unlike velocity, these are built anew in each step. Anything that adds to them must run
    // after this, or its part is lost.
    for (size_t i = first; i < end; ++i)
        particles.animatedVelocity[i] = Vector3f(0, 0, 0);
    if (particles.usesRotationalSpeed)
    {
        for (size_t i = first; i < end; ++i)
            particles.rotationalSpeed[i] = 0.0f;
    }
}

void InitialModule::GenerateProcedural(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, const ParticleSystemEmitReplay& record)
{
    const float tn = record.t / ro.lengthInSec;
    const Matrix4x4f emission = ro.moveWithTransform ? Matrix4x4f().SetIdentity() : state.localToWorld;
    const Vector3f origin = emission.GetPosition();
    const Vector3f direction = emission.MultiplyVector3(Vector3f(0, 0, 1));
    for (uint32_t k = 0; k < record.particlesToEmit; ++k)
    {
        const StartValues v = DrawStartValues(*this, random, tn);
        // The first numContinuous particles are spread over time, the others share one moment.
        // With an offset of 0.5, a gap of 0.1, a lifetime of 1 and an aliveTime of 0.6, particle 2
        // is 0.25 older and has 0.15 left, while particle 4 would have -0.05 and is dropped.
        const float offset = k < record.numContinuous ? (float(k) + record.emissionOffset) * record.emissionGap : 0.0f;
        const float startLifetime = std::max(v.lifetime, 0.0f);
        const float remaining = startLifetime - record.aliveTime - offset;
        if (remaining < 0.0f)
            continue;
        const size_t i = particles.GetParticleCount();
        // The count grows first so that slot i exists when it is written. Dropped particles leave
        // no gap.
        particles.SetParticleCount(i + 1);
        particles.position[i] = origin;
        particles.velocity[i] = direction;
        particles.animatedVelocity[i] = Vector3f(0, 0, 0);
        particles.size[i] = std::max(v.size, 0.0f);
        particles.rotation[i] = v.rotation;
        if (particles.usesRotationalSpeed)
            particles.rotationalSpeed[i] = 0.0f;
        particles.color[i] = v.color;
        if (particles.usesAxisOfRotation)
            particles.axisOfRotation[i] = Vector3f(0, 0, 1);
        particles.lifetime[i] = remaining;
        particles.startLifetime[i] = startLifetime;
        particles.randomSeed[i] = random.Get();
        for (int a = 0; a < particles.numEmitAccumulators; ++a)
            particles.emitAccumulator[a][i] = 0.0f;
    }
}

void InitialModule::ResetSeed(const ParticleSystemReadOnlyState& ro)
{
    // Zero asks for an automatic seed; another value makes the start values repeat from run to
    // run.
    random.SetSeed(ro.randomSeed != 0 ? ro.randomSeed : NextAutomaticParticleSeed());
}

void InitialModule::CheckConsistency()
{
    // v == v fails only for NaN, which std::clamp and std::max would otherwise let through.
    auto finite = [](float v, float fallback) { return v == v ? v : fallback; };
    startLifetime.scalar = std::clamp(finite(startLifetime.scalar, 0.05f), 0.05f, 100000.0f);
    startSize.scalar = std::max(0.0f, finite(startSize.scalar, 0.0f));
    // Built after the scalars are corrected, because the polynomials have the scalar multiplied
    // in.
    startLifetime.isOptimized = startLifetime.BuildCurves();
    startSize.isOptimized = startSize.BuildCurves();
    if (maxNumParticles < 1)
        maxNumParticles = 0;
}

int InitialModule::GetMaxNumParticles() const
{
    // The upper limit is applied on reading, so a larger stored number is kept as it is.
    return std::clamp(maxNumParticles, 0, kParticleSystemParticleLimit);
}
