/*
 * Computes the wind on a receiver's bounding box by adding up the zones linked in one global list.
 * Zones enter and leave that list through AddToManager and RemoveFromManager, and ComputeWindAt
 * walks it. Each zone scales its strength by a pulse made of three cosines, and a spherical zone
 * also by its distance.
 */
#include "Runtime/Graphics/Scene/WindZone.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(WindZone)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(WindZone)

WindZoneList& GetWindZoneList()
{
    static WindZoneList list;
    return list;
}

WindZone::WindZone(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode), m_Node(this) {}

WindZone::~WindZone()
{
    // The list node is a member of the zone, so it must leave the list before its memory goes.
    m_Node.Unlink();
}

void WindZone::Reset()
{
    Super::Reset();
    m_Mode = kDirectional;
    m_Radius = 20.0f;
    m_WindMain = 1.0f;
    m_WindTurbulence = 1.0f;
    m_WindPulseMagnitude = 0.5f;
    m_WindPulseFrequency = 0.01f;
}

void WindZone::AddToManager()
{
    // A repeated call keeps the zone's place and doesn't count its wind twice.
    if (!m_Node.IsLinked())
        GetWindZoneList().PushBack(m_Node);
}

void WindZone::RemoveFromManager()
{
    m_Node.Unlink();
}

Vector4f WindZone::ComputeWindForce(const AABB& bounds, float time) const
{
    const Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().GetTransformComponent() : nullptr;
    if (transform == nullptr)
        return Vector4f(0, 0, 0, 0);
    const Vector3f& c = bounds.center;
    // The position terms shift the pulse across space: receivers 10 units apart in x are 1 radian
    // apart. At a frequency of 0.01 the first cosine repeats every 200 time units.
    const float phase = time * 3.1415927f * m_WindPulseFrequency + 0.1f * c.x + 0.1f * c.z;
    // With a magnitude of 0.5 the pulse stays between about 0.5 and 1.5.
    const float pulse =
        1.0f + m_WindPulseMagnitude * 0.333f * (std::cos(phase) + std::cos(0.375f * phase) + std::cos(0.05f * phase));
    if (m_Mode == kDirectional)
    {
        const Vector3f d = Normalize(transform->TransformDirection(Vector3f(0, 0, 1)));
        const Vector3f wind = d * (m_WindMain * pulse);
        return Vector4f(wind.x, wind.y, wind.z, m_WindTurbulence * pulse);
    }
    const Vector3f position = transform->GetPosition();
    // Falls with the square of the distance to the box: at radius 20 and distance 10 it is 1 - 100
    // / 400 = 0.75.
    const float attenuation = 1.0f - SqrDistancePointAABB(position, bounds) / (m_Radius * m_Radius);
    // Written as a negation so that NaN also ends here, as from 0 / 0 when the radius is 0 and the
    // zone lies inside the box.
    if (!(attenuation > 0.0f))
        return Vector4f(0, 0, 0, 0);
    const Vector3f sample(c.x, c.y + 0.5f * bounds.extent.y, c.z);
    const Vector3f toSample = sample - position;
    const float length = Magnitude(toSample);
    // A receiver centred on the zone has no direction to be blown in.
    const Vector3f d = length > 0.0f ? toSample / length : Vector3f(0, 0, 0);
    const Vector3f wind = d * (m_WindMain * pulse * attenuation);
    return Vector4f(wind.x, wind.y, wind.z, m_WindTurbulence * pulse * attenuation);
}

Vector4f ComputeWindAt(const AABB& bounds, float time)
{
    Vector4f sum(0, 0, 0, 0);
    WindZoneList& list = GetWindZoneList();
    for (auto* node = list.First(); node != list.End(); node = node->Next())
    {
        const Vector4f wind = node->GetOwner()->ComputeWindForce(bounds, time);
        // Opposite winds cancel in xyz, while turbulence in w adds up regardless of direction.
        sum = Vector4f(sum.x + wind.x, sum.y + wind.y, sum.z + wind.z, sum.w + wind.w);
    }
    return sum;
}

Vector4f ComputeWindAt(const AABB& bounds)
{
    TimeManager* time = GetTimeManagerPtr();
    return ComputeWindAt(bounds, time != nullptr ? float(time->GetTimeSinceLevelLoad()) : 0.0f);
}
