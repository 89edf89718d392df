/*
 * Evaluates three age curves per particle and adds the result to its animated velocity, step by
 * step or in closed form. Update and UpdateProcedural build their random triple from the same seed
 * and constant, so a particle draws the same three numbers on either path and in every step.
 * GetTransformationMatrix tells both whether a value must change space before it is added.
 * CalculateProceduralBounds turns the curves' integrated ranges into a box in local space.
 */
#include "Runtime/Particles/VelocityModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>

bool GetTransformationMatrix(Matrix4x4f& out, bool simulationInWorld, bool moduleInWorld, const Matrix4x4f& localToWorld)
{
    // Same space on both sides: the false result lets callers skip the multiplication.
    if (simulationInWorld == moduleInWorld)
    {
        out.SetIdentity();
        return false;
    }
    // A localToWorld that cannot be inverted, such as one with a zero scale, leaves identity in
    // out while the result is still true.
    if (simulationInWorld)
        out = localToWorld;
    else if (!InvertMatrix4x4Full(localToWorld, out))
        out.SetIdentity();
    return true;
}

void VelocityModule::Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, size_t from, size_t to) const
{
    Matrix4x4f matrix;
    const bool convert = GetTransformationMatrix(matrix, !ro.moveWithTransform, inWorldSpace, state.localToWorld);
    for (size_t i = from; i < to; ++i)
    {
        float r[3];
        RandomUnitTriple(particles.randomSeed[i] + kRandomConstant, r);
        const float a = particles.GetNormalizedAge(i);
        Vector3f v(x.Evaluate(a, r[0]), y.Evaluate(a, r[1]), z.Evaluate(a, r[2]));
        if (convert)
            v = matrix.MultiplyVector3(v);
        particles.animatedVelocity[i] += v;
    }
}

void VelocityModule::UpdateProcedural(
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
        Vector3f v(x.Evaluate(a, r[0]), y.Evaluate(a, r[1]), z.Evaluate(a, r[2]));
        Vector3f integral(x.EvaluateIntegrated(a, r[0]), y.EvaluateIntegrated(a, r[1]), z.EvaluateIntegrated(a, r[2]));
        if (convert)
        {
            v = matrix.MultiplyVector3(v);
            integral = matrix.MultiplyVector3(integral);
        }
        // The integral runs over normalised age, so the lifetime scales it to a distance: a
        // constant 2 at age 0.5 integrates to 1, and a lifetime of 4 gives 4 units, which is 2
        // seconds at speed 2.
        particles.position[i] += integral * particles.startLifetime[i];
        particles.animatedVelocity[i] += v;
    }
}

void VelocityModule::CalculateProceduralBounds(Vector3f& min, Vector3f& max, const Matrix4x4f& matrix, float time) const
{
    const std::pair<float, float> rx = x.FindMinMaxIntegrated();
    const std::pair<float, float> ry = y.FindMinMaxIntegrated();
    const std::pair<float, float> rz = z.FindMinMaxIntegrated();
    min = Vector3f(rx.first, ry.first, rz.first) * time;
    max = Vector3f(rx.second, ry.second, rz.second) * time;
    if (!inWorldSpace)
        return;
    Matrix4x4f inverse;
    if (!InvertMatrix4x4Full(matrix, inverse))
        inverse.SetIdentity();
    // Displacements have no origin, so the translation must go before MultiplyPoint3 turns the
    // centre.
    inverse.SetPosition(Vector3f(0, 0, 0));
    const Vector3f center = (min + max) * 0.5f;
    const Vector3f extent = (max - min) * 0.5f;
    Vector3f newExtent;
    for (int row = 0; row < 3; ++row)
    {
        // Absolute entries give the axis-aligned box around the turned one: a quarter turn about Z
        // makes extents (1, 2, 3) into (2, 1, 3).
        newExtent[row] = std::fabs(inverse.Get(row, 0)) * extent.x + std::fabs(inverse.Get(row, 1)) * extent.y +
            std::fabs(inverse.Get(row, 2)) * extent.z;
    }
    const Vector3f newCenter = inverse.MultiplyPoint3(center);
    min = newCenter - newExtent;
    max = newCenter + newExtent;
}
