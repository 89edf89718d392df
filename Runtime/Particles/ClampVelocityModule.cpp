/*
 * Damps particle velocities that exceed a limit read from curves over the particle's age. The
 * limit applies to the total of stored and animated velocity, either to its length or to each axis
 * in the module's space, and the animated part is then subtracted again, because only the stored
 * velocity is written back.
 */
#include "Runtime/Particles/ClampVelocityModule.h"

#include "Runtime/Particles/ParticleRandom.h"

#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/VelocityModule.h"

#include <algorithm>
#include <cmath>

namespace ClampVelocityModuleDetail
{
float LimitedValue(float value, float limit, float dampen)
{
    const float size = std::fabs(value);
    if (!(size > limit))
        return value;
    const float limited = size * (1.0f - dampen) + limit * dampen;
    return value < 0.0f ? -limited : limited;
}
}
using namespace ClampVelocityModuleDetail;

void ClampVelocityModule::Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, size_t first, size_t end) const
{
    Matrix4x4f toModule, toSimulation;
    bool convert = false;
    if (separateAxis)
    {
        convert = GetTransformationMatrix(toSimulation, !ro.moveWithTransform, inWorldSpace, state.localToWorld);
        if (convert && !InvertMatrix4x4Full(toSimulation, toModule))
            toModule.SetIdentity();
    }
    for (size_t i = first; i < end; ++i)
    {
        const Vector3f total = particles.velocity[i] + particles.animatedVelocity[i];
        const float a = particles.GetNormalizedAge(i);
        float r[3];
        RandomUnitTriple(particles.randomSeed[i] + kRandomConstant, r);
        if (!separateAxis)
        {
            const float limit = magnitude.Evaluate(a, r[0]);
            const float speed = Magnitude(total);
            const float limited = speed > limit ? speed * (1.0f - dampen) + limit * dampen : speed;
            // Below this speed the direction is taken as zero, which avoids a division by zero for
            // a particle at rest.
            const Vector3f u = speed > 1e-5f ? total / speed : Vector3f(0, 0, 0);
            particles.velocity[i] = u * limited - particles.animatedVelocity[i];
            continue;
        }
        Vector3f t = convert ? toModule.MultiplyVector3(total) : total;
        t.x = LimitedValue(t.x, x.Evaluate(a, r[0]), dampen);
        t.y = LimitedValue(t.y, y.Evaluate(a, r[1]), dampen);
        t.z = LimitedValue(t.z, z.Evaluate(a, r[2]), dampen);
        if (convert)
            t = toSimulation.MultiplyVector3(t);
        particles.velocity[i] = t - particles.animatedVelocity[i];
    }
}

void ClampVelocityModule::CheckConsistency()
{
    // A NaN fails the comparison and becomes 0, which switches the damping off.
    dampen = dampen >= 0.0f ? std::min(dampen, 1.0f) : 0.0f;
    for (MinMaxCurve* curve : {&x, &y, &z, &magnitude})
        curve->isOptimized = curve->BuildCurves();
}
