// The kit's cloth: a cloth mesh cooked from welded particles and triangles,
// and cloths made from it in a scene, simulated as a soft body of stretch
// and bending links by the scene's step. A cloth collides with the scene's
// convex shapes, triangle meshes and height fields, can be pinned to shapes
// (attachments), pushed at a position, inflated (pressure), torn where a
// link stretches past its tear factor, held near target positions
// (constraints, for skinned cloth), and kept from passing through itself
// (self-collision).
// After every completed step the cloth writes its particles, normals,
// triangles and, when it tore, each new particle's parent into the caller's
// mesh data, never past the maxima given there.
//
// The cooked form of a cloth mesh, all words little-endian 32-bit:
//   magic "NXCL", version 1, flags (256 tearable), vertex count,
//   triangle count, vertex count * 3 floats, triangle count * 3 indices.
// Main thread, except that a scene holding only cloths may be stepped on a
// worker thread of its own.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"

#include <atomic>
#include <cstdint>
#include <vector>

enum NxClothFlag : uint32_t
{
    NX_CLF_PRESSURE = 0x1,
    NX_CLF_STATIC = 0x2,
    NX_CLF_DISABLE_COLLISION = 0x4,
    NX_CLF_SELFCOLLISION = 0x8,
    NX_CLF_GRAVITY = 0x20,
    NX_CLF_BENDING = 0x40,
    NX_CLF_DAMPING = 0x100,
    NX_CLF_COLLISION_TWOWAY = 0x200,
    NX_CLF_TEARABLE = 0x1000,
};

enum NxClothAttachmentFlag : uint32_t
{
    NX_CLOTH_ATTACHMENT_TWOWAY = 1,
    NX_CLOTH_ATTACHMENT_TEARABLE = 2,
};

enum NxClothMeshFlag : uint32_t
{
    NX_CLOTH_MESH_16_BIT_INDICES = 2,
    NX_CLOTH_MESH_TEARABLE = 256,
};

enum NxMeshDataFlag : uint32_t
{
    NX_MDF_16_BIT_INDICES = 1,
};

struct NxClothMeshDesc
{
    uint32_t numVertices = 0;
    uint32_t numTriangles = 0;
    uint32_t pointStrideBytes = 12;
    uint32_t triangleStrideBytes = 6;
    const void* points = nullptr;
    const void* triangles = nullptr;
    uint32_t flags = 0;
};

class NxClothMesh
{
public:
    const std::vector<NxVec3>& getVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& getTriangles() const { return m_Triangles; }
    bool isTearable() const { return m_Tearable; }
    uint32_t getReferenceCount() const { return m_Users.load(); }

private:
    friend class NxPhysicsSDK;
    friend class NxScene;
    friend class NxCloth;
    std::vector<NxVec3> m_Vertices;
    std::vector<uint32_t> m_Triangles;
    bool m_Tearable = false;
    // Cloths made from the mesh; releasing it while one lives is refused.
    std::atomic<uint32_t> m_Users{0};
};

// Writes the cooked form; false for no particles, no or bad triangles (an
// index out of range), points that are not finite, or more than 65536
// particles with 16-bit indices.
bool NxCookClothMesh(const NxClothMeshDesc& desc, NxStream& stream);

// Where a cloth writes its results. The count words are the caller's; the
// cloth writes at most the maxima.
struct NxMeshData
{
    void* verticesPosBegin = nullptr;
    void* verticesNormalBegin = nullptr;
    uint32_t verticesPosByteStride = 0;
    uint32_t verticesNormalByteStride = 0;
    uint32_t maxVertices = 0;
    uint32_t* numVerticesPtr = nullptr;
    void* indicesBegin = nullptr;
    uint32_t indicesByteStride = 0;
    uint32_t maxIndices = 0;
    uint32_t* numIndicesPtr = nullptr;
    void* parentIndicesBegin = nullptr;
    uint32_t parentIndicesByteStride = 0;
    uint32_t maxParentIndices = 0;
    uint32_t* numParentIndicesPtr = nullptr;
    uint32_t flags = 0;
};

