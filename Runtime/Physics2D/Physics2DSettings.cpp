/*
 * Keeps the 2D physics settings in range and carries them into the running simulation.
 * CheckConsistency and the setters clamp or refuse bad values, ApplySolverSettings writes the
 * tuning block to the Box2D adapter, and ApplyGravity hands gravity to the world. The iteration
 * counts, query flags and layer matrix are only stored here for others to read. Class set-up
 * creates the world and class clean-up destroys it.
 */
#include "Runtime/Physics2D/Physics2DSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/Physics2DManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Physics2DSettings, &Physics2DSettings::InitializeClass, nullptr,
    &Physics2DSettings::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Physics2DSettings)

namespace Physics2DSettingsDetail
{
    constexpr float kDegreesToRadians = 0.017453292f;
    constexpr int kLayerCount = 32;

    // Below the floor gives the floor, anything else at most the ceiling; a
    // value that is not a number takes the floor.
    float ClampTuning(float value, float ceiling = 1000000.0f)
    {
        return value >= 0.0001f ? std::min(value, ceiling) : 0.0001f;
    }

    // The layer methods test with this before they shift 1u by a layer, since a shift by a
    // negative count or by 32 or more is undefined.
    bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    void ReportLayers(const char* format)
    {
        char message[96];
        std::snprintf(message, sizeof(message), format, kLayerCount - 1);
        ErrorString(message);
    }
}

using namespace Physics2DSettingsDetail;

Physics2DSettings* GetPhysics2DSettingsPtr()
{
    return static_cast<Physics2DSettings*>(GetGameManagerPointerByIndex(kPhysics2DSettingsSlot));
}

Physics2DSettings& GetPhysics2DSettings() { return *GetPhysics2DSettingsPtr(); }

void Physics2DSettings::InitializeClass()
{
    // Transfer names the flag m_ChangeStopsCallbacks; the conversion lets data that calls it
    // m_DeleteStopsCallbacks still load. The test keeps a repeated class set-up from registering
    // the pair twice.
    if (!IsConvertedFieldName("Physics2DSettings", "m_ChangeStopsCallbacks", "m_DeleteStopsCallbacks"))
        RegisterFieldNameConversion("Physics2DSettings", "m_DeleteStopsCallbacks", "m_ChangeStopsCallbacks");
    CreatePhysics2DWorld();
}

void Physics2DSettings::CleanupClass() { DestroyPhysics2DWorld(); }

Physics2DSettings::Physics2DSettings(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_Gravity(0.0f, 0.0f)
    , m_VelocityIterations(0)
    , m_PositionIterations(0)
{
    // Gives the fields missing from the initialiser list their first values. Through
    // ApplySolverSettings, construction also writes the adapter's tuning values.
    Reset();
}

void Physics2DSettings::Reset()
{
    Super::Reset();
    m_Gravity = Vector2f(0.0f, -9.81f);
    m_VelocityIterations = 8;
    m_PositionIterations = 3;
    m_VelocityThreshold = 1.0f;
    m_MaxLinearCorrection = 0.2f;
    m_MaxAngularCorrection = 8.0f;
    m_MaxTranslationSpeed = 100.0f;
    m_MaxRotationSpeed = 360.0f;
    m_MinPenetrationForPenalty = 0.01f;
    m_BaumgarteScale = 0.2f;
    m_BaumgarteTimeOfImpactScale = 0.75f;
    m_TimeToSleep = 0.5f;
    m_LinearSleepTolerance = 0.01f;
    m_AngularSleepTolerance = 2.0f;
    m_RaycastsHitTriggers = true;
    m_RaycastsStartInColliders = true;
    m_ChangeStopsCallbacks = false;
    // resize fills only the rows it adds, with all bits set so that they collide with every layer;
    // rows already there keep their bits.
    if (m_LayerCollisionMatrix.size() < size_t(kLayerCount))
        m_LayerCollisionMatrix.resize(kLayerCount, 0xFFFFFFFFu);
    // Gravity is not sent here; it waits for ApplyGravity, which SetGravity and AwakeFromLoad
    // call.
    ApplySolverSettings();
}

void Physics2DSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Transfer fills the fields directly, past the setters, so both groups are pushed again here.
    ApplyGravity();
    ApplySolverSettings();
}

