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
