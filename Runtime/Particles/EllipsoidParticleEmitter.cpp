/*
 * Places each new particle at a random point of an ellipsoid, turns that point by the emitter's
 * rotation and derives extra velocity from the same point. All emitters of this class draw from
 * one generator with a fixed seed, so the order of draws shapes every later particle until a
 * reseed restarts the sequence.
 */
#include "Runtime/Particles/EllipsoidParticleEmitter.h"

#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(EllipsoidParticleEmitter, &EllipsoidParticleEmitter::InitializeClass, nullptr,
    &EllipsoidParticleEmitter::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(EllipsoidParticleEmitter)

namespace EllipsoidParticleEmitterDetail
{
constexpr uint32_t kEllipsoidSeed = 3;
Rand g_EllipsoidRandom(kEllipsoidSeed);

// v / |v|, or zero for a vector no longer than 1e-5.
Vector3f UnitOrZero(const Vector3f& v, float length)
{
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}
}
using namespace EllipsoidParticleEmitterDetail;

Rand& EllipsoidParticleEmitter::GetRandom() { return g_EllipsoidRandom; }
void EllipsoidParticleEmitter::ReseedRandom() { g_EllipsoidRandom.SetSeed(kEllipsoidSeed); }

void EllipsoidParticleEmitter::InitializeClass()
{
    ReseedRandom();
    // CleanupClass must unregister with this same slot and function.
    GetCallbackListTable().Register(0, &EllipsoidParticleEmitter::ReseedRandom);
}

void EllipsoidParticleEmitter::CleanupClass()
{
    GetCallbackListTable().Unregister(0, &EllipsoidParticleEmitter::ReseedRandom);
}

void EllipsoidParticleEmitter::SetupParticles(
    ParticleArrayLegacy& particles, const Vector3f& velocity, const Matrix3x3f& rotation, size_t firstIndex)
{
    const float dt = GetFrameDeltaTime();
    for (size_t i = firstIndex; i < particles.size(); ++i)
    {
        InitParticle(particles[i], velocity, rotation, dt);
        // Has to follow InitParticle, which sets the position the bounds grow by.
        GetInfo().Grow(particles[i].position);
    }
}

void EllipsoidParticleEmitter::InitParticle(Particle& p, const Vector3f& velocity, const Matrix3x3f& M, float dt)
{
    Rand& rand = g_EllipsoidRandom;
    InitParticleEnergy(rand, p, dt);
    p.position = DrawStartPosition(rand, velocity, dt);
    // A uniform height z with a uniform angle spreads directions evenly over the unit sphere, with
    // no crowding at the poles.
    const float z = 1.0f - 2.0f * rand.GetFloat();
    const float theta = rand.Range(0.0f, 6.2831855f);
    const float t = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // The cube root evens out density by volume. The minimum applies before the root: 0.125 leaves
    // a hollow core of half the radius.
    const float radius = std::pow(rand.Range(m_MinEmitterRange, 1.0f), 0.33333334f);
    const Vector3f local = Vector3f(t * std::cos(theta) * m_Ellipsoid.x, t * std::sin(theta) * m_Ellipsoid.y,
                               z * m_Ellipsoid.z) * radius;
    p.position += M.MultiplyVector3(local);
    // Assigns, so it must stay ahead of the additions below.
    p.velocity = velocity;
    FinishParticle(rand, p, M);
    const float x = local.x, y = local.y, w = local.z;
    // Perpendicular to local and level in the emitter's space; a particle on the y axis gets zero.
    const Vector3f t1 = UnitOrZero(Vector3f(w, 0.0f, -x), std::sqrt(x * x + w * w));
    const Vector3f t2 = UnitOrZero(Vector3f(x, 0.0f, -y), std::sqrt(x * x + y * y));
    const Vector3f t3 = UnitOrZero(local, std::sqrt(x * x + y * y + w * w));
    p.velocity += M.MultiplyVector3(t1 * tangentVelocity.x);
    p.velocity += M.MultiplyVector3(t2 * tangentVelocity.y);
    p.velocity += M.MultiplyVector3(t3 * tangentVelocity.z);
}