struct NxClothDesc
{
    NxClothMesh* clothMesh = nullptr;
    NxMat34 globalPose = NxIdentityPose();
    float thickness = 0.01f;
    float selfCollisionThickness = 0.2f;
    float density = 1.0f;
    float bendingStiffness = 1.0f;
    float stretchingStiffness = 1.0f;
    float hardStretchLimitationFactor = 1.0f;
    float dampingCoefficient = 0.5f;
    float friction = 0.5f;
    float pressure = 1.0f;
    float tearFactor = 1.5f;
    float attachmentTearFactor = 1.5f;
    float collisionResponseCoefficient = 0.2f;
    float attachmentResponseCoefficient = 0.2f;
    uint32_t solverIterations = 5;
    NxVec3 externalAcceleration{0, 0, 0};
    float wakeUpCounter = kKitWakeCounter;
    float sleepLinearVelocity = -1.0f;
    NxMeshData meshData;
    uint16_t collisionGroup = 0;
    uint32_t flags = NX_CLF_GRAVITY;
    void* userData = nullptr;

    // A mesh, finite values in their ranges (stiffnesses in (0, 1], damping
    // and friction in [0, 1], a positive density and thickness, tear factors
    // above 1) and mesh data with room for the mesh's particles.
    bool isValid() const;
};

struct NxClothBackend;

class NxCloth
{
public:
    NxScene& getScene() const { return *m_Scene; }
    NxClothMesh* getClothMesh() const { return m_Desc.clothMesh; }
    void* userData = nullptr;

    // Setters keep the previous value (reported) for one outside the range
    // isValid gives.
    void setThickness(float value);
    float getThickness() const { return m_Desc.thickness; }
    void setSelfCollisionThickness(float value);
    void setBendingStiffness(float value);
    float getBendingStiffness() const { return m_Desc.bendingStiffness; }
    void setStretchingStiffness(float value);
    float getStretchingStiffness() const { return m_Desc.stretchingStiffness; }
    void setDampingCoefficient(float value);
    float getDampingCoefficient() const { return m_Desc.dampingCoefficient; }
    void setFriction(float value);
    float getFriction() const { return m_Desc.friction; }
    void setPressure(float value);
    float getPressure() const { return m_Desc.pressure; }
    void setTearFactor(float value);
    float getTearFactor() const { return m_Desc.tearFactor; }
    void setAttachmentTearFactor(float value);
    void setCollisionResponseCoefficient(float value);
    void setAttachmentResponseCoefficient(float value);
    float getDensity() const { return m_Desc.density; }
    uint32_t getFlags() const { return m_Desc.flags; }
    void setFlags(uint32_t flags);
    void setExternalAcceleration(const NxVec3& acceleration);
    NxVec3 getExternalAcceleration() const { return m_Desc.externalAcceleration; }

    bool isSleeping() const { return m_Sleeping; }
    void wakeUp(float wakeCounter = kKitWakeCounter);
    void putToSleep();

    // Pins every particle within the shape (and the thickness): to the
    // shape's body when it has one, else in place. Flags NxClothAttachmentFlag.
    void attachToShape(const NxShape& shape, uint32_t flags);
    void detachFromShape(const NxShape& shape);
    // Force modes as the rigid bodies': 0 force, 1 impulse, 2 velocity
    // change, 3 smooth impulse, 4 smooth velocity change, 5 acceleration;
    // every particle within radius of position takes it.
    void addDirectedForceAtPos(const NxVec3& position, const NxVec3& force, float radius, int mode);

    uint32_t getNumberOfParticles() const;
    // Byte strides as given; count entries are read (the particle count).
    void setPositions(const void* buffer, uint32_t byteStride);
    void setConstrainPositions(const void* buffer, uint32_t byteStride);
    void setConstrainNormals(const void* buffer, uint32_t byteStride);
    // Four floats a particle: maximum distance, its bias, and the collision
    // sphere's radius and distance.
    void setConstrainCoefficients(const void* buffer, uint32_t byteStride);

private:
    friend class NxScene;
    friend struct NxSceneSimulation;
    NxCloth() = default;
    ~NxCloth();
    void Build();
    void ApplyParameters();
    void Step(float elapsed);
    void Tear();
    // Keeps particles at least the self-collision thickness apart, except
    // those that were that close in the cloth as made.
    void CollideWithItself();
    void WriteMeshData() const;
    void ForgetActor(const NxActor& actor);
    void Report(const char* message) const;

    NxScene* m_Scene = nullptr;
    NxClothDesc m_Desc;
    bool m_Sleeping = false;
    float m_WakeCounter = kKitWakeCounter;
    NxClothBackend* m_Backend = nullptr;
};
