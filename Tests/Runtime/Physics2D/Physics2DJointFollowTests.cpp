// 2D joints that follow their bodies: a spring's stiffness follows a later
// mass change, a body moved by its transform or put back after a pose that
// was not finite has its joints made again at the new pose, and the
// animator's root motion moves a kinematic body and drives a dynamic one.
#include "Tests/Runtime/Physics2D/Physics2DTestSupport.h"

#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include <cmath>

using namespace Physics2DTestSupport;

TEST_F(Physics2DEngineTest, JointsFollowMassChangesMovesAndResets)
{
    const std::string spring = Attach(24, "SpringJoint2D", 20,
        "  m_Distance = 1\n  m_DampingRatio = 0.5\n  m_Frequency = 2\n  m_Anchor = {0, 0}\n"
        "  m_ConnectedAnchor = {0, 3}\n");
    const std::string other = Attach(34, "SpringJoint2D", 30,
        "  m_Distance = 1\n  m_DampingRatio = 0.5\n  m_Frequency = 2\n  m_ConnectedAnchor = {20, 3}\n");
    Start(Node(20, "Bob", ", {50, &22}, {61, &23}, {231, &24}", "0, 2, 0") + Body(22, 20, "  m_Mass = 1\n") +
          Box(23, 20) + spring + Node(30, "Other", ", {50, &32}, {61, &33}, {231, &34}", "20, 2, 0") + Body(32, 30) +
          Box(33, 30) + other);
    Rigidbody2D* body = Find<Rigidbody2D>("Bob");
    Joint2D* joint = Find<Joint2D>("Bob");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(joint->GetJoint(), nullptr);
    // Held to the ground: k = m (2 pi f)^2.
    const float omega = 2.0f * 3.14159265f * 2.0f;
    auto stiffness = [&] { return static_cast<b2DistanceJoint*>(joint->GetJoint())->GetStiffness(); };
    EXPECT_NEAR(stiffness(), 1.0f * omega * omega, 1e-2f);
    body->SetMass(4);
    EXPECT_NEAR(stiffness(), 4.0f * omega * omega, 5e-2f);

    // A move of the transform makes the joint again, anchored at the new
    // pose: the world lists its newest joint first.
    b2World* world = body->GetBody()->GetWorld();
    Joint2D* otherJoint = Find<Joint2D>("Other");
    ASSERT_NE(otherJoint, nullptr);
    body->SetMass(4);
    ASSERT_EQ(world->GetJointList(), otherJoint->GetJoint());
    body->GetGameObject().GetTransformComponent()->SetPosition(Vector3f(5, 2, 0));
    ASSERT_NE(joint->GetJoint(), nullptr);
    EXPECT_EQ(world->GetJointList(), joint->GetJoint());
    EXPECT_NEAR(joint->GetJoint()->GetAnchorA().x, 5.0f, 1e-4f);
    EXPECT_NEAR(stiffness(), 4.0f * omega * omega, 5e-2f);
    // So does putting the other body back at the origin after a pose that
    // was not finite.
    Find<Rigidbody2D>("Other")->ResetInvalidPose();
    ASSERT_NE(otherJoint->GetJoint(), nullptr);
    EXPECT_EQ(world->GetJointList(), otherJoint->GetJoint());
    EXPECT_NEAR(otherJoint->GetJoint()->GetAnchorA().x, 0.0f, 1e-4f);
}

