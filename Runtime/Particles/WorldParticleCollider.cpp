/*
 * Collides legacy particles with the physics world after they have moved, working in world space
 * and writing results back in the emitter's space. Update tests the step just taken, reflects the
 * velocity, then optionally runs script messages before it charges energy and decides on removal.
 * Since those scripts can destroy either component or change the array, everything read after them
 * is looked up again.
 */
#include "Runtime/Particles/WorldParticleCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(WorldParticleCollider, nullptr, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(WorldParticleCollider)

void WorldParticleCollider::Reset()
{
    Super::Reset();
    m_BounceFactor = 0.5f;
    m_CollisionEnergyLoss = 0.0f;
    m_CollidesWith.m_Bits = ~0u;
    m_SendCollisionMessage = false;
    m_MinKillVelocity = 0.0f;
}

bool WorldParticleCollider::Update(
    ParticleEmitter& emitter, ParticleArrayLegacy& particles, ParticleEmitterInfo& info, float deltaTime)
{
    IRaycast* raycast = GetIRaycast();
    // Without a ray service or GameObject nothing collides; true still tells the caller that both
    // components live.
    if (raycast == nullptr || GetGameObjectPtr() == nullptr)
        return true;
    const int emitterID = emitter.GetInstanceID();
    const int selfID = GetInstanceID();
    const float minKill2 = m_MinKillVelocity * m_MinKillVelocity;
    Matrix4x4f toWorld;
    toWorld.SetIdentity();
    Matrix4x4f toLocal;
    toLocal.SetIdentity();
    if (!info.useWorldSpace)
    {
        if (Transform* transform = GetGameObject().QueryComponent<Transform>())
        {
            // The matrix carries no scale, so speeds and particle sizes mean the same in both
            // spaces.
            toWorld = transform->GetLocalToWorldMatrixNoScale();
            InvertMatrix4x4Affine(toWorld, toLocal);
        }
    }
    for (size_t i = 0; i < particles.size();)
    {
        Particle& p = particles[i];
        const Vector3f position = toWorld.MultiplyPoint3(p.position);
        const Vector3f velocity = toWorld.MultiplyVector3(p.velocity);
        const Vector3f d = velocity * deltaTime;
        const float length = Magnitude(d);
        // The negated test also skips a NaN length, and it keeps the division below away from
        // zero.
        if (!(length >= 0.00001f))
        {
            ++i;
            continue;
        }
        Ray ray;
        // The particle is already at the end of its step, so the ray starts one step back and
        // reaches half a size past the present position.
        ray.origin = position - d;
        ray.direction = d / length;
        RaycastServiceHit hit;
        hit.point = Vector3f(0, 0, 0);
        hit.normal = Vector3f(0, 0, 0);
        hit.colliderInstanceID = 0;
        hit.bodyInstanceID = 0;
        if (!raycast->Raycast(ray, length + p.size * 0.5f, int(m_CollidesWith.m_Bits), hit))
        {
            ++i;
            continue;
        }
        const Vector3f& n = hit.normal;
        // Mirror about the normal, then damp: velocity (3, -4, 0) on normal (0, 1, 0) with factor
        // 0.5 becomes (1.5, 2, 0).
        const Vector3f bounced = (velocity - n * (2.0f * Dot(velocity, n))) * m_BounceFactor;
        p.velocity = toLocal.MultiplyVector3(bounced);
        // 0.51 rather than half the size leaves a small gap between particle and surface.
        p.position = toLocal.MultiplyPoint3(hit.point + n * (p.size * 0.51f));
        if (m_SendCollisionMessage)
        {
            Component* collider = dynamic_cast<Component*>(InstanceIDToObjectThreadSafe(hit.colliderInstanceID));
            GameObject* other = collider != nullptr ? collider->GetGameObjectPtr() : nullptr;
            if (other != nullptr)
            {
                // The ID is taken before the first message, because afterwards the collider
                // pointer may only be compared, not followed, until the lookup confirms it.
                const int otherID = collider->GetInstanceID();
                MessageData toSelf;
                toSelf.SetObject(other, ClassID::GameObject);
                SendMessageAny(kOnParticleCollision, toSelf);
                if (InstanceIDToObjectLocked(emitterID) != &emitter || InstanceIDToObjectLocked(selfID) != this)
                    return false;
                if (InstanceIDToObjectLocked(otherID) == collider)
                {
                    MessageData toOther;
                    toOther.SetObject(GetGameObjectPtr(), ClassID::GameObject);
                    collider->SendMessageAny(kOnParticleCollision, toOther);
                }
            }
            // A script told of the hit may have destroyed either component
            // or changed the particles.
            if (InstanceIDToObjectLocked(emitterID) != &emitter || InstanceIDToObjectLocked(selfID) != this)
                return false;
            if (i >= particles.size())
                break;
        }
        // Fetched anew by index, as a script may have moved the array's storage and left p
        // dangling.
        Particle& q = particles[i];
        q.energy -= m_CollisionEnergyLoss;
        // The speed test uses the damped world velocity; with a kill velocity of 0 it removes no
        // particle.
        if (!(q.energy > 0.0f) || SqrMagnitude(bounced) < minKill2)
        {
            // The last particle fills the gap and i stays, so the moved one is tested next;
            // particle order is not kept.
            q = particles.back();
            particles.pop_back();
            continue;
        }
        info.Grow(q.position);
        ++i;
    }
    return true;
}
