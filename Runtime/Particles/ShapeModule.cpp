#include "Runtime/Particles/ShapeModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>
#include <cmath>

namespace ShapeModuleDetail
{
constexpr float kTwoPi = 6.2831855f;

float Draw(Rand& random)
{
    return RandomWordToFloat(random.Get());
}

float AngleFrom(float u)
{
    return kTwoPi * (1.0f - u);
}

Vector3f NormalizeOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}
}
using namespace ShapeModuleDetail;

void ShapeModule::ResetSeed(const ParticleSystemReadOnlyState& ro)
{
    random.SetSeed(ro.randomSeed != 0 ? ro.randomSeed : NextAutomaticParticleSeed());
}

void ShapeModule::CheckConsistency()
{
    type = std::clamp(type, 0, 9);
    radius = radius > 0.01f ? radius : 0.01f;
    angle = angle >= 0.0f ? std::min(angle, 90.0f) : 0.0f;
    length = length > 0.0f ? length : 0.0f;
    boxX = boxX > 0.0f ? boxX : 0.0f;
    boxY = boxY > 0.0f ? boxY : 0.0f;
    boxZ = boxZ > 0.0f ? boxZ : 0.0f;
    placementMode = std::clamp(placementMode, 0, 2);
}

void ShapeModule::PlaceParticle(const ParticleSystemState& state, ParticleSystemParticles& particles,
    const Matrix4x4f& emissionMatrix, size_t i, Vector3f p, Vector3f d, bool randomize)
{
    if (randomize)
    {
        const float u = Draw(random);
        const float z = (1.0f - u) - u;
        const float phi = AngleFrom(Draw(random));
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        d = Vector3f(s * std::cos(phi), s * std::sin(phi), z);
    }
    d = NormalizeOrZero(d);
    p = Vector3f(p.x * state.emitterScale.x, p.y * state.emitterScale.y, p.z * state.emitterScale.z);
    const Vector3f offset = emissionMatrix.MultiplyVector3(p);
    particles.position[i] += offset;
    const float speed = Magnitude(particles.velocity[i]);
    particles.velocity[i] = emissionMatrix.MultiplyVector3(d * speed);
    if (particles.usesAxisOfRotation)
    {
        Vector3f axis = Cross(Vector3f(0, 0, 1), d);
        if (SqrMagnitude(axis) <= 0.01f)
            axis = Cross(Vector3f(0, 0, 1), offset);
        if (SqrMagnitude(axis) <= 0.01f)
            axis = Vector3f(0, 1, 0);
        particles.axisOfRotation[i] = Normalize(axis);
    }
}

void ShapeModule::Start(const ParticleSystemReadOnlyState&, const ParticleSystemState& state,
    ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex)
{
    // Meshes are placed from their caches, which the mesh pass builds; until
    // then a mesh shape leaves the particles where the initial module put them.
    if (type == kMesh)
        return;
    const float a = (angle / 360.0f) * 2.0f * 3.1415927f;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    const float R = radius;
    const size_t count = particles.GetParticleCount();
    for (size_t i = fromIndex; i < count; ++i)
    {
        Vector3f p(0, 0, 0), d(0, 0, 1);
        bool randomize = randomDirection;
        switch (type)
        {
        case kSphere:
        case kSphereShell:
        case kHemiSphere:
        case kHemiSphereShell:
        {
            const float u1 = Draw(random);
            const float z = (1.0f - u1) - u1;
            const float phi = AngleFrom(Draw(random));
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            float k = 1.0f;
            if (type == kSphere || type == kHemiSphere)
                k = std::pow(Draw(random), 0.33333334f);
            p = Vector3f(s * std::cos(phi), s * std::sin(phi), z) * (R * k);
            if (type == kHemiSphere || type == kHemiSphereShell)
                p.z = std::fabs(p.z);
            d = p;
            break;
        }
        case kCone:
        {
            const float phi = AngleFrom(Draw(random));
            const float r = std::sqrt(1.0f - Draw(random));
            p = Vector3f(R * r * std::cos(phi), R * r * std::sin(phi), 0.0f);
            float phiD = phi, rD = r;
            if (randomDirection)
            {
                phiD = AngleFrom(Draw(random));
                rD = std::sqrt(1.0f - Draw(random));
            }
            d = Vector3f(sinA * rD * std::cos(phiD), sinA * rD * std::sin(phiD), cosA);
            randomize = false;
            break;
        }
        case kBox:
        {
            const float hx = boxX * 0.5f, hy = boxY * 0.5f, hz = boxZ * 0.5f;
            const float u1 = Draw(random), u2 = Draw(random), u3 = Draw(random);
            p = Vector3f(hx * (1.0f - u1) - hx * u1, hy * (1.0f - u2) - hy * u2, hz * (1.0f - u3) - hz * u3);
            d = Vector3f(0, 0, 1);
            break;
        }
        case kConeShell:
        case kConeVolumeShell:
        {
            const float phi = AngleFrom(Draw(random));
            Vector3f cs = NormalizeOrZero(Vector3f(std::cos(phi), std::sin(phi), 0.0f));
            p = Vector3f(R * cs.x, R * cs.y, 0.0f);
            if (type == kConeShell)
            {
                if (randomDirection)
                {
                    const float phiD = AngleFrom(Draw(random));
                    const float rD = std::sqrt(1.0f - Draw(random));
                    cs = Vector3f(rD * std::cos(phiD), rD * std::sin(phiD), 0.0f);
                }
                d = Vector3f(sinA * cs.x, sinA * cs.y, cosA);
                randomize = false;
            }
            else
            {
                d = Vector3f(sinA * cs.x, sinA * cs.y, cosA);
                const Vector3f n = NormalizeOrZero(d);
                p += n * (length * Draw(random));
            }
            break;
        }
        case kConeVolume:
        {
            const float phi = AngleFrom(Draw(random));
            const float r = std::sqrt(1.0f - Draw(random));
            d = Vector3f(sinA * r * std::cos(phi), sinA * r * std::sin(phi), cosA);
            const Vector3f n = NormalizeOrZero(d);
            p = Vector3f(R * r * std::cos(phi), R * r * std::sin(phi), 0.0f) + n * (length * Draw(random));
            break;
        }
        default:
            break;
        }
        PlaceParticle(state, particles, emissionMatrix, i, p, d, randomize);
    }
}