TEST_F(Physics2DEngineTest, RootMotionMovesKinematicAndDrivesDynamicBodies)
{
    Start(Node(20, "Walker", ", {50, &22}, {61, &23}", "0, 0, 0") + Body(22, 20, "  m_GravityScale = 0\n") +
          Box(23, 20) + Node(30, "Platform", ", {50, &32}, {61, &33}", "10, 0, 0") +
          Body(32, 30, "  m_IsKinematic = true\n") + Box(33, 30));
    TimeManager& time = GetTimeManager();
    time.SetCaptureFrameRate(50);
    time.Update();
    const float delta = time.GetDeltaTime();
    ASSERT_GT(delta, 0.0f);

    RootMotionData motion{Vector3f(0.1f, 0, 0), Quaternionf(0, 0, 0, 1), 0.0f, false};
    Rigidbody2D* walker = Find<Rigidbody2D>("Walker");
    walker->ApplyRootMotion(motion);
    EXPECT_TRUE(motion.didApply);
    EXPECT_NEAR(walker->GetVelocity().x, 0.1f / delta, 1e-3f);
    // An applied record is not applied twice.
    walker->GetBody()->SetLinearVelocity(b2Vec2(0, 0));
    walker->ApplyRootMotion(motion);
    EXPECT_EQ(walker->GetVelocity().x, 0.0f);

    RootMotionData lift{Vector3f(0, 0.5f, 0), Quaternionf(0, 0, 0, 1), 0.0f, false};
    Rigidbody2D* platform = Find<Rigidbody2D>("Platform");
    platform->ApplyRootMotion(lift);
    EXPECT_NEAR(platform->GetBody()->GetPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(platform->GetBody()->GetPosition().y, 0.5f, 1e-5f);
}

// A polygon collider added next to a sprite renderer takes the sprite's
// outline: for a 16 x 16 texture opaque in its middle 8 x 8 pixels, at one
// pixel a unit around a centred pivot, one path around the opaque square
// (-4, -4) to (4, 4), grown by the outline's margin of up to two pixels.
TEST_F(Physics2DEngineTest, APolygonColliderAddedToASpriteTakesItsOutline)
{
    RegisterGraphicsModule();
    Start(Node(20, "Anchor", ""));
    Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    ASSERT_TRUE(texture->InitTexture(16, 16, kTextureFormatRGBA32, 0, 1));
    std::vector<ColorRGBA32> pixels(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[size_t(y * 16 + x)] =
                ColorRGBA32{255, 255, 255, uint8_t(x >= 4 && x < 12 && y >= 4 && y < 12 ? 255 : 0)};
    texture->SetPixels32(0, pixels.data(), 256);
    Sprite* sprite = NUVRA_NEW(Sprite, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(sprite);
    sprite->Initialize(texture, Rectf{0, 0, 16, 16}, Vector2f(0.5f, 0.5f), 1.0f, 0, kSpriteMeshFullRect,
        Vector4f(0, 0, 0, 0));
    sprite->AwakeFromLoad(kAwakeCreatedFromCode);

    GameObject& object = CreateGameObject("Sprited", "Transform", "SpriteRenderer", nullptr);
    ASSERT_NE(object.QueryComponent<SpriteRenderer>(), nullptr);
    object.QueryComponent<SpriteRenderer>()->SetSprite(PPtr<Sprite>(sprite));
    std::string error;
    Component* added = AddComponentByName(object, "PolygonCollider2D", &error);
    ASSERT_NE(added, nullptr) << error;
    PolygonCollider2D& polygon = *static_cast<PolygonCollider2D*>(added);
    ASSERT_EQ(polygon.GetPath().GetPathCount(), 1);
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    for (const Vector2f& p : polygon.GetPath().GetPath(0))
    {
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    for (float low : {lowX, lowY})
    {
        EXPECT_LE(low, -4.0f);
        EXPECT_GE(low, -6.0f);
    }
    for (float high : {highX, highY})
    {
        EXPECT_GE(high, 4.0f);
        EXPECT_LE(high, 6.0f);
    }

    // Without a sprite, the pentagon.
    GameObject& bare = CreateGameObject("Bare", "Transform", nullptr);
    Component* pentagon = AddComponentByName(bare, "PolygonCollider2D", &error);
    ASSERT_NE(pentagon, nullptr) << error;
    EXPECT_EQ(static_cast<PolygonCollider2D*>(pentagon)->GetPath().GetPath(0).size(), 5u);
    DestroyObjectChecked(&object);
    DestroyObjectChecked(&bare);
    Object::DestroySingleObject(sprite);
    Object::DestroySingleObject(texture);
}
