// The physics kit: the SDK object with its numbered parameters, scenes with
// their actors, shapes, materials, filter tables and queries, and the stream,
// allocator and output-stream interfaces the engine implements. The engine's
// 3D physics (Runtime/Physics) is written against these objects only; Bullet
// sits behind them in the .cpp files and never shows here.
//
// What the kit guarantees beyond a plain rigid-body library:
// - Values that would corrupt the broadphase (not finite, or beyond
//   kMaxKitMagnitude) are refused: descriptors do not create anything and
//   setters keep the previous value; each refusal is reported through the
//   SDK's output stream.
// - Every pose, size or local-pose change reaches the broadphase at once, so
//   queries always see the scene as it stands, and queries change nothing
//   (they may run from several threads as long as nothing writes).
// - Box, sphere and capsule queries are exact (no collision margins); all-hits
//   results come by distance, ties by shape creation order.
//
// User data is the caller's: shapes, actors and scenes carry a void* each.
// Main thread for everything that writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct NxVec3
{
    float x, y, z;
};

struct NxQuat
{
    float x, y, z, w;
};

// A 3x3 matrix by rows.
struct NxMat33
{
    float m[3][3];
};

// A pose: rotation (by rows) and translation.
struct NxMat34
{
    NxMat33 M;
    NxVec3 t;
};

NxMat34 NxIdentityPose();
NxMat33 NxQuatToMat33(const NxQuat& q);
NxQuat NxMat33ToQuat(const NxMat33& m);

struct NxRay
{
    NxVec3 orig;
    NxVec3 dir; // unit length
};

struct NxBounds3
{
    NxVec3 min, max;
};

struct NxSegment
{
    NxVec3 p0, p1;
};

struct NxCapsule
{
    NxSegment segment;
    float radius;
};

struct NxSphere
{
    NxVec3 center;
    float radius;
};

// Beyond this magnitude a pose, size or rate is refused: squares of larger
// values overflow single precision in the broadphase's bounds.
inline constexpr float kMaxKitMagnitude = 1.0e18f;
// The wake counter bodies are woken with: the float nearest below 0.4.
inline constexpr float kKitWakeCounter = 0.39999998f;
// The length an unlimited ray query may reach at most.
inline constexpr float NX_MAX_F32 = 3.40282347e38f;

enum NxSDKVersion : uint32_t
{
    NX_PHYSICS_SDK_VERSION = 0x02080300,
};

enum NxParameter
{
    NX_SKIN_WIDTH = 1,
    NX_DEFAULT_SLEEP_LIN_VEL_SQUARED = 2,
    NX_DEFAULT_SLEEP_ANG_VEL_SQUARED = 3,
    NX_BOUNCE_THRESHOLD = 4,
    NX_MAX_ANGULAR_VELOCITY = 7,
    NX_CONTINUOUS_CD = 8,
    NX_TUNING_73 = 73,
    NX_TUNING_98 = 98,
    NX_PARAMS_NUM_VALUES = 99,
};

enum NxShapeType
{
    NX_SHAPE_SPHERE = 1,
    NX_SHAPE_BOX = 2,
    NX_SHAPE_CAPSULE = 3,
    NX_SHAPE_WHEEL = 4,
    NX_SHAPE_CONVEX = 5,
    NX_SHAPE_MESH = 6,
    NX_SHAPE_HEIGHTFIELD = 7,
};

enum NxMeshShapeFlag : uint32_t
{
    NX_MESH_SMOOTH_SPHERE_COLLISIONS = 1,
};

enum NxShapeFlag : uint32_t
{
    NX_TRIGGER_ON_ENTER = 1,
    NX_TRIGGER_ON_LEAVE = 2,
    NX_TRIGGER_ON_STAY = 4,
    NX_TRIGGER_ENABLE = 7,
    NX_SF_VISUALIZATION = 8,
    NX_SF_DISABLE_RAYCASTING = 0x40,
    NX_SF_DYNAMIC_DYNAMIC_CCD = 0x2000,
    NX_SF_DEFAULT = 0x120008,
};

enum NxCapsuleShapeFlag : uint32_t
{
    // A swept capsule stands for a ray along its axis: it adds nothing to
    // its actor's mass.
    NX_SWEPT_SHAPE = 1,
};

enum NxBodyFlag : uint32_t
{
    NX_BF_DISABLE_GRAVITY = 1,
    NX_BF_FROZEN_POS_X = 2,
    NX_BF_FROZEN_POS_Y = 4,
    NX_BF_FROZEN_POS_Z = 8,
    NX_BF_FROZEN_ROT_X = 16,
    NX_BF_FROZEN_ROT_Y = 32,
    NX_BF_FROZEN_ROT_Z = 64,
    NX_BF_FROZEN = 0x7E,
    NX_BF_KINEMATIC = 128,
    NX_BF_VISUALIZATION = 0x100,
    NX_BF_ENERGY_SLEEP_TEST = 0x800,
};

enum NxActorFlag : uint32_t
{
    NX_AF_DISABLE_COLLISION = 1,
    NX_AF_FORCE_CONE_FRICTION = 32,
};

enum NxShapesType
{
    NX_STATIC_SHAPES = 1,
    NX_DYNAMIC_SHAPES = 2,
    NX_ALL_SHAPES = 3,
};

enum NxSweepFlags
{
    NX_SF_STATICS = 1,
    NX_SF_DYNAMICS = 2,
    NX_SF_ALL_HITS = 8,
};

enum NxShapePairFlag
{
    NX_IGNORE_PAIR = 1,
};

// Contact-pair events, as reported and as set between actor groups.
enum NxContactPairFlag
{
    NX_NOTIFY_ON_START_TOUCH = 2,
    NX_NOTIFY_ON_END_TOUCH = 4,
    NX_NOTIFY_ON_TOUCH = 8,
};

enum NxSimulationStatus
{
    NX_RIGID_BODY_FINISHED = 1,
};

