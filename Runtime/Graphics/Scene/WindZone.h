// A wind zone blows on trees and particles: along its forward direction
// everywhere (directional, mode 0) or outwards from its position within a
// radius (spherical, any other mode), with a main strength, turbulence and a
// pulse that varies over time and across space. Active, enabled zones sit in
// one global list; the wind at a receiver is the sum over them for its
// bounds. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Utility/IntrusiveList.h"

class WindZone : public Behaviour
{
    NUVRA_OBJECT_CLASS(WindZone, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum Mode
    {
        kDirectional = 0,
        kSpherical = 1,
    };

    WindZone(MemoryLabel label, ObjectCreationMode mode);
    ~WindZone() override;

    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // The wind vector (xyz) and turbulence (w) this zone gives a receiver
    // with the given bounds at time t.
    Vector4f ComputeWindForce(const AABB& bounds, float time) const;

    int GetMode() const { return m_Mode; }
    void SetMode(int mode) { m_Mode = mode; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float value) { m_Radius = value; }
    float GetWindMain() const { return m_WindMain; }
    void SetWindMain(float value) { m_WindMain = value; }
    float GetWindTurbulence() const { return m_WindTurbulence; }
    void SetWindTurbulence(float value) { m_WindTurbulence = value; }
    float GetWindPulseMagnitude() const { return m_WindPulseMagnitude; }
    void SetWindPulseMagnitude(float value) { m_WindPulseMagnitude = value; }
    float GetWindPulseFrequency() const { return m_WindPulseFrequency; }
    void SetWindPulseFrequency(float value) { m_WindPulseFrequency = value; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    int m_Mode = kDirectional;
    float m_Radius = 20.0f;
    float m_WindMain = 1.0f;
    float m_WindTurbulence = 1.0f;
    float m_WindPulseMagnitude = 0.5f;
    float m_WindPulseFrequency = 0.01f;
    IntrusiveListNode<WindZone> m_Node;
};

using WindZoneList = IntrusiveList<WindZone>;
// The active zones, in the order they became active.
WindZoneList& GetWindZoneList();

// The sum over every active zone for a receiver's bounds, at the time since
// the level was loaded; (0, 0, 0, 0) without zones.
Vector4f ComputeWindAt(const AABB& bounds);
Vector4f ComputeWindAt(const AABB& bounds, float time);

// The name terrain and tree code call the same sum by.
struct WindManager
{
    static Vector4f ComputeWindForce(const AABB& bounds) { return ComputeWindAt(bounds); }
};

template<class TransferFunction>
void WindZone::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Mode, "m_Mode");
    transfer.Transfer(m_Radius, "m_Radius");
    transfer.Transfer(m_WindMain, "m_WindMain");
    transfer.Transfer(m_WindTurbulence, "m_WindTurbulence");
    transfer.Transfer(m_WindPulseMagnitude, "m_WindPulseMagnitude");
    transfer.Transfer(m_WindPulseFrequency, "m_WindPulseFrequency");
}
