/*
 * Keeps the list of active emitters and steps each one once a frame, taking its particles through
 * birth, animation, collision and a notice to the renderer. A step first copies the settings into
 * the info block that the chain reads. TimedEmit then works out how many particles are due, Emit
 * makes room for them, and a derived class fills the new records through SetupParticles. The
 * current and previous emitter positions are shared state: their difference sets both the spread
 * of start points and the velocity inherited from movement.
 */
#include "Runtime/Particles/ParticleEmitter.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/WorldParticleCollider.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ParticleEmitter, &ParticleEmitter::InitializeClass, nullptr, &ParticleEmitter::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ParticleEmitter)

namespace ParticleEmitterDetail
{
// The level-loaded list of the callback table.
constexpr int kLevelWasLoadedCallbacks = 0;
constexpr uint32_t kEmissionSeed = 5;
constexpr float kTwoPi = 6.2831855f;

Rand g_EmissionRandom(kEmissionSeed);
// Listed emitters in the order they (last) joined.
std::vector<ParticleEmitter*> g_Listed;
}
using namespace ParticleEmitterDetail;

void ParticleEmitterInfo::ResetBounds()
{
    const float inf = std::numeric_limits<float>::infinity();
    // An inside-out box: the first Grow replaces both ends, since any finite coordinate is below
    // +infinity and above -infinity.
    aabbMin = Vector3f(inf, inf, inf);
    aabbMax = Vector3f(-inf, -inf, -inf);
}

void ParticleEmitterInfo::Grow(const Vector3f& p)
{
    aabbMin = Vector3f(std::min(aabbMin.x, p.x), std::min(aabbMin.y, p.y), std::min(aabbMin.z, p.z));
    aabbMax = Vector3f(std::max(aabbMax.x, p.x), std::max(aabbMax.y, p.y), std::max(aabbMax.z, p.z));
}

Rand& ParticleEmitter::GetEmissionRandom() { return g_EmissionRandom; }
void ParticleEmitter::ReseedRandom() { g_EmissionRandom.SetSeed(kEmissionSeed); }

void ParticleEmitter::InitializeClass()
{
    ReseedRandom();
    GetCallbackListTable().Register(kLevelWasLoadedCallbacks, &ParticleEmitter::ReseedRandom);
}

void ParticleEmitter::CleanupClass()
{
    GetCallbackListTable().Unregister(kLevelWasLoadedCallbacks, &ParticleEmitter::ReseedRandom);
    for (ParticleEmitter* emitter : g_Listed)
        emitter->m_Listed = false;
    g_Listed.clear();
    g_Listed.shrink_to_fit();
}

const std::vector<ParticleEmitter*>& ParticleEmitter::GetListedEmitters() { return g_Listed; }

ParticleEmitter::ParticleEmitter(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
{
}

ParticleEmitter::~ParticleEmitter()
{
    UpdateManagerState(false);
}

bool ParticleEmitter::HasActiveGameObject() const
{
    GameObject* go = GetGameObjectPtr();
    return go != nullptr && go->IsActive();
}

void ParticleEmitter::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    const bool active = HasActiveGameObject();
    // The position is reset before the emitter joins the list, so the first step doesn't read the
    // jump to the loaded place as movement.
    if (active)
        ResetEmitterPos();
    // An empty array is what lets TimedEmit fire a one-shot burst, so waking up arms the burst
    // again.
    if (m_OneShot)
        ClearParticles();
    UpdateManagerState(active);
}

void ParticleEmitter::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    m_Info.hadEverEmitted = false;
    UpdateManagerState(false);
}

// Joins or leaves the list. m_Listed mirrors membership, and the early return keeps an emitter
// from being entered twice; one that leaves and rejoins goes to the end.
void ParticleEmitter::UpdateManagerState(bool active)
{
    if (active == m_Listed)
        return;
    if (active)
    {
        g_Listed.push_back(this);
    }
    else
    {
        // Order is kept: emitters are stepped in the order they joined.
        auto it = std::find(g_Listed.begin(), g_Listed.end(), this);
        if (it != g_Listed.end())
            g_Listed.erase(it);
    }
    m_Listed = active;
}

// Sets both positions to the same point, so earlier movement is forgotten. Local-space emitters
// sit at the origin, because their particles are stored relative to the transform.
void ParticleEmitter::ResetEmitterPos()
{
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().QueryComponent<Transform>() : nullptr;
    if (useWorldSpace && transform != nullptr)
        m_EmitterPos = transform->GetPosition();
    else
        m_EmitterPos = Vector3f(0, 0, 0);
    m_PreviousEmitterPos = m_EmitterPos;
}

