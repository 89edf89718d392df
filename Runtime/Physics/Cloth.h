// Cloth: the common part of the two cloth components. It owns one kit cloth
// built from a welded copy of a mesh (one particle per distinct position),
// keeps the cloth's physical parameters (checked and clamped here, then
// handed to the live kit cloth), feeds the kit an external acceleration
// with a random part once per fixed step, and pauses the simulation while
// the component is disabled or its renderer is not seen.
//
// The buffers: the kit writes simulated positions, normals, triangles and
// (for a tearable cloth) each torn particle's parent straight into the
// simulated arrays after every completed step. In the shared layout those
// arrays are also what is drawn; in the split layout (welding merged
// vertices whose texture coordinates or colours differ, and always for
// skinned cloth) every mesh vertex keeps its own render vertex and the
// vertex map names the particle that drives it. Indices are 16-bit, so a
// cloth holds at most 65536 particles and render vertices.
//
// Main thread only; the kit writes the buffers during its scene's step.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics/Collider.h"

#include <cstdint>
#include <vector>

class NxCloth;
class NxClothMesh;
class NxScene;
struct NxClothDesc;
struct NxMeshData;


// The stored name of a cloth's mesh reference (the rendering side's Mesh).
struct ClothMeshAsset
{
    static const char* GetClassStringStatic() { return "Mesh"; }
};

// The shared generator of the cloths' random accelerations: xorshift with
// the shift triple 11, 8, 19, restarted from seed 1 after every level load.
struct ClothRandom
{
    uint32_t x, y, z, w;
    void Reset();
    uint32_t Next();
    // In [0, 1).
    float NextFraction();
};
ClothRandom& GetClothRandom();

class Cloth : public Behaviour
{
    NUVRA_OBJECT_CLASS(Cloth, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Cloth(MemoryLabel label, ObjectCreationMode mode);
    ~Cloth() override;

    static void InitializeClass();
    static void CleanupClass();
    static void ResetRandom();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    // Accelerations from files that are not finite become 0: the kit would
    // refuse them at every step.
    void CheckConsistency() override;
    void Deactivate(DeactivateOperation operation) override;
    void FixedUpdate() override;
    void SetEnabled(bool enabled) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_BendingStiffness, "m_BendingStiffness");
        transfer.Transfer(m_StretchingStiffness, "m_StretchingStiffness");
        transfer.Transfer(m_Damping, "m_Damping");
        transfer.Transfer(m_Thickness, "m_Thickness");
        transfer.Transfer(m_UseGravity, "m_UseGravity");
        transfer.Transfer(m_SelfCollision, "m_SelfCollision");
        transfer.Align();
        transfer.Transfer(m_ExternalAcceleration, "m_ExternalAcceleration", 0x200000);
        transfer.Transfer(m_RandomAcceleration, "m_RandomAcceleration", 0x200000);
    }

    // Each setter reports an out-of-range value ("value must be greater
    // than 0", ...) and stores its replacement; a changed value marks the
    // cloth to be woken at the next fixed step and reaches the kit cloth.
    void SetThickness(float value);
    void SetBendingStiffness(float value);
    void SetStretchingStiffness(float value);
    void SetDamping(float value);
    void SetUseGravity(bool value);
    void SetSelfCollision(bool value);
    void SetExternalAcceleration(const Vector3f& value);
    void SetRandomAcceleration(const Vector3f& value);
    float GetThickness() const { return m_Thickness; }
    float GetBendingStiffness() const { return m_BendingStiffness; }
    float GetStretchingStiffness() const { return m_StretchingStiffness; }
    float GetDamping() const { return m_Damping; }
    bool GetUseGravity() const { return m_UseGravity; }
    bool GetSelfCollision() const { return m_SelfCollision; }
    const Vector3f& GetExternalAcceleration() const { return m_ExternalAcceleration; }
    const Vector3f& GetRandomAcceleration() const { return m_RandomAcceleration; }

    // One pause request more (true) or less; with a kit cloth, any request
    // left pauses it and none resumes it.
    void ChangePauseCount(bool add);
    int GetPauseCount() const { return m_PauseCount; }
    bool IsPaused() const { return m_Paused; }
    bool IsWakePending() const { return m_WakePending; }
    NxCloth* GetKitCloth() const { return m_KitCloth; }

    // After a tear: the torn particles' attributes and the render buffers.
    virtual void ProcessTearing();

    // The buffers, as the renderers and the script interface read them.
    uint32_t m_SimulatedVertexCount = 0;
    uint32_t m_KitVertexCount = 0;
    uint32_t m_RenderVertexCount = 0;
    uint32_t m_SimulatedIndexCount = 0;
    uint32_t m_KitIndexCount = 0;
    uint32_t m_RenderIndexCount = 0;
    uint32_t m_KitParentIndexCount = 0;
    std::vector<Vector3f> m_SimulatedPositions;
    std::vector<Vector3f> m_RenderPositions;
    std::vector<Vector3f> m_SimulatedNormals;
    std::vector<Vector3f> m_RenderNormals;
    std::vector<uint16_t> m_SimulatedIndices;
    std::vector<uint16_t> m_RenderIndices;
    std::vector<Vector4f> m_Tangents;
    std::vector<Vector2f> m_TexCoords0;
    std::vector<Vector2f> m_TexCoords1;
    std::vector<uint32_t> m_Colors;
    std::vector<uint16_t> m_ParentIndices;
    std::vector<uint16_t> m_VertexMap;
    bool IsSplitLayout() const { return !m_VertexMap.empty(); }
    std::vector<Vector3f>& GetPositionsToDraw() { return IsSplitLayout() ? m_RenderPositions : m_SimulatedPositions; }
    std::vector<Vector3f>& GetNormalsToDraw() { return IsSplitLayout() ? m_RenderNormals : m_SimulatedNormals; }
    std::vector<uint16_t>& GetIndicesToDraw() { return IsSplitLayout() ? m_RenderIndices : m_SimulatedIndices; }

    // Fills the buffers from the mesh: to world moves the particles into
    // world space, skinned forces the split layout without attributes, the
    // tear multiplier (1 or 2) sizes the buffers for tearing. False (with
    // the reason logged) for no usable mesh or one too large for 16-bit
    // indices.
    bool SetupMeshData(bool toWorld, bool skinned, int tearMultiplier);
    // The welded particles and triangles cooked and made into a kit cloth
    // mesh; null after "Failed cooking cloth".
    NxClothMesh* CookClothMesh(bool tearable);
    void FillMeshDataDesc(NxMeshData& data);
    void FillClothDesc(NxClothDesc& desc, bool tearable);