enum NxForceMode
{
    NX_FORCE = 0,
    NX_IMPULSE = 1,
    NX_VELOCITY_CHANGE = 2,
    NX_SMOOTH_IMPULSE = 3,
    NX_SMOOTH_VELOCITY_CHANGE = 4,
    NX_ACCELERATION = 5,
};

enum NxErrorCode
{
    NXE_NO_ERROR = 0,
    NXE_INVALID_PARAMETER = 1,
    NXE_INVALID_OPERATION = 2,
    NXE_OUT_OF_MEMORY = 3,
    NXE_DB_WARNING = 206,
};

// ---------------------------------------------------------------------------
// Interfaces the caller implements.

class NxUserAllocator
{
public:
    virtual ~NxUserAllocator() = default;
    virtual void* malloc(size_t size) = 0;
    virtual void* realloc(void* memory, size_t size) = 0;
    virtual void free(void* memory) = 0;
};

class NxUserOutputStream
{
public:
    virtual ~NxUserOutputStream() = default;
    virtual void reportError(NxErrorCode code, const char* message, const char* file, int line) = 0;
    // 0: continue.
    virtual int reportAssertViolation(const char* message, const char* file, int line) = 0;
    virtual void print(const char* message) = 0;
};

// Cooked data in and out of the kit.
class NxStream
{
public:
    virtual ~NxStream() = default;
    virtual uint8_t readByte() const = 0;
    virtual uint16_t readWord() const = 0;
    virtual uint32_t readDword() const = 0;
    virtual float readFloat() const = 0;
    virtual double readDouble() const = 0;
    virtual void readBuffer(void* buffer, uint32_t size) const = 0;
    virtual NxStream& storeByte(uint8_t b) = 0;
    virtual NxStream& storeWord(uint16_t w) = 0;
    virtual NxStream& storeDword(uint32_t d) = 0;
    virtual NxStream& storeFloat(float f) = 0;
    virtual NxStream& storeDouble(double f) = 0;
    virtual NxStream& storeBuffer(const void* buffer, uint32_t size) = 0;
};

class NxShape;
class NxHeightField;
class NxActor;
class NxCloth;
class NxClothMesh;
struct NxClothDesc;
class NxScene;

struct NxRaycastHit
{
    NxShape* shape = nullptr;
    NxVec3 worldImpact{0, 0, 0};
    NxVec3 worldNormal{0, 0, 0};
    uint32_t faceID = 0;
    float distance = 0;
    float u = 0, v = 0;
};

class NxUserRaycastReport
{
public:
    virtual ~NxUserRaycastReport() = default;
    // False stops the query.
    virtual bool onHit(const NxRaycastHit& hit) = 0;
};

// Candidate shapes of an overlap query whose bounds touch the query volume.
class NxUserEntityReport
{
public:
    virtual ~NxUserEntityReport() = default;
    virtual bool onEvent(uint32_t count, NxShape** shapes) = 0;
};

struct NxSweepQueryHit
{
    float t = 0; // fraction of the motion
    NxShape* hitShape = nullptr;
    NxVec3 point{0, 0, 0};
    NxVec3 normal{0, 0, 0};
    uint32_t faceID = 0;
};

// What a step found: trigger overlaps and touching actor pairs, delivered
// by NxScene::fetchResults on the calling thread.
class NxUserTriggerReport
{
public:
    virtual ~NxUserTriggerReport() = default;
    // status: NX_TRIGGER_ON_ENTER, NX_TRIGGER_ON_LEAVE or NX_TRIGGER_ON_STAY.
    virtual void onTrigger(NxShape& triggerShape, NxShape& otherShape, uint32_t status) = 0;
};

struct NxContactPoint
{
    // The pair's shapes; null when a shape was released since the step.
    NxShape* shapes[2] = {nullptr, nullptr};
    NxVec3 point{0, 0, 0};
    // Points from shape 1 towards shape 0.
    NxVec3 normal{0, 0, 0};
    float separation = 0;
};

struct NxContactPair
{
    NxActor* actors[2] = {nullptr, nullptr};
    // Forces of this step's contacts (impulses over the step).
    NxVec3 sumNormalForce{0, 0, 0};
    NxVec3 sumFrictionForce{0, 0, 0};
    // Each actor's linear velocity when the pair was found, before the
    // contacts acted (zero for actors that are not dynamic).
    NxVec3 linearVelocity[2] = {{0, 0, 0}, {0, 0, 0}};
    // Every point of every touching shape pair of the two actors; empty at
    // the end of a touch.
    std::vector<NxContactPoint> points;
};

class NxUserContactReport
{
public:
    virtual ~NxUserContactReport() = default;
    // events: the NxContactPairFlag bits of this step.
    virtual void onContactNotify(NxContactPair& pair, uint32_t events) = 0;
};

class NxJoint;

// Joints the step broke: answering true lets the kit release the joint.
class NxUserNotify
{
public:
    virtual ~NxUserNotify() = default;
    virtual bool onJointBreak(float breakingImpulse, NxJoint& brokenJoint) = 0;
};

// ---------------------------------------------------------------------------
// Descriptors.

// A spring: its stiffness, its damper and the rest place, as a fraction of
// the suspension travel from full extension (0) to full compression (1).
struct NxSpringDesc
{
    float spring = 0;
    float damper = 0;
    float targetValue = 0;
};

// A tire's force over its slip: rising to the extremum, falling to the
// asymptote and flat beyond it, all scaled by the stiffness factor.
struct NxTireFunctionDesc
{
    float extremumSlip = 1.0f;
    float extremumValue = 0.02f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.01f;
    float stiffnessFactor = 1000000.0f;

    // 0 < extremum slip < asymptote slip, both values above 0, the factor
    // not negative, everything finite.
    bool isValid() const;
    // The force at a slip (its sign kept).
    float hermiteEval(float slip) const;
};

// What a wheel touches after a step.
struct NxWheelContactData
{
    NxVec3 contactPoint{0, 0, 0};
    NxVec3 contactNormal{0, 0, 0};
    NxVec3 longitudalDirection{0, 0, 0};
    NxVec3 lateralDirection{0, 0, 0};
    float contactForce = 0;
    float longitudalSlip = 0;
    float lateralSlip = 0;
    float contactPosition = 0;
};

