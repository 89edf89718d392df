/*
 * Steps legacy particles in place and keeps the emitter's bounds and largest size matched to them.
 * Update is the entry: it deals with an empty array first, then advances the autodestruct state,
 * and only then resets the bounds and runs Animate. Because the empty test precedes the step,
 * particles that die in one call can trigger destruction in the next call at the earliest. Random
 * pushes come from one generator shared by all animators, so the order of their updates affects
 * the result.
 */
#include "Runtime/Particles/ParticleAnimator.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ParticleAnimator, &ParticleAnimator::InitializeClass, nullptr, &ParticleAnimator::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ParticleAnimator)

namespace ParticleAnimatorDetail
{
constexpr uint32_t kAnimatorSeed = 2;
Rand g_AnimatorRandom(kAnimatorSeed);

// Two channels a step over the packed colours: a + floor(w (b - a) / 256)
// per byte.
uint8_t Blend(uint8_t a, uint8_t b, uint32_t w)
{
    const int delta = int(b) - int(a);
    // The floor also rounds falling channels down: 255 to 180 at w 128 gives -37.5, so -38 and a
    // result of 217.
    return uint8_t(int(a) + int(std::floor(float(int(w) * delta) / 256.0f)));
}
}
using namespace ParticleAnimatorDetail;

Rand& ParticleAnimator::GetRandom() { return g_AnimatorRandom; }
void ParticleAnimator::ReseedRandom() { g_AnimatorRandom.SetSeed(kAnimatorSeed); }

void ParticleAnimator::InitializeClass()
{
    ReseedRandom();
    // CleanupClass must pass the same slot and function to remove this.
    GetCallbackListTable().Register(0, &ParticleAnimator::ReseedRandom);
}

void ParticleAnimator::CleanupClass()
{
    GetCallbackListTable().Unregister(0, &ParticleAnimator::ReseedRandom);
}

ParticleAnimator::ParticleAnimator(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
{
    const uint8_t alphas[kColorKeys] = {10, 180, 255, 180, 10};
    for (int k = 0; k < kColorKeys; ++k)
        m_ColorAnimation[k] = ColorRGBA32(255, 255, 255, alphas[k]);
}

// Does not look at the particles, so ask only when the array is empty. Having seen particles is
// then enough; a merely armed animator also needs an emitter that has emitted and stopped.
bool ParticleAnimator::IsAutodestructDue(const ParticleEmitterInfo& info) const
{
    if (m_Autodestruct == kAutodestructOff || !IsInPlayMode())
        return false;
    if (m_Autodestruct == kAutodestructSeenParticles)
        return true;
    return info.hadEverEmitted && !info.isEmitting;
}

void ParticleAnimator::Update(ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime)
{
    if (particles.empty())
    {
        if (IsAutodestructDue(info) && GetGameObjectPtr() != nullptr)
            DestroyObjectDelayed(GetGameObjectPtr(), -100.0f);
        return;
    }
    // Precedes the stop test, so a halted animator still records that it saw particles.
    if (m_Autodestruct == kAutodestructArmed)
        m_Autodestruct = kAutodestructSeenParticles;
    if (m_StopSimulation)
        return;
    info.ResetBounds();
    Animate(particles, info, deltaTime);
    // Growth compounds over the longest life: size 1, grow 0.5 and energy 2 give 2.25. Shrinking
    // particles are largest at the start.
    info.maxParticleSize =
        m_SizeGrow >= 0.0f ? info.maxEmitterParticleSize * std::pow(1.0f + m_SizeGrow, info.maxEnergy) : info.maxEmitterParticleSize;
}

void ParticleAnimator::Animate(ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime)
{
    const Vector3f f = m_Force * deltaTime;
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().QueryComponent<Transform>() : nullptr;
    Vector3f axis;
    // Both axes are summed in the space the particles move in.
    if (info.useWorldSpace)
        axis = m_WorldRotationAxis + (transform != nullptr ? transform->TransformDirection(m_LocalRotationAxis) : m_LocalRotationAxis);
    else
        axis = m_LocalRotationAxis +
               (transform != nullptr ? transform->InverseTransformDirection(m_WorldRotationAxis) : m_WorldRotationAxis);
    const Vector3f a = axis * deltaTime;
    // The power makes damping follow elapsed time, not step count: 0.25 over half a second gives
    // 0.5, and two such steps give 0.25.
    const float damp = std::pow(m_Damping, deltaTime);
    const float grow = std::pow(1.0f + m_SizeGrow, deltaTime);
    const Vector3f r = m_RndForce * deltaTime;
    // Reversed because energy runs down: full energy must meet key 0.
    const ColorRGBA32 k[kColorKeys] = {
        m_ColorAnimation[4], m_ColorAnimation[3], m_ColorAnimation[2], m_ColorAnimation[1], m_ColorAnimation[0]};
    // Staying below 4 keeps j at 3 or less, so k[j + 1] exists.
    const float maxRatio = 4.0f - 0.00001f;
    Rand& rand = g_AnimatorRandom;

    for (size_t i = 0; i < particles.size();)
    {
        Particle& p = particles[i];
        p.energy -= deltaTime;
        if (!(p.energy > 0.0f))
        {
            // The last record fills the hole and is examined next.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        if (m_DoesAnimateColor)
        {
            float ratio = std::min(p.energy * 4.0f / p.startEnergy, maxRatio);
            // A start energy of 0 or below gives no ratio: the first key.
            if (!(ratio >= 0.0f))
                ratio = 0.0f;
            // Energy 1.25 of 2 gives ratio 2.5: j is 2 and w 128, halfway between keys 2 and 1.
            const uint32_t j = uint32_t(ratio);
            const uint32_t w = uint32_t((ratio - float(j)) * 255.0f + 0.5f);
            const ColorRGBA32& c0 = k[j];
            const ColorRGBA32& c1 = k[j + 1];
            p.color = ColorRGBA32(Blend(c0.r, c1.r, w), Blend(c0.g, c1.g, w), Blend(c0.b, c1.b, w), Blend(c0.a, c1.a, w));
        }
        // Separate statements fix the draw order, which function arguments would not.
        const float rx = rand.Range(-r.x, r.x);
        const float ry = rand.Range(-r.y, r.y);
        const float rz = rand.Range(-r.z, r.z);
        const Vector3f v1 = p.velocity * damp + f + Vector3f(rx, ry, rz);
        const Vector3f v2 = v1 + Cross(a, v1);
        p.velocity = v2;
        // Uses the new velocity, so this frame's forces already move the particle.
        p.position += v2 * deltaTime;
        p.size *= grow;
        info.Grow(p.position);
        p.rotation += p.angularVelocity * deltaTime;
        ++i;
    }
}