protected:
    virtual void PauseSimulation();
    virtual void ResumeSimulation();
    virtual void Create() = 0;
    virtual void Cleanup();
    // The kit cloth with its mesh released, or with nothing when the kit
    // refused the descriptor.
    void ReleaseKitCloth();
    // The stored value changed: remember to wake the cloth.
    void MarkChanged() { m_WakePending = true; }
    void SetFlag(uint32_t flag, bool value);
    Object* GetMeshObject() const;

    PPtr<ClothMeshAsset> m_Mesh;
    float m_BendingStiffness;
    float m_StretchingStiffness;
    float m_Damping;
    float m_Thickness;
    bool m_UseGravity;
    bool m_SelfCollision;
    Vector3f m_ExternalAcceleration;
    Vector3f m_RandomAcceleration;
    NxCloth* m_KitCloth;
    NxScene* m_KitScene;
    int m_PauseCount;
    bool m_Paused;
    bool m_WakePending;
    BehaviourUpdateNode m_UpdateNode;
};

// A cloth attached to a collider when the cloth is made.
struct ClothAttachment
{
    PPtr<Collider> m_Collider;
    bool m_TwoWayInteraction = false;
    bool m_Tearable = false;

    static const char* GetTypeString() { return "ClothAttachment"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Collider, "m_Collider");
        transfer.Transfer(m_TwoWayInteraction, "m_TwoWayInteraction");
        transfer.Transfer(m_Tearable, "m_Tearable");
    }
};

// A free-standing cloth simulated in world space in the main physics scene:
// it collides with the scene's shapes, can be attached to colliders, pushed
// at a position, filled with pressure and torn. Its cloth renderer draws it.
class InteractiveCloth : public Cloth
{
    NUVRA_OBJECT_CLASS(InteractiveCloth, Cloth)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    InteractiveCloth(MemoryLabel label, ObjectCreationMode mode);
    ~InteractiveCloth() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void FixedUpdate() override;
    void ProcessTearing() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Mesh, "m_Mesh");
        transfer.Transfer(m_Friction, "m_Friction");
        transfer.Transfer(m_Density, "m_Density");
        transfer.Transfer(m_Pressure, "m_Pressure");
        transfer.Transfer(m_CollisionResponse, "m_CollisionResponse");
        transfer.Transfer(m_AttachmentTearFactor, "m_AttachmentTearFactor");
        transfer.Transfer(m_AttachmentResponse, "m_AttachmentResponse");
        transfer.Transfer(m_TearFactor, "m_TearFactor");
        transfer.Transfer(m_AttachedColliders, "m_AttachedColliders");
    }

    void SetFriction(float value);
    void SetDensity(float value);
    void SetPressure(float value);
    void SetCollisionResponse(float value);
    void SetTearFactor(float value);
    void SetAttachmentTearFactor(float value);
    void SetAttachmentResponse(float value);
    void SetMesh(int meshInstanceID);
    float GetFriction() const { return m_Friction; }
    float GetDensity() const { return m_Density; }
    float GetPressure() const { return m_Pressure; }
    float GetCollisionResponse() const { return m_CollisionResponse; }
    float GetTearFactor() const { return m_TearFactor; }
    float GetAttachmentTearFactor() const { return m_AttachmentTearFactor; }
    float GetAttachmentResponse() const { return m_AttachmentResponse; }
    int GetMeshInstanceID() const { return m_Mesh.GetInstanceID(); }
    bool IsTorn() const { return m_Torn; }

    // Without a kit cloth these do nothing.
    bool AttachToCollider(Collider* collider, bool tearable, bool twoWay);
    void DetachFromCollider(Collider* collider);
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, float radius, int mode);

    std::vector<ClothAttachment> m_AttachedColliders;