void ShapeModule::CalculateProceduralBounds(
    Vector3f& min, Vector3f& max, const Vector3f& emitterScale, float minTravel, float maxTravel) const
{
    const float a = (angle / 360.0f) * 2.0f * 3.1415927f;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    const float R = radius;
    Vector3f smin(0, 0, 0), smax(0, 0, 0);
    switch (type)
    {
    case kSphere:
    case kSphereShell:
        smin = Vector3f(-R, -R, -R);
        smax = Vector3f(R, R, R);
        break;
    case kHemiSphere:
    case kHemiSphereShell:
        smin = Vector3f(-R, -R, 0);
        smax = Vector3f(R, R, R);
        break;
    case kCone:
    case kConeShell:
        smin = Vector3f(-R, -R, -0.0f);
        smax = Vector3f(R, R, 0);
        break;
    case kBox:
        smin = Vector3f(-boxX, -boxY, -boxZ) * 0.5f;
        smax = Vector3f(boxX, boxY, boxZ) * 0.5f;
        break;
    case kConeVolume:
    case kConeVolumeShell:
        smin = Vector3f(-(R + length * sinA), -(R + length * sinA), -0.0f);
        // Inside the volume the directions are normalised from shorter
        // vectors, so a particle near the axis travels up to the whole
        // length along z; only the rim keeps to length cos A.
        smax = Vector3f(R + length * sinA, R + length * sinA, type == kConeVolume ? length : length * cosA);
        break;
    default:
        // A mesh's box comes with the mesh pass; none yet.
        break;
    }
    smin = Vector3f(smin.x * emitterScale.x, smin.y * emitterScale.y, smin.z * emitterScale.z);
    smax = Vector3f(smax.x * emitterScale.x, smax.y * emitterScale.y, smax.z * emitterScale.z);
    Vector3f dmin(-1, -1, -1), dmax(1, 1, 1);
    const bool cone = type == kCone || type == kConeShell || type == kConeVolume || type == kConeVolumeShell;
    if (!randomDirection || type == kCone || type == kConeShell)
    {
        if (type == kHemiSphere || type == kHemiSphereShell)
            dmin = Vector3f(-1, -1, 0);
        else if (cone)
        {
            dmin = Vector3f(-sinA, -sinA, 0);
            dmax = Vector3f(sinA, sinA, 1);
        }
        else if (type == kBox)
        {
            dmin = Vector3f(0, 0, 0);
            dmax = Vector3f(0, 0, 1);
        }
    }
    if (randomDirection && type != kCone && type != kConeShell)
    {
        minTravel = std::fabs(minTravel);
        maxTravel = std::fabs(maxTravel);
    }
    for (int k = 0; k < 3; ++k)
    {
        min[k] = std::min({minTravel * dmin[k], minTravel * dmax[k], smin[k] + maxTravel * dmin[k], smin[k]});
        max[k] = std::max({minTravel * dmin[k], minTravel * dmax[k], smax[k] + maxTravel * dmax[k], smax[k]});
    }
}
