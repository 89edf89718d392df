// Wheel shapes in the kit: a four-wheeled body settles on its springs over a
// floor and carries its weight on the contacts, the motor drives it along
// the wheels' rolling direction and the brake stops it, and descriptors or
// setters with bad springs and tire curves are refused.
#include "PlatformKit/Physics/PhysicsKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace PhysicsKitWheelTestsDetail
{
    class WheelTestAllocator : public NxUserAllocator
    {
    public:
        void* malloc(size_t size) override { return std::malloc(size); }
        void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
        void free(void* memory) override { std::free(memory); }
    };

    class WheelTestOutput : public NxUserOutputStream
    {
    public:
        void reportError(NxErrorCode, const char* message, const char*, int) override { errors.push_back(message); }
        int reportAssertViolation(const char*, const char*, int) override { return 0; }
        void print(const char*) override {}
        std::vector<std::string> errors;
    };

    NxShapeDesc WheelDesc(const NxVec3& at)
    {
        NxShapeDesc wheel;
        wheel.type = NX_SHAPE_WHEEL;
        wheel.localPose.t = at;
        wheel.radius = 0.4f;
        wheel.suspensionTravel = 0.3f;
        wheel.suspension.spring = 20000;
        wheel.suspension.damper = 2000;
        wheel.inverseWheelMass = 1.0f / 20.0f;
        // The wheel collider's reset curves, scaled to at most 1000 N: the
        // grip of a tire under a quarter of this 400 kg body.
        for (NxTireFunctionDesc* f : {&wheel.longitudalTireForceFunction, &wheel.lateralTireForceFunction})
            *f = NxTireFunctionDesc{1, 20000, 2, 10000, 0.05f};
        return wheel;
    }

    class PhysicsKitWheelTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc());
            ASSERT_NE(sdk, nullptr);
            NxSceneDesc sceneDesc;
            sceneDesc.gravity = NxVec3{0, -10, 0};
            scene = sdk->createScene(sceneDesc);
            ASSERT_NE(scene, nullptr);
            NxShapeDesc floorShape;
            floorShape.dimensions = NxVec3{100, 0.5f, 100};
            NxActorDesc floorActor;
            floorActor.globalPose.t = NxVec3{0, -0.5f, 0};
            floorActor.shapes.push_back(&floorShape);
            floor = scene->createActor(floorActor);
            ASSERT_NE(floor, nullptr);
        }
        void TearDown() override
        {
            if (sdk != nullptr)
                sdk->release();
        }

        // A 400 kg chassis (2 x 0.4 x 4) at height y with a wheel at each
        // corner, their places 0.3 below its centre.
        NxActor* Car(float y)
        {
            NxShapeDesc chassis;
            chassis.dimensions = NxVec3{1, 0.2f, 2};
            std::vector<NxShapeDesc> wheels;
            for (float x : {-1.0f, 1.0f})
                for (float z : {-1.5f, 1.5f})
                    wheels.push_back(WheelDesc(NxVec3{x, -0.3f, z}));
            NxBodyDesc body;
            NxActorDesc actor;
            actor.body = &body;
            actor.globalPose.t = NxVec3{0, y, 0};
            actor.shapes.push_back(&chassis);
            for (const NxShapeDesc& wheel : wheels)
                actor.shapes.push_back(&wheel);
            NxActor* made = scene->createActor(actor);
            if (made != nullptr)
            {
                made->updateMassFromShapes(0, 400);
            }
            return made;
        }

        std::vector<NxShape*> Wheels(NxActor& car)
        {
            std::vector<NxShape*> out;
            for (uint32_t i = 0; i < car.getNbShapes(); ++i)
                if (car.getShapes()[i]->getType() == NX_SHAPE_WHEEL)
                    out.push_back(car.getShapes()[i]);
            return out;
        }

        void Step(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                scene->simulate(0.02f);
                scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            }
        }

        WheelTestAllocator allocator;
        WheelTestOutput output;
        NxPhysicsSDK* sdk = nullptr;
        NxScene* scene = nullptr;
        NxActor* floor = nullptr;
    };
}

using namespace PhysicsKitWheelTestsDetail;

