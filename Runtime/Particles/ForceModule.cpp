/*
 * Adds the force curves to the particles, either one time step at a time or in one jump from birth
 * to the present age. Both ways take three blend factors, one per axis, evaluate the curves at the
 * normalised age and turn the result into the space the particles are simulated in. The bounds
 * method estimates the range of offsets that the jump can add.
 */
#include "Runtime/Particles/ForceModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/VelocityModule.h"

#include <algorithm>
#include <cmath>

void ForceModule::Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, size_t first, size_t end, float dt)
{
    Matrix4x4f matrix;
    const bool convert = GetTransformationMatrix(matrix, !ro.moveWithTransform, inWorldSpace, state.localToWorld);
    for (size_t i = first; i < end; ++i)
    {
        float r[3];
        // These factors come from the module's own generator, so they change at each step and
        // depend on the order in which particles are visited.
        if (randomizePerFrame)
        {
            for (float& value : r)
                value = RandomWordToFloat(random.Get());
        }
        else
        {
            // The seed stays with the particle, so each step gives it the same three factors and
            // it follows one fixed blend of the curves.
            RandomUnitTriple(particles.randomSeed[i] + kRandomConstant, r);
        }
        const float a = particles.GetNormalizedAge(i);
        Vector3f f(x.Evaluate(a, r[0]), y.Evaluate(a, r[1]), z.Evaluate(a, r[2]));
        if (convert)
            f = matrix.MultiplyVector3(f);
        particles.velocity[i] += f * dt;
    }
}

void ForceModule::UpdateProcedural(
    const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state, ParticleSystemParticles& particles) const
{
    Matrix4x4f matrix;
    const bool convert = GetTransformationMatrix(matrix, !ro.moveWithTransform, inWorldSpace, state.localToWorld);
    const size_t count = particles.GetParticleCount();
    for (size_t i = 0; i < count; ++i)
    {
        float r[3];
        RandomUnitTriple(particles.randomSeed[i] + kRandomConstant, r);
        const float a = particles.GetNormalizedAge(i);
        const float L = particles.startLifetime[i];
        Vector3f v(x.EvaluateIntegrated(a, r[0]), y.EvaluateIntegrated(a, r[1]), z.EvaluateIntegrated(a, r[2]));
        Vector3f p(x.EvaluateDoubleIntegrated(a, r[0]), y.EvaluateDoubleIntegrated(a, r[1]),
            z.EvaluateDoubleIntegrated(a, r[2]));
        if (convert)
        {
            v = matrix.MultiplyVector3(v);
            p = matrix.MultiplyVector3(p);
        }
        // The integrals run over normalised age, so each integration brings in one factor of the
        // lifetime L. A constant force of 2 with L = 4 at age 0.5 gives v = 1 and p = 0.25, hence
        // a velocity of 4 and an offset of 4, as 2 seconds of that force should.
        particles.velocity[i] += v * L;
        particles.position[i] += p * (L * L);
    }
}

void ForceModule::CalculateProceduralBounds(Vector3f& min, Vector3f& max, const Matrix4x4f& matrix, float t) const
{
    const std::pair<float, float> rx = x.FindMinMaxDoubleIntegrated();
    const std::pair<float, float> ry = y.FindMinMaxDoubleIntegrated();
    const std::pair<float, float> rz = z.FindMinMaxDoubleIntegrated();
    // Here t stands where UpdateProcedural has the lifetime L, squared for the same reason.
    min = Vector3f(rx.first, ry.first, rz.first) * (t * t);
    max = Vector3f(rx.second, ry.second, rz.second) * (t * t);
    if (!inWorldSpace)
        return;
    Matrix4x4f inverse;
    if (!InvertMatrix4x4Full(matrix, inverse))
        inverse.SetIdentity();
    const Vector3f center = (min + max) * 0.5f;
    const Vector3f extent = (max - min) * 0.5f;
    Vector3f newExtent;
    // Absolute values keep the turned box around all its corners; signed terms could cancel and
    // shrink it.
    for (int row = 0; row < 3; ++row)
    {
        newExtent[row] = std::fabs(inverse.Get(row, 0)) * extent.x + std::fabs(inverse.Get(row, 1)) * extent.y +
            std::fabs(inverse.Get(row, 2)) * extent.z;
    }
    const Vector3f newCenter = inverse.MultiplyPoint3(center);
    min = newCenter - newExtent;
    max = newCenter + newExtent;
}