void ParticleEmitter::SetEmit(bool emit)
{
    if (emit == m_Emit)
        return;
    m_Emit = emit;
    // Membership follows the GameObject and not m_Emit: a switched-off emitter stays listed so
    // that its living particles are still animated.
    UpdateManagerState(HasActiveGameObject());
    // TimedEmit doesn't track the position while emission is off, so without this the whole
    // distance moved meanwhile would count as one frame's movement.
    if (emit)
        ResetEmitterPos();
}

void ParticleEmitter::UpdateAll()
{
    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    // Written as a negated test so that NaN is turned away along with zero and tiny steps.
    if (!(dt >= 0.0001f))
        return;
    // A copy: an emitter may leave (or others join) during its own step,
    // and one that left is not stepped again this frame.
    const std::vector<ParticleEmitter*> walk = g_Listed;
    for (ParticleEmitter* emitter : walk)
    {
        // The pointer is compared before it is used: the destructor unlists an emitter, so one
        // destroyed earlier in the walk is skipped.
        if (std::find(g_Listed.begin(), g_Listed.end(), emitter) == g_Listed.end())
            continue;
        emitter->UpdateParticleSystem(dt);
    }
}

void ParticleEmitter::UpdateParticleSystem(float deltaTime)
{
    if (!HasActiveGameObject() || !m_Enabled)
        return;
    m_Info.maxEmitterParticleSize = maxSize;
    m_Info.maxParticleSize = maxSize;
    m_Info.maxEnergy = maxEnergy < 0.0f ? 0.0f : std::min(maxEnergy, 1e20f);
    m_Info.useWorldSpace = useWorldSpace;
    if (m_Emit)
        m_Info.hadEverEmitted = true;
    m_Info.isEmitting = m_Emit;

    GameObject& go = GetGameObject();
    ParticleAnimator* animator = go.QueryComponent<ParticleAnimator>();
    if (m_Emit)
    {
        // An empty one-shot emitter would burst again in TimedEmit. Once the animator reports that
        // autodestruction is due, that new burst is held back.
        const bool burstOver = animator != nullptr && m_OneShot && m_Particles.empty() && animator->IsAutodestructDue(m_Info);
        if (!burstOver)
            TimedEmit(deltaTime);
    }
    if (animator != nullptr)
        animator->Update(m_Particles, m_Info, deltaTime);
    if (WorldParticleCollider* collider = go.QueryComponent<WorldParticleCollider>())
    {
        if (!collider->Update(*this, m_Particles, m_Info, deltaTime))
            return;
    }
    if (ParticleRenderer* renderer = go.QueryComponent<ParticleRenderer>())
        renderer->NotifyParticlesChanged();
}

void ParticleEmitter::TimedEmit(float deltaTime)
{
    const float limit = float(kMaxLegacyParticleCount);
    // The most particles expected alive at once: a burst rounded to nearest, or rate times
    // lifetime rounded up by adding the largest float below 1. The defaults, 50 and 3, give 150,
    // and the sum rounds to 151 in float.
    const float wanted = m_OneShot ? std::min(limit, maxEmission) + 0.5f
                                   : std::min(limit, maxEmission * maxEnergy) + std::bit_cast<float>(0x3F7FFFFFu);
    // NaN or negative settings reserve nothing.
    const size_t reserve = wanted > 0.0f ? size_t(std::min(wanted, limit + 1.0f)) : 0;
    if (m_Particles.capacity() < reserve)
        m_Particles.reserve(reserve);

    float rate = g_EmissionRandom.Range(minEmission, maxEmission);
    if (float(reserve) < rate)
        rate = float(reserve);
    unsigned count = 0;
    if (m_OneShot)
    {
        // A burst comes only when the last one has died out completely. Adding 0.5 rounds to
        // nearest: a rate of 2.6 gives 3, and 0.4 gives none.
        if (m_Particles.empty() && rate + 0.5f >= 1.0f)
            count = unsigned(std::min(rate + 0.5f, limit));
    }
    else
    {
        // The leftover fraction is carried to the next step, so low rates still emit. At a rate of
        // 50 and a step of 1/60, t is 0.83 and nothing comes out; the next step has 1.67, emits
        // one and keeps 0.67.
        const float t = rate * deltaTime + m_EmissionFrac;
        const float whole = t >= 0.0f ? std::floor(std::min(t, limit)) : 0.0f;
        count = unsigned(whole);
        m_EmissionFrac = t >= 0.0f && t < limit ? t - whole : 0.0f;
    }
    // The vector's capacity is the population cap here, so this path never reallocates. Lowering
    // maxEmission or maxEnergy doesn't lower the cap, because the vector isn't shrunk.
    const size_t room = m_Particles.capacity() - m_Particles.size();
    count = unsigned(std::min<size_t>(count, room));

    Transform* transform = GetGameObject().QueryComponent<Transform>();
    // The positions move on even when the count is 0, so their difference spans one step and no
    // more.
    if (useWorldSpace && transform != nullptr)
    {
        m_PreviousEmitterPos = m_EmitterPos;
        m_EmitterPos = transform->GetPosition();
    }
    else
    {
        m_PreviousEmitterPos = m_EmitterPos = Vector3f(0, 0, 0);
    }
    if (count >= 1)
        Emit(count, deltaTime > 0.00001f ? 1.0f / deltaTime : 1.0f);
}