struct NxShapeDesc
{
    NxShapeType type = NX_SHAPE_BOX;
    NxMat34 localPose = NxIdentityPose();
    uint32_t shapeFlags = NX_SF_DEFAULT;
    uint16_t group = 0;
    uint16_t materialIndex = 0;
    float density = 1.0f;
    float mass = -1.0f;
    float skinWidth = -1.0f;
    void* userData = nullptr;
    void* ccdSkeleton = nullptr;
    NxVec3 dimensions{1, 1, 1}; // box half extents
    float radius = 1.0f;        // sphere and capsule
    float height = 1.0f;        // capsule: the segment's length along y
    uint32_t capsuleFlags = 0;  // NxCapsuleShapeFlag
    // Convex and triangle-mesh shapes: the kit mesh (an NxConvexMesh or an
    // NxTriangleMesh, which the shape holds while it lives) and its flags.
    void* mesh = nullptr;
    uint32_t meshFlags = 0; // NxMeshShapeFlag
    uint32_t meshPagingMode = 0;
    // Height field: the samples, the world size of one height unit and of
    // one step along rows (x) and columns (z), the material bits above the
    // samples' 7, the material that marks a hole and the mesh flags. The
    // field spans (0, 0, 0) to ((rows - 1) rowScale, ..., (columns - 1)
    // columnScale) in the shape's frame; each cell is split along its
    // (x, z)-(x + 1, z + 1) diagonal.
    const NxHeightField* heightField = nullptr;
    float heightScale = 1.0f;
    float rowScale = 1.0f;
    float columnScale = 1.0f;
    uint16_t materialIndexHighBits = 0;
    uint16_t holeMaterial = 0;
    // Wheel: a ray down the shape's -y from its place (the wheel's centre at
    // full compression) over the suspension travel plus the radius; the
    // suspension spring, the two tire functions, the wheel's inverse mass,
    // its flags and the three commands.
    float suspensionTravel = 1.0f;
    NxSpringDesc suspension;
    NxTireFunctionDesc longitudalTireForceFunction;
    NxTireFunctionDesc lateralTireForceFunction;
    float inverseWheelMass = 1.0f;
    uint32_t wheelFlags = 0;
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    // Finite pose and sizes within kMaxKitMagnitude, sizes not negative,
    // group below 32, a material index other than 0xFFFF, a skin width that
    // is -1 or not negative.
    bool isValid() const;
};

struct NxBodyDesc
{
    NxMat34 massLocalPose = NxIdentityPose();
    NxVec3 massSpaceInertia{1, 1, 1};
    float mass = 1.0f;
    NxVec3 linearVelocity{0, 0, 0};
    NxVec3 angularVelocity{0, 0, 0};
    float wakeUpCounter = 0.39999998f;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float maxAngularVelocity = -1;
    float CCDMotionThreshold = 0;
    uint32_t flags = NX_BF_VISUALIZATION | NX_BF_ENERGY_SLEEP_TEST;
    float sleepLinearVelocity = -1;
    float sleepAngularVelocity = -1;
    uint32_t solverIterationCount = 4;
    float sleepEnergyThreshold = -1;
    float sleepDamping = 0;
    float contactReportThreshold = NX_MAX_F32;

    bool isValid() const;
};

struct NxActorDesc
{
    NxMat34 globalPose = NxIdentityPose();
    const NxBodyDesc* body = nullptr; // null: a static actor
    float density = 0;
    uint32_t flags = 0;
    uint16_t group = 0;
    std::vector<const NxShapeDesc*> shapes;
    void* userData = nullptr;
};

struct NxMaterialDesc
{
    float dynamicFriction = 0;
    float staticFriction = 0;
    float restitution = 0;
    float dynamicFrictionV = 0;
    float staticFrictionV = 0;
    NxVec3 dirOfAnisotropy{1, 0, 0};
    uint32_t flags = 0;
    int frictionCombineMode = 0;
    int restitutionCombineMode = 0;
};

enum NxJointType
{
    NX_JOINT_FIXED = 0,    // all six motions locked
    NX_JOINT_REVOLUTE = 1, // free about the axis
    NX_JOINT_DISTANCE = 2, // the anchors' distance kept within a range
    NX_JOINT_D6 = 3,       // anchors held together, turning within limits
};

enum NxDistanceJointFlag : uint32_t
{
    NX_DJF_MAX_DISTANCE_ENABLED = 1,
    NX_DJF_MIN_DISTANCE_ENABLED = 2,
    // The range's ends pull and push as a spring instead of holding hard.
    NX_DJF_SPRING_ENABLED = 4,
};

enum NxJointFlag : uint32_t
{
    NX_JF_COLLISION_ENABLED = 1,
};

enum NxRevoluteJointFlag : uint32_t
{
    NX_RJF_LIMIT_ENABLED = 1,
    NX_RJF_MOTOR_ENABLED = 2,
    NX_RJF_SPRING_ENABLED = 4,
};

enum NxD6JointFlag : uint32_t
{
    NX_D6_TWIST_LIMITED = 1,
    NX_D6_SWING1_LIMITED = 2,
    NX_D6_SWING2_LIMITED = 4,
    // Free instead of locked when not limited.
    NX_D6_TWIST_FREE = 8,
    NX_D6_SWING1_FREE = 16,
    NX_D6_SWING2_FREE = 32,
    // The three angular axes are driven together by the slerp drive
    // instead of the twist and swing drives.
    NX_D6_SLERP_DRIVE = 64,
};

enum NxD6Motion : uint32_t
{
    NX_D6MOTION_LOCKED = 0,
    NX_D6MOTION_LIMITED = 1,
    NX_D6MOTION_FREE = 2,
};

enum NxD6DriveType : uint32_t
{
    NX_D6DRIVE_POSITION = 1,
    NX_D6DRIVE_VELOCITY = 2,
};