protected:
    void PauseSimulation() override;
    void ResumeSimulation() override;
    void Create() override;

private:
    void CheckTorn();

    float m_Friction;
    float m_Density;
    float m_Pressure;
    float m_CollisionResponse;
    float m_TearFactor;
    float m_AttachmentTearFactor;
    float m_AttachmentResponse;
    bool m_Torn;
    int m_CreationMesh;
};

// One particle's freedom around its skinned place: how far it may leave it
// (and the bias of that distance), and the collision sphere kept around it.
struct ClothConstrainCoefficients
{
    float maxDistance = 0.05f;
    float maxDistanceBias = 0;
    float collisionSphereRadius = 0.5f;
    float collisionSphereDistance = 0;

    static const char* GetTypeString() { return "ClothConstrainCoefficients"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(maxDistance, "maxDistance");
        transfer.Transfer(maxDistanceBias, "maxDistanceBias");
        transfer.Transfer(collisionSphereRadius, "collisionSphereRadius");
        transfer.Transfer(collisionSphereDistance, "collisionSphereDistance");
    }
};
static_assert(sizeof(ClothConstrainCoefficients) == 16, "four floats, as the kit and scripts read them");

// Part of a skinned character mesh moving as cloth around its skinned pose:
// every frame the skinned mesh renderer's skinned vertices become the
// particles' targets, each particle stays within its coefficient's maximum
// distance of its target (scaled by the fade weight), and the simulated
// vertices are written back over the skinned ones. The root bone's motion
// pushes the cloth through an extra acceleration. Skinned cloths live in
// the physics manager's cloth scenes, stepped once per frame by job
// workers; the renderer carries the cloth while it is enabled.
class SkinnedCloth : public Cloth
{
    NUVRA_OBJECT_CLASS(SkinnedCloth, Cloth)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SkinnedCloth(MemoryLabel label, ObjectCreationMode mode);
    ~SkinnedCloth() override;

    void Reset() override;
    void LateUpdate() override;
    void SetEnabled(bool enabled) override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // The base's cleanup; the skinned mesh renderer then forgets the cloth.
    void Cleanup() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_WorldVelocityScale, "m_WorldVelocityScale");
        transfer.Transfer(m_WorldAccelerationScale, "m_WorldAccelerationScale");
        transfer.Transfer(m_Coefficients, "m_Coefficients", 1);
    }

    float GetWorldVelocityScale() const { return m_WorldVelocityScale; }
    void SetWorldVelocityScale(float value) { m_WorldVelocityScale = value; }
    float GetWorldAccelerationScale() const { return m_WorldAccelerationScale; }
    void SetWorldAccelerationScale(float value) { m_WorldAccelerationScale = value; }
    const std::vector<ClothConstrainCoefficients>& GetCoefficients() const { return m_Coefficients; }
    // As many records as the cloth has particles.
    void SetCoefficients(const ClothConstrainCoefficients* records);
    void SetEnabledFading(bool enabled, float fadeTime);
    float GetFadeWeight() const { return m_FadeWeight; }
    float GetFadeTarget() const { return m_FadeTarget; }

    // This frame's skinned vertices (normals and tangents may be null), in
    // the renderer's interleaved stream of byteStride; kept as the streams
    // the step writes back into.
    void SetSkinnedInput(const void* vertices, const void* normals, const void* tangents, int byteStride);
    // After the cloth scene's step: the simulated vertices over the
    // remembered streams.
    void WriteBack();
    // The coefficients the kit holds now: maximum distances scaled by the
    // fade weight.
    void ApplyCoefficients();
    // The cloth's root: the skinned mesh renderer's root bone, else its own
    // transform.
    Vector3f GetRootPosition() const;

protected:
    void Create() override;

private:
    float m_FadeWeight;
    float m_FadeTarget;
    float m_FadeTime;
    bool m_PlaceParticles;
    uint8_t* m_OutputPositions;
    uint8_t* m_OutputNormals;
    uint8_t* m_OutputTangents;
    int m_OutputStride;
    float m_RootRotationInverse[9];
    Vector3f m_PreviousRootPosition;
    Vector3f m_InertialVelocity;
    float m_WorldVelocityScale;
    float m_WorldAccelerationScale;
    std::vector<ClothConstrainCoefficients> m_Coefficients;
    int m_CreationMesh;
};

// The cloth scenes' step, once per frame after the late update: the skinned
// mesh renderers skin for their cloths, then each scene that holds cloth is
// stepped with the smoothed frame time (its gravity and its cloths'
// accelerations scaled to the fixed step) by a job of its own on the job
// workers, and its skinned cloths write back there. FinishClothScenes waits
// for the jobs (helping with them) and uploads what the skinned cloths
// wrote; StepClothScenes is both, as the player loop runs them.
void SimulateClothScenes();
void FinishClothScenes();
void StepClothScenes();
// The scene a new skinned cloth joins: a scene without cloth at once, else
// the least loaded (by particles).
NxScene* GetClothSceneForNewCloth();