void ParticleEmitter::EmitFromScript(unsigned count)
{
    ResetEmitterPos();
    Emit(count, 0.0f);
}

void ParticleEmitter::Emit(unsigned count, float invDeltaTime)
{
    if (count == 0)
        return;
    if (m_FirstEmission)
    {
        ResetEmitterPos();
        m_FirstEmission = false;
    }
    const size_t old = m_Particles.size();
    const size_t grown = std::min<size_t>(old + count, size_t(kMaxLegacyParticleCount));
    if (grown == old)
        return;
    m_Particles.resize(grown, Particle{});
    Vector3f velocity;
    Matrix3x3f rotation;
    PrepareEmission(velocity, rotation, invDeltaTime);
    SetupParticles(m_Particles, velocity, rotation, old);
}

// Works out the velocity shared by the batch, in the space the particles live in. In world space
// the emitter's own speed is added: a move of 0.1 in a step of 0.02 is a speed of 5, of which the
// default scale of 0.05 passes on 0.25. In local space movement is left out, as the particles
// follow the transform anyway.
void ParticleEmitter::PrepareEmission(Vector3f& velocity, Matrix3x3f& rotation, float invDeltaTime)
{
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().QueryComponent<Transform>() : nullptr;
    rotation.SetIdentity();
    if (useWorldSpace)
    {
        if (transform != nullptr)
        {
            m_EmitterPos = transform->GetPosition();
            QuaternionToMatrix(transform->GetRotation(), rotation);
        }
        velocity = rotation.MultiplyVector3(localVelocity) + worldVelocity +
                   (m_EmitterPos - m_PreviousEmitterPos) * invDeltaTime * emitterVelocityScale;
    }
    else
    {
        velocity = localVelocity + (transform != nullptr ? transform->InverseTransformDirection(worldVelocity) : worldVelocity);
    }
}

void ParticleEmitter::InitParticleEnergy(Rand& rand, Particle& p, float deltaTime) const
{
    float e = rand.Range(minEnergy, maxEnergy);
    e = e < 0.0f ? 0.0f : std::min(e, 1e20f);
    p.startEnergy = e;
    // energy starts slightly above startEnergy, so code that divides the two has to clamp the
    // result at 1.
    p.energy = e + deltaTime + 0.001f;
}

void ParticleEmitter::EmitParticle(const Vector3f& position, const Vector3f& velocity, float size, float energy,
    const ColorRGBA32& color, float rotationDegrees, float angularVelocityDegrees)
{
    if (m_Particles.size() >= size_t(kMaxLegacyParticleCount))
        return;
    Particle p;
    p.position = position;
    p.velocity = velocity;
    p.size = size;
    p.rotation = rotationDegrees / 360.0f * kTwoPi;
    p.angularVelocity = angularVelocityDegrees / 360.0f * kTwoPi;
    p.energy = energy;
    p.startEnergy = energy;
    p.color = color;
    m_Particles.push_back(p);
    m_Info.Grow(position);
    UpdateManagerState(HasActiveGameObject());
}

void ParticleEmitter::ClearParticles()
{
    m_Particles.clear();
    UpdateManagerState(HasActiveGameObject());
}

