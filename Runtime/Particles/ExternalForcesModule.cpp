/*
 * Wind reaches particles in two stages: BeginFrame copies each wind zone's placement and current
 * strength into the system's state, and Update reads just those records to change particle
 * velocities. BeginFrame must therefore come before Update, and once EndFrame has emptied the list
 * Update returns at once. Positions stay untouched here.
 */
#include "Runtime/Particles/ExternalForcesModule.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Scene/WindZone.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>
#include <cmath>

void ExternalForcesModule::BeginFrame(const ParticleSystemReadOnlyState&, ParticleSystemState& state) const
{
    state.windZones.clear();
    TimeManager* time = GetTimeManagerPtr();
    const float sinceLoad = time != nullptr ? static_cast<float>(time->GetTimeSinceLevelLoad()) : 0.0f;
    WindZoneList& list = GetWindZoneList();
    for (auto* node = list.First(); node != list.End(); node = node->Next())
    {
        const WindZone& zone = *node->GetOwner();
        GameObject* go = zone.GetGameObjectPtr();
        Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
        if (transform == nullptr)
            continue;
        const float phase = sinceLoad * 3.1415927f * zone.GetWindPulseFrequency();
        ParticleWindRecord record;
        record.position = transform->GetPosition();
        record.direction = transform->GetLocalToWorldMatrix().GetAxisZ();
        record.mode = zone.GetMode();
        record.radius = zone.GetRadius();
        // Three cosines of different periods make an uneven pulse around the main strength. At
        // phase 0 they sum to 3, so main 2 with magnitude 0.5 gives about 3; magnitude 0 leaves
        // the strength steady.
        record.strength = zone.GetWindMain() *
            (zone.GetWindPulseMagnitude() * ((std::cos(phase) + std::cos(0.375f * phase) + std::cos(0.05f * phase)) * 0.333f) + 1.0f);
        state.windZones.push_back(record);
    }
}

void ExternalForcesModule::EndFrame(ParticleSystemState& state)
{
    state.windZones.clear();
}

void ExternalForcesModule::Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
    ParticleSystemParticles& particles, size_t first, size_t end, float dt) const
{
    if (state.windZones.empty())
        return;
    Matrix4x4f m;
    m.SetIdentity();
    // Records are in world space, while particles that move with the transform are simulated in
    // its local space, so zones are brought over by the inverse. A matrix that cannot be inverted
    // falls back to identity.
    if (ro.moveWithTransform && !InvertMatrix4x4Full(state.localToWorld, m))
        m.SetIdentity();
    const Vector3f boxMin = state.minMaxAABBMin;
    const Vector3f boxMax = state.minMaxAABBMax;
    for (const ParticleWindRecord& zone : state.windZones)
    {
        const float s = zone.strength * multiplier;
        if (zone.mode == 0)
        {
            const Vector3f d = m.MultiplyVector3(zone.direction) * (s * dt);
            for (size_t i = first; i < end; ++i)
                particles.velocity[i] += d;
        }
        else if (zone.mode == 1)
        {
            const Vector3f c = m.MultiplyPoint3(zone.position);
            // Squared distance from the zone's centre to the particles' bounding box, zero when
            // inside. For a box from 0 to 1 on each axis and a centre at (3, 0.5, -1) it is 4 + 0
            // + 1 = 5: radius 2 skips the whole loop, radius 3 runs it.
            float distance2 = 0.0f;
            for (int k = 0; k < 3; ++k)
            {
                const float below = boxMin[k] - c[k];
                const float above = c[k] - boxMax[k];
                if (below > 0.0f)
                    distance2 += below * below;
                else if (above > 0.0f)
                    distance2 += above * above;
            }
            if (!(distance2 < zone.radius * zone.radius))
                continue;
            for (size_t i = first; i < end; ++i)
            {
                const Vector3f v = c - particles.position[i];
                const float dist = Magnitude(v);
                // A particle at the centre has no direction, so it gets no push instead of a
                // division by zero.
                const Vector3f u = dist > 1e-5f ? v / dist : Vector3f(0, 0, 0);
                const float q = zone.radius > 0.0f ? std::clamp(dist / zone.radius, 0.0f, 1.0f) : 1.0f;
                // Falls off with the square of distance: full near the centre, 0.75 at half the
                // radius, nothing from the radius outwards.
                particles.velocity[i] += u * (s * (1.0f - q * q) * dt);
            }
        }
    }
}