// A drive of one motion: a spring towards the drive's target (position
// drive) and a motor towards its target velocity (velocity drive), with at
// most the force limit.
struct NxJointDriveDesc
{
    uint32_t driveType = 0; // NxD6DriveType bits
    float spring = 0;
    float damping = 0;
    float forceLimit = NX_MAX_F32;
};

enum NxJointState
{
    NX_JS_SIMULATING = 1,
    NX_JS_BROKEN = 2,
};

enum NxJointProjectionMode : uint32_t
{
    NX_JPM_NONE = 0,
    // Positions and turns.
    NX_JPM_POINT_MINDIST = 1,
    // Positions only.
    NX_JPM_LINEAR_MINDIST = 2,
};

// Two actor frames, each an anchor with an axis and a normal in the actor's
// frame (in the world for a missing actor, which holds to the world).
struct NxJointDesc
{
    NxJointType type = NX_JOINT_FIXED;
    NxActor* actor[2] = {nullptr, nullptr};
    NxVec3 localAnchor[2] = {{0, 0, 0}, {0, 0, 0}};
    NxVec3 localAxis[2] = {{0, 0, 1}, {0, 0, 1}};
    NxVec3 localNormal[2] = {{1, 0, 0}, {1, 0, 0}};
    float maxForce = NX_MAX_F32;
    float maxTorque = NX_MAX_F32;
    uint32_t jointFlags = 0;
    void* userData = nullptr;
    // Revolute joints: the limit pair in radians, low not above high.
    uint32_t revoluteFlags = 0;
    float limitLow = 0;
    float limitHigh = 0;
    // The motor: a target rate of the angle in radians per second, reached
    // with at most the given force (torque) in each step.
    float motorVelocity = 0;
    float motorMaxForce = 0;
    // Distance joints: the range of the anchors' distance, and the spring
    // (force per unit past an end of the range, and per unit of speed).
    // Revolute joints: the spring's torque per radian from the target angle
    // (radians) and per radian per second.
    uint32_t distanceFlags = 0;
    float minDistance = 0;
    float maxDistance = 0;
    float spring = 0;
    float damper = 0;
    float springTarget = 0;
    // Six-degree joints (anchors held together): the turn of the second
    // frame against the first about the axis (twist, radians, low not above
    // high, within a turn either way), and the swings about the frame's other
    // two directions (the axis across the normal, then the normal), each at
    // most pi. Locked axes stay at zero.
    uint32_t d6Flags = 0; // NxD6JointFlag
    float twistLow = 0;
    float twistHigh = 0;
    float swing1Limit = 0;
    float swing2Limit = 0;
    // The anchors' offset along the frame's axis, normal and the direction
    // across them: locked (held together), limited (within the linear limit
    // of the start) or free.
    uint32_t linearMotion[3] = {NX_D6MOTION_LOCKED, NX_D6MOTION_LOCKED, NX_D6MOTION_LOCKED};
    float linearLimit = 0;
    // Drives along the same three directions, of the twist, of both swings
    // and of all three turns at once; their targets in the first frame.
    NxJointDriveDesc linearDrive[3];
    NxJointDriveDesc twistDrive;
    NxJointDriveDesc swingDrive;
    NxJointDriveDesc slerpDrive;
    NxVec3 drivePosition{0, 0, 0};
    NxQuat driveOrientation{0, 0, 0, 1};
    NxVec3 driveLinearVelocity{0, 0, 0};
    NxVec3 driveAngularVelocity{0, 0, 0};
    // Six-degree joints: after each step, a separation along the locked
    // directions beyond projectionDistance (and, in NX_JPM_POINT_MINDIST,
    // a turn between the frames beyond projectionAngle, radians, with every
    // turn locked) is taken back to that tolerance by moving the second
    // actor (the first when the second cannot move), where the solver left
    // the bodies too far apart.
    uint32_t projectionMode = 0; // NxJointProjectionMode
    float projectionDistance = 0.1f;
    float projectionAngle = 0.0872665f;

    // Finite frames within kMaxKitMagnitude, unit-length axes and normals,
    // at least one dynamic actor, not the same actor twice, break limits
    // above zero, limits in [-2 pi, 2 pi] and ordered, a finite motor whose
    // force is not negative, finite distances and springs that are not
    // negative.
    bool isValid() const;
};

struct NxSceneDesc
{
    NxVec3 gravity{0, 0, 0};
    float maxTimestep = 0.016666668f;
    uint32_t maxIter = 8;
    int timeStepMethod = 0; // 0 fixed, 1 variable
    uint32_t flags = 0;
    void* userData = nullptr;
};

// The seven words the SDK is created with.
struct NxPhysicsSDKDesc
{
    uint32_t hwPageSize = 65536;
    uint32_t hwPageMax = 256;
    uint32_t hwConvexMax = 2048;
    uint32_t cookerThreadMask = 0;
    uint32_t flags = 0x80000000u;
    uint32_t simulationThreads = 128;
    uint32_t threadMask = 0xFFFFFFFFu;

    // The first word 65536; the second, third and sixth powers of two.
    bool isValid() const;
};

// ---------------------------------------------------------------------------
// Kit objects. Made and released only through their owners.

class NxMaterial
{
public:
    uint16_t getMaterialIndex() const { return m_Index; }
    void loadFromDesc(const NxMaterialDesc& desc) { m_Desc = desc; }
    void saveToDesc(NxMaterialDesc& desc) const { desc = m_Desc; }

private:
    friend class NxScene;
    NxMaterialDesc m_Desc;
    uint16_t m_Index = 0;
};

struct NxShapeBackend;

class NxShape
{
public:
    NxShapeType getType() const { return m_Type; }
    NxActor& getActor() const { return *m_Actor; }
    void* userData = nullptr;

    uint16_t getGroup() const { return m_Group; }
    void setGroup(uint16_t group);
    bool getFlag(uint32_t flag) const { return (m_Flags & flag) != 0; }
    void setFlag(uint32_t flag, bool value);
    uint32_t getFlags() const { return m_Flags; }
    uint16_t getMaterial() const { return m_Material; }
    void setMaterial(uint16_t index) { m_Material = index; }