bool ParticleEmitter::ReadParticles(ScriptLegacyParticle* out, int start, int count) const
{
    // In 64 bits: start + count never wraps.
    if (out == nullptr || start < 0 || count < 0 || int64_t(start) + int64_t(count) > int64_t(m_Particles.size()))
    {
        ErrorStringObject("Reading out of bounds particles", GetInstanceID());
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        const Particle& p = m_Particles[size_t(start + i)];
        ScriptLegacyParticle& s = out[i];
        s.position = p.position;
        s.velocity = p.velocity;
        s.size = p.size;
        s.rotation = p.rotation * 0.5f / 3.14159265f * 360.0f;
        s.angularVelocity = p.angularVelocity * 0.5f / 3.14159265f * 360.0f;
        s.energy = p.energy;
        s.startEnergy = p.startEnergy;
        s.color[0] = float(p.color.r) / 255.0f;
        s.color[1] = float(p.color.g) / 255.0f;
        s.color[2] = float(p.color.b) / 255.0f;
        s.color[3] = float(p.color.a) / 255.0f;
    }
    return true;
}

namespace
{
uint8_t ColorByte(float c)
{
    const float clamped = c > 0.0f ? std::min(c, 1.0f) : 0.0f; // NaN gives 0
    return uint8_t(clamped * 255.0f + 0.5f);
}
}

void ParticleEmitter::WriteParticles(const ScriptLegacyParticle* in, int count)
{
    if (count > kMaxLegacyParticleCount)
    {
        char text[96];
        std::snprintf(text, sizeof(text), "You are assigning more than %d particles", kMaxLegacyParticleCount);
        ErrorStringObject(text, GetInstanceID());
        count = kMaxLegacyParticleCount;
    }
    if (in == nullptr || count < 0)
        count = 0;
    m_Info.ResetBounds();
    m_Particles.resize(size_t(count));
    size_t kept = 0;
    for (int i = 0; i < count; ++i)
    {
        const ScriptLegacyParticle& s = in[i];
        // kept trails i, so a record without energy is overwritten by the next one. Energies 1, 0,
        // 2 go to slots 0, 1 and 1, and the final resize leaves two particles.
        Particle& p = m_Particles[kept];
        p.position = s.position;
        m_Info.Grow(s.position);
        p.velocity = s.velocity;
        p.size = s.size;
        p.rotation = s.rotation / 360.0f * kTwoPi;
        p.angularVelocity = s.angularVelocity / 360.0f * kTwoPi;
        p.energy = s.energy;
        p.startEnergy = std::max(s.startEnergy, s.energy);
        p.color = ColorRGBA32(ColorByte(s.color[0]), ColorByte(s.color[1]), ColorByte(s.color[2]), ColorByte(s.color[3]));
        if (s.energy > 0.0f)
            ++kept;
    }
    m_Particles.resize(kept);
}

float ParticleEmitter::GetFrameDeltaTime()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetDeltaTime() : 0.0f;
}

// Two independent draws keep a fast emitter from leaving one clump per frame: rt moves the
// particle along its velocity, f picks a point on the emitter's path. For a path from 0 to 2 and
// velocity 10, rt 0.05 and f 0.5 give 0 + 0.5 + 1 = 1.5.
Vector3f ParticleEmitter::DrawStartPosition(Rand& rand, const Vector3f& velocity, float deltaTime) const
{
    const float rt = rand.Range(0.0f, deltaTime);
    const float f = rand.GetFloat();
    return m_PreviousEmitterPos + velocity * rt + (m_EmitterPos - m_PreviousEmitterPos) * f;
}

// p.velocity must already hold the batch velocity, because the random part is added to it. The
// rotation draw is taken only with rndRotation, so that flag shifts the values drawn from rand
// afterwards.
void ParticleEmitter::FinishParticle(Rand& rand, Particle& p, const Matrix3x3f& rotation) const
{
    const float z = 1.0f - 2.0f * rand.GetFloat();
    const float theta = rand.Range(0.0f, kTwoPi);
    // The cube root spreads points evenly through the ball's volume; a plain radius draw would
    // crowd the centre. A draw of 0.5 gives about 0.79.
    const float radius = std::pow(rand.GetFloat(), 0.33333334f);
    const float t = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3f ball(t * std::cos(theta) * radius, t * std::sin(theta) * radius, z * radius);
    p.velocity += rotation.MultiplyVector3(Vector3f(ball.x * rndVelocity.x, ball.y * rndVelocity.y, ball.z * rndVelocity.z));
    p.rotation = rndRotation ? rand.Range(0.0f, kTwoPi) : 0.0f;
    p.angularVelocity = (angularVelocity + rand.Range(-rndAngularVelocity, rndAngularVelocity)) / 360.0f * 2.0f * 3.14159265f;
    p.color = ColorRGBA32(255, 255, 255, 255);
    p.size = rand.Range(minSize, maxSize);
}
