// The wind sum over active zones: none, directional, spherical reach and
// attenuation, a steady wind without pulse, and zones leaving the list.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Scene/WindZone.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <gtest/gtest.h>

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_WindZone();

class WindZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Behaviour();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_WindZone();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        GameObject::InitializeMessageHandlers();
        CallPostInitializeClassCallbacks();
    }

    void TearDown() override
    {
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    WindZone* NewZone(const Vector3f& position, int mode)
    {
        Transform* transform = SceneBuilding::NewTransform("wind", false, {ClassID::WindZone});
        transform->SetPosition(position);
        WindZone* zone = static_cast<WindZone*>(SceneBuilding::GameObjectOf(transform).GetComponentPtrAtIndex(1));
        zone->SetMode(mode);
        SceneBuilding::GameObjectOf(transform).Activate();
        return zone;
    }
};

TEST_F(WindZoneTest, TheSumCoversReachAttenuationAndPulse)
{
    const AABB receiver(Vector3f(0, 0, 0), Vector3f(1, 2, 1));
    const Vector4f none = ComputeWindAt(receiver, 3.0f);
    EXPECT_TRUE(none.x == 0 && none.y == 0 && none.z == 0 && none.w == 0);

    // A spherical zone inside the receiver blows at full strength, upwards
    // to the raised sample point; at its radius it gives nothing.
    WindZone* sphere = NewZone(Vector3f(0, 0, 0), WindZone::kSpherical);
    sphere->SetWindPulseMagnitude(0.0f);
    sphere->SetWindMain(2.0f);
    sphere->SetWindTurbulence(0.5f);
    Vector4f w = ComputeWindAt(receiver, 3.0f);
    EXPECT_FLOAT_EQ(w.y, 2.0f);
    EXPECT_FLOAT_EQ(w.w, 0.5f);
    EXPECT_EQ(ComputeWindAt(receiver, 3.0f).y, ComputeWindAt(receiver, 300.0f).y) << "no pulse, no change";
    const AABB far(Vector3f(21, 0, 0), Vector3f(1, 1, 1)); // nearest point 20 away
    w = ComputeWindAt(far, 3.0f);
    EXPECT_TRUE(w.x == 0 && w.y == 0 && w.z == 0 && w.w == 0);

    // A directional zone adds its forward direction wherever the receiver is.
    WindZone* directional = NewZone(Vector3f(50, 0, 0), WindZone::kDirectional);
    directional->SetWindPulseMagnitude(0.0f);
    w = ComputeWindAt(far, 3.0f);
    EXPECT_FLOAT_EQ(w.z, 1.0f);
    EXPECT_FLOAT_EQ(w.w, 1.0f);

    // With a pulse the wind changes with time.
    directional->SetWindPulseMagnitude(0.5f);
    EXPECT_NE(ComputeWindAt(far, 0.0f).z, ComputeWindAt(far, 70.0f).z);
    // The alias is the same sum.
    directional->SetEnabled(false);
    EXPECT_FLOAT_EQ(WindManager::ComputeWindForce(receiver).y, 2.0f);
}