    NxMat34 getLocalPose() const { return m_LocalPose; }
    void setLocalPose(const NxMat34& pose);
    NxMat34 getGlobalPose() const;
    // Sets the local pose so that the shape lands at pose in the world.
    void setGlobalPose(const NxMat34& pose);
    NxVec3 getGlobalPosition() const { return getGlobalPose().t; }

    // Box half extents.
    NxVec3 getDimensions() const { return m_Dimensions; }
    void setDimensions(const NxVec3& halfExtents);
    float getRadius() const { return m_Radius; }
    void setRadius(float radius);
    float getHeight() const { return m_Height; }
    uint32_t getCapsuleFlags() const { return m_CapsuleFlags; }
    void setHeight(float height);

    // Wheel shapes. Each setter refuses what the descriptor would (through
    // the error stream) and keeps the old value.
    float getSuspensionTravel() const { return m_Wheel.travel; }
    void setSuspensionTravel(float travel);
    NxSpringDesc getSuspension() const { return m_Wheel.suspension; }
    void setSuspension(const NxSpringDesc& spring);
    NxTireFunctionDesc getLongitudalTireForceFunction() const { return m_Wheel.longitudal; }
    void setLongitudalTireForceFunction(const NxTireFunctionDesc& function);
    NxTireFunctionDesc getLateralTireForceFunction() const { return m_Wheel.lateral; }
    void setLateralTireForceFunction(const NxTireFunctionDesc& function);
    float getInverseWheelMass() const { return m_Wheel.inverseMass; }
    void setInverseWheelMass(float inverseMass);
    uint32_t getWheelFlags() const { return m_Wheel.flags; }
    float getMotorTorque() const { return m_Wheel.motorTorque; }
    void setMotorTorque(float torque);
    float getBrakeTorque() const { return m_Wheel.brakeTorque; }
    void setBrakeTorque(float torque);
    // Radians about the shape's y axis.
    float getSteerAngle() const { return m_Wheel.steerAngle; }
    void setSteerAngle(float angle);
    // Radians per second about the axle.
    float getAxleSpeed() const { return m_Wheel.axleSpeed; }
    void setAxleSpeed(float speed);
    // The shape the wheel touched in the last step (null when none) and the
    // contact.
    NxShape* getContact(NxWheelContactData& contact) const;

    // The kit mesh of a convex or triangle-mesh shape; null for the others.
    class NxCollisionMesh* getMesh() const { return m_Mesh; }
    uint32_t getMeshFlags() const { return m_MeshFlags; }
    // Height field shapes: their field and scales.
    const NxHeightField* getHeightField() const { return m_HeightField; }
    float getHeightScale() const { return m_HeightScale; }
    float getRowScale() const { return m_RowScale; }
    float getColumnScale() const { return m_ColumnScale; }
    uint16_t getHoleMaterial() const { return m_HoleMaterial; }
    uint16_t getMaterialIndexHighBits() const { return m_MaterialHighBits; }

    void* getCCDSkeleton() const { return m_CCDSkeleton; }
    void setCCDSkeleton(void* skeleton) { m_CCDSkeleton = skeleton; }

    NxBounds3 getWorldBounds() const;
    // The shape's own ray test; layer and trigger flags play no role.
    bool raycast(const NxRay& ray, float maxDistance, NxRaycastHit& hit) const;
    // Exact overlap of the shape with a sphere or a capsule.
    bool checkOverlapSphere(const NxSphere& sphere) const;
    bool checkOverlapCapsule(const NxCapsule& capsule) const;

    // Creation order within the process; breaks ties between equal distances.
    uint64_t getSerial() const { return m_Serial; }

private:
    friend class NxActor;
    friend class NxScene;
    friend class NxCloth;
    friend struct NxSceneSimulation;
    NxShape() = default;
    ~NxShape();

    NxActor* m_Actor = nullptr;
    NxShapeType m_Type = NX_SHAPE_BOX;
    NxMat34 m_LocalPose = NxIdentityPose();
    uint32_t m_Flags = 0;
    uint16_t m_Group = 0;
    uint16_t m_Material = 0;
    NxVec3 m_Dimensions{0, 0, 0};
    float m_Radius = 0;
    float m_Height = 0;
    uint32_t m_CapsuleFlags = 0;
    class NxCollisionMesh* m_Mesh = nullptr;
    uint32_t m_MeshFlags = 0;
    const NxHeightField* m_HeightField = nullptr;
    float m_HeightScale = 1.0f;
    float m_RowScale = 1.0f;
    float m_ColumnScale = 1.0f;
    uint16_t m_HoleMaterial = 0;
    uint16_t m_MaterialHighBits = 0;
    void* m_CCDSkeleton = nullptr;
    float m_Density = 1.0f;
    uint64_t m_Serial = 0;
    NxShapeBackend* m_Backend = nullptr;
    struct WheelState
    {
        float travel = 1.0f;
        NxSpringDesc suspension;
        NxTireFunctionDesc longitudal;
        NxTireFunctionDesc lateral;
        float inverseMass = 1.0f;
        uint32_t flags = 0;
        float motorTorque = 0;
        float brakeTorque = 0;
        float steerAngle = 0;
        float axleSpeed = 0;
        float compression = -1; // -1: no contact in the last step
        NxShape* touched = nullptr;
        NxWheelContactData contact;
    };
    WheelState m_Wheel;
    bool ReportIfBad(bool bad, const char* what) const;
};

struct NxActorBackend;

class NxActor
{
public:
    NxScene& getScene() const { return *m_Scene; }
    void* userData = nullptr;

    bool isDynamic() const { return m_IsDynamic; }
    uint16_t getGroup() const { return m_Group; }
    void setGroup(uint16_t group) { m_Group = group; }
    void raiseActorFlag(uint32_t flag) { m_ActorFlags |= flag; }
    void clearActorFlag(uint32_t flag) { m_ActorFlags &= ~flag; }
    bool readActorFlag(uint32_t flag) const { return (m_ActorFlags & flag) != 0; }