void Physics2DSettings::ClampValues()
{
    m_VelocityIterations = std::max(1, m_VelocityIterations);
    m_PositionIterations = std::max(1, m_PositionIterations);
    for (float* value : {&m_VelocityThreshold, &m_MaxLinearCorrection, &m_MaxAngularCorrection,
             &m_MaxTranslationSpeed, &m_MaxRotationSpeed, &m_BaumgarteScale, &m_BaumgarteTimeOfImpactScale,
             &m_TimeToSleep, &m_LinearSleepTolerance, &m_AngularSleepTolerance})
        *value = ClampTuning(*value);
    m_MinPenetrationForPenalty = ClampTuning(m_MinPenetrationForPenalty, 1.0f);
}

// Repairs the stored fields without touching the adapter or the world; AwakeFromLoad or a later
// setter passes them on.
void Physics2DSettings::CheckConsistency()
{
    Super::CheckConsistency();
    ClampValues();
    // A gravity that is not finite would reach every body of the world.
    if (!std::isfinite(m_Gravity.x) || !std::isfinite(m_Gravity.y))
        m_Gravity = Vector2f(0.0f, -9.81f);
    // The layer operations read 32 words whatever was stored.
    if (m_LayerCollisionMatrix.size() < size_t(kLayerCount))
        m_LayerCollisionMatrix.resize(kLayerCount, 0xFFFFFFFFu);
}

void Physics2DSettings::SetGravity(const Vector2f& gravity)
{
    // A bad vector is dropped whole and the old gravity stays, whereas CheckConsistency puts the
    // default in its place.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
        return;
    m_Gravity = gravity;
    ApplyGravity();
}

void Physics2DSettings::SetVelocityIterations(int value) { m_VelocityIterations = std::max(1, value); }
void Physics2DSettings::SetPositionIterations(int value) { m_PositionIterations = std::max(1, value); }

// Each setter clamps its own field, then pushes the whole tuning block, so the squares and radians
// derived there follow the change at once. Name and field are separate arguments because
// BaumgarteTOIScale differs from its field's name.
#define NUVRA_TUNING_SETTER(Name, field, ceiling) \
    void Physics2DSettings::Set##Name(float value) \
    { \
        field = ClampTuning(value, ceiling); \
        ApplySolverSettings(); \
    }
NUVRA_TUNING_SETTER(VelocityThreshold, m_VelocityThreshold, 1000000.0f)
NUVRA_TUNING_SETTER(MaxLinearCorrection, m_MaxLinearCorrection, 1000000.0f)
NUVRA_TUNING_SETTER(MaxAngularCorrection, m_MaxAngularCorrection, 1000000.0f)
NUVRA_TUNING_SETTER(MaxTranslationSpeed, m_MaxTranslationSpeed, 1000000.0f)
NUVRA_TUNING_SETTER(MaxRotationSpeed, m_MaxRotationSpeed, 1000000.0f)
NUVRA_TUNING_SETTER(MinPenetrationForPenalty, m_MinPenetrationForPenalty, 1.0f)
NUVRA_TUNING_SETTER(BaumgarteScale, m_BaumgarteScale, 1000000.0f)
NUVRA_TUNING_SETTER(BaumgarteTOIScale, m_BaumgarteTimeOfImpactScale, 1000000.0f)
NUVRA_TUNING_SETTER(TimeToSleep, m_TimeToSleep, 1000000.0f)
NUVRA_TUNING_SETTER(LinearSleepTolerance, m_LinearSleepTolerance, 1000000.0f)
NUVRA_TUNING_SETTER(AngularSleepTolerance, m_AngularSleepTolerance, 1000000.0f)
#undef NUVRA_TUNING_SETTER