TEST_F(PhysicsKitWheelTest, ACarSettlesOnItsSpringsAndCarriesItsWeight)
{
    NxActor* car = Car(1.2f);
    ASSERT_NE(car, nullptr) << (output.errors.empty() ? "" : output.errors.back());
    Step(300);
    // Settled, the body sleeps and its wheels keep their ground.
    EXPECT_TRUE(car->isSleeping());
    // Each spring carries a quarter of 4000 N: compressed by 0.05 of its 0.3,
    // the wheel's lowest point 0.4 + 0.25 below its place.
    float load = 0;
    for (NxShape* wheel : Wheels(*car))
    {
        NxWheelContactData contact;
        ASSERT_EQ(wheel->getContact(contact), floor->getShapes()[0]);
        load += contact.contactForce;
        EXPECT_NEAR(contact.contactNormal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(contact.contactPoint.y, 0.0f, 1e-4f);
        EXPECT_NEAR(contact.longitudalDirection.z, 1.0f, 1e-3f);
        EXPECT_NEAR(contact.lateralDirection.x, 1.0f, 1e-3f);
    }
    EXPECT_NEAR(load, 4000.0f, 40.0f);
    EXPECT_NEAR(car->getGlobalPosition().y, 0.3f + 0.4f + 0.25f, 0.01f);
    EXPECT_NEAR(car->getLinearVelocity().z, 0.0f, 0.01f);
    // Rays pass through wheels: a ray from below the chassis meets the box.
    NxRaycastHit hit;
    NxRay up{NxVec3{0.5f, 0.05f, 1.0f}, NxVec3{0, 1, 0}};
    ASSERT_NE(scene->raycastClosestShape(up, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 10), nullptr);
    EXPECT_EQ(hit.shape->getType(), NX_SHAPE_BOX);
}

TEST_F(PhysicsKitWheelTest, TheMotorDrivesAlongTheWheelsAndTheBrakeStops)
{
    NxActor* car = Car(0.95f);
    ASSERT_NE(car, nullptr);
    Step(100);
    for (NxShape* wheel : Wheels(*car))
        wheel->setMotorTorque(100);
    // Commands do not wake the body: the wheel collider does.
    car->wakeUp();
    Step(100);
    const float speed = car->getLinearVelocity().z;
    // 100 N m over the 0.4 radius at each of four wheels, within the tires'
    // grip: 2.5 m/s^2 on 400 kg for 2 s.
    EXPECT_NEAR(speed, 5.0f, 0.5f);
    EXPECT_NEAR(car->getLinearVelocity().x, 0.0f, 0.05f);
    // The driven wheels turn faster than the road: the slip that pulls.
    const float rim = Wheels(*car)[0]->getAxleSpeed() * 0.4f;
    EXPECT_GT(rim, speed);
    EXPECT_LT(rim, 2 * speed);
    for (NxShape* wheel : Wheels(*car))
    {
        wheel->setMotorTorque(0);
        wheel->setBrakeTorque(2000);
    }
    car->wakeUp();
    Step(150);
    EXPECT_NEAR(car->getLinearVelocity().z, 0.0f, 0.05f);
    EXPECT_EQ(Wheels(*car)[0]->getAxleSpeed(), 0.0f);
}

TEST_F(PhysicsKitWheelTest, AWheelInTheAirTouchesNothingAndSpinsFreely)
{
    NxActor* car = Car(20);
    ASSERT_NE(car, nullptr);
    NxShape* wheel = Wheels(*car)[0];
    wheel->setMotorTorque(10);
    Step(1);
    NxWheelContactData contact;
    EXPECT_EQ(wheel->getContact(contact), nullptr);
    // Torque over the wheel's inertia m r^2 / 2 = 1.6 for one step.
    EXPECT_NEAR(wheel->getAxleSpeed(), 10.0f * 0.02f / 1.6f, 1e-5f);
    wheel->setSteerAngle(1.5707964f);
    EXPECT_FLOAT_EQ(wheel->getSteerAngle(), 1.5707964f);
}

TEST_F(PhysicsKitWheelTest, BadSpringsAndCurvesAreRefused)
{
    struct Case
    {
        const char* name;
        void (*spoil)(NxShapeDesc&);
    };
    const Case cases[] = {
        {"extremum slip past the asymptote", [](NxShapeDesc& d) { d.longitudalTireForceFunction.extremumSlip = 3; }},
        {"extremum slip 0", [](NxShapeDesc& d) { d.lateralTireForceFunction.extremumSlip = 0; }},
        {"asymptote value 0", [](NxShapeDesc& d) { d.lateralTireForceFunction.asymptoteValue = 0; }},
        {"negative stiffness", [](NxShapeDesc& d) { d.longitudalTireForceFunction.stiffnessFactor = -1; }},
        {"negative spring", [](NxShapeDesc& d) { d.suspension.spring = -1; }},
        {"negative damper", [](NxShapeDesc& d) { d.suspension.damper = -1; }},
        {"radius 0", [](NxShapeDesc& d) { d.radius = 0; }},
        {"NaN travel", [](NxShapeDesc& d) { d.suspensionTravel = std::nanf(""); }},
        {"inverse mass 0", [](NxShapeDesc& d) { d.inverseWheelMass = 0; }},
    };
    for (const Case& c : cases)
    {
        NxShapeDesc wheel = WheelDesc(NxVec3{0, 0, 0});
        EXPECT_TRUE(wheel.isValid()) << c.name;
        c.spoil(wheel);
        EXPECT_FALSE(wheel.isValid()) << c.name;
    }
    NxActor* car = Car(5);
    ASSERT_NE(car, nullptr);
    NxShape* shape = Wheels(*car)[0];
    const size_t before = output.errors.size();
    shape->setLongitudalTireForceFunction(NxTireFunctionDesc{3, 20000, 2, 10000, 1});
    shape->setSuspension(NxSpringDesc{-5, 0, 0});
    shape->setMotorTorque(std::numeric_limits<float>::infinity());
    EXPECT_EQ(output.errors.size(), before + 3);
    EXPECT_EQ(shape->getLongitudalTireForceFunction().extremumSlip, 1.0f);
    EXPECT_EQ(shape->getSuspension().spring, 20000.0f);
    EXPECT_EQ(shape->getMotorTorque(), 0.0f);
}

// The curve rises to its extremum, falls to its asymptote and stays there,
// scaled by the stiffness and odd in the slip.
TEST(PhysicsKitTireFunction, FollowsItsThreeStretches)
{
    const NxTireFunctionDesc f{1, 20000, 2, 10000, 2};
    EXPECT_FLOAT_EQ(f.hermiteEval(0), 0.0f);
    EXPECT_FLOAT_EQ(f.hermiteEval(1), 40000.0f);
    EXPECT_FLOAT_EQ(f.hermiteEval(1.5f), 30000.0f);
    EXPECT_FLOAT_EQ(f.hermiteEval(2), 20000.0f);
    EXPECT_FLOAT_EQ(f.hermiteEval(7), 20000.0f);
    EXPECT_FLOAT_EQ(f.hermiteEval(-7), -20000.0f);
    EXPECT_GT(f.hermiteEval(0.5f), 20000.0f);
}