    // Shapes in creation order.
    uint32_t getNbShapes() const { return static_cast<uint32_t>(m_Shapes.size()); }
    NxShape* const* getShapes() const { return m_Shapes.data(); }
    // Null (reported) when the descriptor is invalid.
    NxShape* createShape(const NxShapeDesc& desc);
    void releaseShape(NxShape& shape);

    // Pose of the actor frame.
    NxMat34 getGlobalPose() const { return m_Pose; }
    NxVec3 getGlobalPosition() const { return m_Pose.t; }
    NxQuat getGlobalOrientationQuat() const { return NxMat33ToQuat(m_Pose.M); }
    NxMat33 getGlobalOrientation() const { return m_Pose.M; }
    void setGlobalPose(const NxMat34& pose);
    void setGlobalPosition(const NxVec3& position);
    void setGlobalOrientation(const NxMat33& rotation);
    void setGlobalOrientationQuat(const NxQuat& rotation);
    // Kinematic targets: kept for the next step; the pose itself is unchanged.
    void moveGlobalPose(const NxMat34& pose);
    void moveGlobalPosition(const NxVec3& position);
    void moveGlobalOrientation(const NxMat33& rotation);
    void moveGlobalOrientationQuat(const NxQuat& rotation);
    bool hasKinematicTarget() const { return m_HasKinematicTarget; }
    NxMat34 getKinematicTarget() const { return m_KinematicTarget; }

    // Body state; static actors answer zeros and ignore the setters.
    void raiseBodyFlag(uint32_t flag);
    void clearBodyFlag(uint32_t flag);
    bool readBodyFlag(uint32_t flag) const { return (m_BodyFlags & flag) != 0; }
    void setMass(float mass);
    float getMass() const { return m_Mass; }
    void setCMassOffsetLocalPosition(const NxVec3& position);
    void setCMassOffsetLocalPose(const NxMat34& pose);
    NxMat34 getCMassLocalPose() const { return m_MassLocalPose; }
    NxVec3 getCMassGlobalPosition() const;
    void setMassSpaceInertiaTensor(const NxVec3& inertia);
    NxVec3 getMassSpaceInertiaTensor() const { return m_MassSpaceInertia; }
    // Spreads totalMass (or, with totalMass 0, density times volume) over the
    // solid shapes by volume and derives the centre of mass and the principal
    // inertia from them; trigger shapes add nothing. False, with nothing
    // changed, when no solid shape exists.
    bool updateMassFromShapes(float density, float totalMass);

    void setLinearVelocity(const NxVec3& velocity);
    NxVec3 getLinearVelocity() const;
    void setAngularVelocity(const NxVec3& velocity);
    NxVec3 getAngularVelocity() const;
    void setLinearDamping(float damping);
    float getLinearDamping() const { return m_LinearDamping; }
    void setAngularDamping(float damping);
    float getAngularDamping() const { return m_AngularDamping; }
    void setMaxAngularVelocity(float value) { m_MaxAngularVelocity = value; }
    float getMaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void setSolverIterationCount(uint32_t count) { m_SolverIterationCount = count; }
    uint32_t getSolverIterationCount() const { return m_SolverIterationCount; }
    void setSleepLinearVelocity(float value) { m_SleepLinearVelocity = value; }
    float getSleepLinearVelocity() const { return m_SleepLinearVelocity; }
    void setSleepAngularVelocity(float value) { m_SleepAngularVelocity = value; }
    float getSleepAngularVelocity() const { return m_SleepAngularVelocity; }

    void wakeUp(float wakeCounter = 0.39999998f);
    void putToSleep();
    bool isSleeping() const;
    float getWakeUpCounter() const { return m_WakeCounter; }

    // Forces on kinematic bodies and static actors do nothing.
    void addForce(const NxVec3& force, NxForceMode mode = NX_FORCE, bool wakeup = true);
    void addLocalForce(const NxVec3& force, NxForceMode mode = NX_FORCE, bool wakeup = true);
    void addTorque(const NxVec3& torque, NxForceMode mode = NX_FORCE, bool wakeup = true);
    void addLocalTorque(const NxVec3& torque, NxForceMode mode = NX_FORCE, bool wakeup = true);
    void addForceAtPos(const NxVec3& force, const NxVec3& position, NxForceMode mode = NX_FORCE, bool wakeup = true);
    NxVec3 getAccumulatedForce() const { return m_Force; }
    NxVec3 getAccumulatedTorque() const { return m_Torque; }

    // The body's state as a descriptor, for carrying it to a new actor.
    bool saveBodyToDesc(NxBodyDesc& desc) const;

    // A sweep of all the actor's solid shapes along motion; hits in order of
    // their fraction. Returns the number written to hits (at most capacity).
    uint32_t linearSweep(const NxVec3& motion, uint32_t flags, uint32_t capacity, NxSweepQueryHit* hits) const;

private:
    friend class NxScene;
    friend class NxShape;
    friend struct NxSceneSimulation;
    friend class NxJoint;
    friend class NxCloth;
    NxActor() = default;
    ~NxActor();

    bool ReportIfBad(bool bad, const char* what) const;
    void PoseChanged();
    void SyncBody();

    NxScene* m_Scene = nullptr;
    bool m_IsDynamic = false;
    uint16_t m_Group = 0;
    uint32_t m_ActorFlags = 0;
    std::vector<NxShape*> m_Shapes;
    NxMat34 m_Pose = NxIdentityPose();
    NxMat34 m_KinematicTarget = NxIdentityPose();
    bool m_HasKinematicTarget = false;