void Physics2DSettings::ApplySolverSettings()
{
    Box2DAdapter::TuningValues& tuning = Box2DAdapter::GetTuning();
    tuning.velocityThreshold = m_VelocityThreshold;
    tuning.maxLinearCorrection = m_MaxLinearCorrection;
    // Angles are stored in degrees and passed on in radians: the default 8 becomes about 0.14.
    tuning.maxAngularCorrection = m_MaxAngularCorrection * kDegreesToRadians;
    tuning.maxTranslation = m_MaxTranslationSpeed;
    tuning.maxTranslationSquared = m_MaxTranslationSpeed * m_MaxTranslationSpeed;
    tuning.maxRotation = m_MaxRotationSpeed * kDegreesToRadians;
    // Squared after the conversion, so it too is in radians: 360 degrees gives about 6.283,
    // squared about 39.48.
    tuning.maxRotationSquared = tuning.maxRotation * tuning.maxRotation;
    tuning.polygonRadius = m_MinPenetrationForPenalty;
    tuning.baumgarte = m_BaumgarteScale;
    tuning.toiBaumgarte = m_BaumgarteTimeOfImpactScale;
    tuning.timeToSleep = m_TimeToSleep;
    tuning.linearSleepTolerance = m_LinearSleepTolerance;
    tuning.angularSleepTolerance = m_AngularSleepTolerance * kDegreesToRadians;
}

void Physics2DSettings::ApplyGravity()
{
    b2World* world = GetPhysics2DWorld();
    // With no world, or while it is locked, only m_Gravity holds the value; the world takes it at
    // the next call that finds it unlocked.
    if (world == nullptr || world->IsLocked())
        return;
    world->SetGravity(b2Vec2(m_Gravity.x, m_Gravity.y));
    if (m_Gravity.x == 0.0f && m_Gravity.y == 0.0f)
        return;
    // Box2D does not integrate sleeping bodies, so one at rest under the old gravity would stay
    // put until something else woke it. Static and kinematic bodies, and those with a gravity
    // scale of 0, do not feel gravity and are left alone.
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody && body->GetGravityScale() != 0.0f && !body->IsAwake())
            body->SetAwake(true);
}

void Physics2DSettings::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!IsLayer(layerA) || !IsLayer(layerB))
    {
        ReportLayers("Failed IgnoreLayerCollision : layer numbers must be between 0 and %d");
        return;
    }
    if (m_LayerCollisionMatrix.size() < size_t(kLayerCount))
        m_LayerCollisionMatrix.resize(kLayerCount, 0xFFFFFFFFu);
    if (ignore)
    {
        // Both rows change so that the pair reads the same in either order. Ignoring layers 3 and
        // 5 clears bit 5 of row 3 and bit 3 of row 5.
        m_LayerCollisionMatrix[size_t(layerA)] &= ~(1u << layerB);
        m_LayerCollisionMatrix[size_t(layerB)] &= ~(1u << layerA);
    }
    else
    {
        m_LayerCollisionMatrix[size_t(layerA)] |= 1u << layerB;
        m_LayerCollisionMatrix[size_t(layerB)] |= 1u << layerA;
    }
}

bool Physics2DSettings::GetIgnoreLayerCollision(int layerA, int layerB) const
{
    if (!IsLayer(layerA) || !IsLayer(layerB))
    {
        ReportLayers("Failed GetIgnoreLayerCollision : layer numbers must be between 0 and %d");
        return false;
    }
    // A const method cannot add the row, so a missing one counts as all bits set, just as resize
    // would fill it: not ignored.
    if (size_t(layerA) >= m_LayerCollisionMatrix.size())
        return false;
    return (m_LayerCollisionMatrix[size_t(layerA)] & (1u << layerB)) == 0;
}
