// Character controllers of the physics kit: an upright capsule on its own
// kinematic actor, moved by explicit displacements. A move sweeps the capsule
// through the scene and slides along what it touches (up, then sideways with
// an automatic step, then down), reporting every touched shape to the
// controller's hit callback and answering which sides were touched.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"

#include <vector>

enum NxControllerFlag : uint32_t
{
    NXCC_COLLISION_SIDES = 1,
    NXCC_COLLISION_UP = 2,
    NXCC_COLLISION_DOWN = 4,
};

class NxController;

struct NxControllerShapeHit
{
    NxController* controller = nullptr;
    NxShape* shape = nullptr;
    double worldPos[3] = {0, 0, 0};
    NxVec3 worldNormal{0, 0, 0};
    NxVec3 dir{0, 0, 0};
    float length = 0;
    uint32_t id = 0; // triangle index; 0 for simple shapes
};

struct NxControllersHit
{
    NxController* controller = nullptr;
    NxController* other = nullptr;
};

enum NxControllerAction
{
    NX_ACTION_NONE = 0,
    NX_ACTION_PUSH = 1,
};

class NxUserControllerHitReport
{
public:
    virtual ~NxUserControllerHitReport() = default;
    virtual NxControllerAction onShapeHit(const NxControllerShapeHit& hit) = 0;
    virtual NxControllerAction onControllerHit(const NxControllersHit& hit) = 0;
};

struct NxCapsuleControllerDesc
{
    int type = 1; // capsule
    double position[3] = {0, 0, 0};
    int upDirection = 1; // y
    float slopeLimit = 0; // cosine of the steepest walkable slope
    float skinWidth = 0;
    float stepOffset = 0;
    NxUserControllerHitReport* callback = nullptr;
    int interactionFlag = 0;
    void* userData = nullptr;
    float radius = 0;
    float height = 0; // between the two sphere centres
    int climbingMode = 0;

    // Not negative slope limit, skin width and step offset; positive radius
    // and height; all finite and within kMaxKitMagnitude.
    bool isValid() const;
};

class NxController
{
public:
    NxActor* getActor() const { return m_Actor; }
    void* getUserData() const { return m_Desc.userData; }
    void setCollision(bool enabled) { m_Collision = enabled; }
    bool getCollision() const { return m_Collision; }
    void reportSceneChanged() {}
    // Moves by displacement; collisionFlags gets the NxControllerFlag bits.
    // Motion shorter than minDistance is not made. Non-finite input is
    // refused (reported) and moves nothing.
    void move(const NxVec3& displacement, uint32_t activeGroups, float minDistance, uint32_t& collisionFlags,
        float sharpness = 1.0f);
    void getDebugPosition(double out[3]) const;
    void getFilteredPosition(double out[3]) const { getDebugPosition(out); }
    bool setPosition(const double position[3]);
    void setStepOffset(float offset);
    float getStepOffset() const { return m_Desc.stepOffset; }
    void setRadius(float radius);
    void setHeight(float height);
    float getRadius() const { return m_Desc.radius; }
    float getHeight() const { return m_Desc.height; }

private:
    friend class NxControllerManager;
    NxController() = default;
    NxCapsule CapsuleAt(const NxVec3& centre) const;
    // One sliding pass; the touched flag is raised for blocking hits.
    NxVec3 Slide(NxVec3 centre, NxVec3 motion, uint32_t groups, float minDistance, uint32_t sideFlag,
        bool downPass, uint32_t& flags, std::vector<NxShape*>& reported);

    NxScene* m_Scene = nullptr;
    NxActor* m_Actor = nullptr;
    NxCapsuleControllerDesc m_Desc;
    NxVec3 m_Position{0, 0, 0};
    bool m_Collision = true;
};

class NxControllerManager
{
public:
    explicit NxControllerManager(NxUserAllocator* allocator) : m_Allocator(allocator) {}
    ~NxControllerManager();
    // Null (reported) for an invalid descriptor.
    NxController* createController(NxScene* scene, const NxCapsuleControllerDesc& desc);
    void releaseController(NxController& controller);
    uint32_t getNbControllers() const { return static_cast<uint32_t>(m_Controllers.size()); }
    NxController* getController(uint32_t index) const { return m_Controllers[index]; }

private:
    NxUserAllocator* m_Allocator;
    std::vector<NxController*> m_Controllers;
};

NxControllerManager* NxCreateControllerManager(NxUserAllocator* allocator);
void NxReleaseControllerManager(NxControllerManager* manager);