    uint32_t m_BodyFlags = 0;
    float m_Mass = 0;
    NxMat34 m_MassLocalPose = NxIdentityPose();
    NxVec3 m_MassSpaceInertia{0, 0, 0};
    NxVec3 m_LinearVelocity{0, 0, 0};
    NxVec3 m_AngularVelocity{0, 0, 0};
    float m_LinearDamping = 0;
    float m_AngularDamping = 0;
    float m_MaxAngularVelocity = -1;
    float m_CCDMotionThreshold = 0;
    uint32_t m_SolverIterationCount = 4;
    float m_SleepLinearVelocity = -1;
    float m_SleepAngularVelocity = -1;
    float m_SleepEnergyThreshold = -1;
    float m_SleepDamping = 0;
    float m_ContactReportThreshold = NX_MAX_F32;
    float m_WakeCounter = 0;
    NxVec3 m_Force{0, 0, 0};
    NxVec3 m_Torque{0, 0, 0};
    NxActorBackend* m_Backend = nullptr;
};

class NxPhysicsSDK;
struct NxSceneBackend;

struct NxJointBackend;

class NxJoint
{
public:
    void* userData = nullptr;
    NxJointType getType() const { return m_Desc.type; }
    NxJointState getState() const { return m_State; }
    void saveToDesc(NxJointDesc& desc) const { desc = m_Desc; }
    // Refused (reported, nothing changed) when invalid or the actors differ.
    bool loadFromDesc(const NxJointDesc& desc);
    // Wakes the joined bodies, so that the new limits are tried at once.
    void setBreakable(float maxForce, float maxTorque);
    // A distance joint's anchors' distance; 0 for other joints.
    float getDistance() const;
    // A six-degree joint's twist (as getAngle measures a revolute joint's)
    // and the angle between its frames' axes, radians; 0 for other joints.
    float getTwistAngle() const;
    float getSwingAngle() const;
    // A revolute joint's angle from the second frame to the first, radians,
    // and its rate; 0 for other joints.
    float getAngle() const;
    float getVelocity() const;

private:
    friend class NxScene;
    friend struct NxSceneSimulation;
    NxJoint() = default;
    ~NxJoint();
    void Build();
    // A distance or revolute joint's spring for the coming step.
    void ApplySpring();
    // A six-degree joint's projection after the step (see NxJointDesc).
    void Project();
    // The actor's simulated body behind the kit, untyped here.
    static void* BodyOf(NxActor* actor);

    NxScene* m_Scene = nullptr;
    NxJointDesc m_Desc;
    NxJointState m_State = NX_JS_SIMULATING;
    NxJointBackend* m_Backend = nullptr;
};

class NxScene
{
public:
    NxPhysicsSDK& getPhysicsSDK() const { return *m_SDK; }
    void* userData = nullptr;

    void setGravity(const NxVec3& gravity);
    void getGravity(NxVec3& gravity) const { gravity = m_Gravity; }
    void setTiming(float maxTimestep, uint32_t maxIter, int method);

    // One step of elapsed seconds (no substeps): kinematic targets and the
    // accumulated forces apply first, poses and velocities are read back,
    // and the step's reports wait for fetchResults. A step of 0 moves
    // nothing but still finds contacts and triggers. Negative or non-finite
    // times are refused.
    void simulate(float elapsed);
    void flushStream() {}
    void flushCaches() {}
    // Delivers the last step's reports to the installed report objects.
    bool fetchResults(NxSimulationStatus status, bool block = true);
    void setUserTriggerReport(NxUserTriggerReport* report) { m_TriggerReport = report; }
    NxUserTriggerReport* getUserTriggerReport() const { return m_TriggerReport; }
    void setUserContactReport(NxUserContactReport* report) { m_ContactReport = report; }
    NxUserContactReport* getUserContactReport() const { return m_ContactReport; }
    // Steps made so far (zero-length ones included).
    uint64_t getStepCount() const { return m_StepCount; }

    // Null (reported) when a descriptor is invalid.
    NxActor* createActor(const NxActorDesc& desc);
    void releaseActor(NxActor& actor);
    uint32_t getNbActors() const { return static_cast<uint32_t>(m_Actors.size()); }
    NxActor** getActors() { return m_Actors.data(); }
    uint32_t getNbStaticShapes() const;
    uint32_t getNbJoints() const { return static_cast<uint32_t>(m_Joints.size()); }
    NxJoint* const* getJoints() const { return m_Joints.data(); }
    // Null (reported) when the descriptor is invalid.
    NxJoint* createJoint(const NxJointDesc& desc);
    void releaseJoint(NxJoint& joint);
    void setUserNotify(NxUserNotify* notify) { m_Notify = notify; }

    // Cloths step with the scene, after its bodies. Null (reported) for an
    // invalid descriptor (PhysicsKitCloth.h).
    NxCloth* createCloth(const NxClothDesc& desc);
    void releaseCloth(NxCloth& cloth);
    uint32_t getNbCloths() const { return static_cast<uint32_t>(m_Cloths.size()); }
    NxCloth** getCloths() { return m_Cloths.data(); }

    // Index 0 is the default material and always exists.
    NxMaterial* createMaterial(const NxMaterialDesc& desc);
    void releaseMaterial(NxMaterial& material);
    NxMaterial* getMaterialFromIndex(uint16_t index);
    uint32_t getNbMaterials() const;

    // Groups are 0..31; other values are ignored (and read as colliding).
    void setGroupCollisionFlag(uint16_t group1, uint16_t group2, bool enable);
    bool getGroupCollisionFlag(uint16_t group1, uint16_t group2) const;
    // Actor groups 0..2.
    void setActorGroupPairFlags(uint16_t group1, uint16_t group2, uint32_t flags);
    uint32_t getActorGroupPairFlags(uint16_t group1, uint16_t group2) const;
    void setShapePairFlags(NxShape& a, NxShape& b, uint32_t flags);
    uint32_t getShapePairFlags(NxShape& a, NxShape& b) const;
    // Whether two shapes may touch: different actors, their groups collide,
    // and the pair is not ignored.
    bool shapesMayPair(const NxShape& a, const NxShape& b) const;

    // Queries. groups is a mask of shape groups (bit g selects group g);
    // shapesType a NxShapesType. Shapes with NX_SF_DISABLE_RAYCASTING are
    // invisible to rays.
    NxShape* raycastClosestShape(const NxRay& ray, NxShapesType shapesType, NxRaycastHit& hit, uint32_t groups,
        float maxDist) const;
    bool raycastAnyShape(const NxRay& ray, NxShapesType shapesType, uint32_t groups, float maxDist) const;
    // Reports every hit by distance, ties by creation order; the number of hits.
    uint32_t raycastAllShapes(const NxRay& ray, NxUserRaycastReport& report, NxShapesType shapesType,
        uint32_t groups, float maxDist) const;
    // Hits in order of fraction; the number written (at most capacity).
    uint32_t linearCapsuleSweep(const NxCapsule& capsule, const NxVec3& motion, uint32_t flags, uint32_t capacity,
        NxSweepQueryHit* hits, uint32_t groups) const;
    // Shapes whose bounds touch the sphere, to report in one batch.
    uint32_t overlapSphereShapes(const NxSphere& sphere, NxShapesType shapesType, NxUserEntityReport& report,
        uint32_t groups) const;
    bool checkOverlapSphere(const NxSphere& sphere, NxShapesType shapesType, uint32_t groups) const;
    bool checkOverlapCapsule(const NxCapsule& capsule, NxShapesType shapesType, uint32_t groups) const;

    // Every shape whose bounds a ray segment or a box touches (broadphase
    // candidates, no exact test).
    void collectCandidates(const NxVec3& from, const NxVec3& to, std::vector<NxShape*>& out) const;
    void collectCandidates(const NxBounds3& bounds, std::vector<NxShape*>& out) const;

private:
    friend class NxPhysicsSDK;
    friend class NxActor;
    friend class NxShape;
    friend class NxJoint;
    friend class NxCloth;
    NxScene() = default;
    ~NxScene();

    void UpdateLeaf(NxShape& shape);
    void SyncObject(NxActor& actor);
    void ActorMoved(NxActor& actor);
    void ShapeAdded(NxShape& shape);
    void ShapeChanged(NxShape& shape, bool geometry);
    void RebuildCompound(NxActor& actor);
    void Report(NxErrorCode code, const char* message) const;
    friend struct NxSceneSimulation;
    void ForgetShape(const NxShape& shape);
    void ForgetActor(const NxActor& actor);

    void ReleaseJointsOf(const NxActor& actor);
    // Suspension and tire forces of every wheel on an awake body, before
    // the step; each wheel's contact after it.
    void StepWheels(float elapsed);
    std::vector<NxJoint*> m_Joints;
    std::vector<NxCloth*> m_Cloths;
    NxUserNotify* m_Notify = nullptr;
    NxUserTriggerReport* m_TriggerReport = nullptr;
    NxUserContactReport* m_ContactReport = nullptr;
    uint64_t m_StepCount = 0;
    // Shapes, groups or the group matrix changed since the broadphase
    // filters were last set.
    bool m_FiltersDirty = false;
    void RefreshFilters();

    NxPhysicsSDK* m_SDK = nullptr;
    NxVec3 m_Gravity{0, 0, 0};
    float m_MaxTimestep = 0.016666668f;
    uint32_t m_MaxIter = 8;
    int m_TimeStepMethod = 0;
    std::vector<NxActor*> m_Actors;
    std::vector<NxMaterial*> m_Materials;
    uint32_t m_GroupCollision[32];
    uint32_t m_ActorGroupPairFlags[3][3] = {};
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, uint32_t>> m_ShapePairFlags;
    NxSceneBackend* m_Backend = nullptr;
};

class NxPhysicsSDK
{
public:
    // The parameter's value; 0 for numbers the kit does not know.
    float getParameter(NxParameter parameter) const;
    // False (reported) for unknown numbers and values that are not finite.
    bool setParameter(NxParameter parameter, float value);

    NxScene* createScene(const NxSceneDesc& desc);
    void releaseScene(NxScene& scene);
    uint32_t getNbScenes() const { return static_cast<uint32_t>(m_Scenes.size()); }

    // A CCD skeleton from a simple triangle mesh (kept as its vertex count;
    // continuous collision joins with the simulation step).
    void* createCCDSkeleton(const NxVec3* vertices, uint32_t vertexCount, const uint32_t* triangles,
        uint32_t triangleCount);
    void releaseCCDSkeleton(void* skeleton);

    // A cloth mesh from its cooked form (PhysicsKitCloth.h); null (reported)
    // for a stream that holds none. Released once no cloth uses it.
    NxClothMesh* createClothMesh(const NxStream& stream);
    // False (reported) while a cloth still uses the mesh.
    bool releaseClothMesh(NxClothMesh& mesh);
    uint32_t getNbClothMeshes() const { return m_ClothMeshes; }
    uint32_t getNbCCDSkeletons() const { return m_Skeletons; }

    NxUserOutputStream* getOutputStream() const { return m_Output; }
    void report(NxErrorCode code, const char* message, const char* file, int line) const;
    void release();

private:
    friend NxPhysicsSDK* NxCreatePhysicsSDK(uint32_t, NxUserAllocator*, NxUserOutputStream*,
        const NxPhysicsSDKDesc&, int*);
    NxPhysicsSDK() = default;
    ~NxPhysicsSDK();

    NxUserAllocator* m_Allocator = nullptr;
    NxUserOutputStream* m_Output = nullptr;
    float m_Parameters[NX_PARAMS_NUM_VALUES] = {};
    std::vector<NxScene*> m_Scenes;
    uint32_t m_Skeletons = 0;
    uint32_t m_ClothMeshes = 0;
};

// Null when the version is not 2.8.3, the descriptor is invalid or an SDK
// exists already; errorCode (when given) then says why (NXE_*). The
// allocator and output stream must outlive the SDK.
NxPhysicsSDK* NxCreatePhysicsSDK(uint32_t version, NxUserAllocator* allocator, NxUserOutputStream* outputStream,
    const NxPhysicsSDKDesc& desc, int* errorCode = nullptr);

// The cooking library: started once with the SDK's output stream.
bool NxInitCooking(NxUserAllocator* allocator, NxUserOutputStream* outputStream);
void NxCloseCooking();
