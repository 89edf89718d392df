// The physics manager: the project's 3D physics settings (manager-context slot
// 9) and the owner of the physics kit for the whole process. Its class
// set-up starts the kit once (InitializePhysics: the SDK, the main and
// parking scenes, the report objects, the module interfaces, the level-unload
// rebuild), its clean-up stops it (CleanupPhysics). Loading the settings
// pushes gravity, the layer collision matrix, the default material and the
// kit parameters into the kit. When the kit refuses to start, the engine runs
// without physics and every operation here tests for the missing SDK.
//
// It also answers the scene queries (rays, capsule casts, sphere overlaps)
// against the main scene. Main thread only; the query paths only read.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/RaycastHit.h"

#include <cstdint>
#include <vector>

class Collider;
class NxPhysicsSDK;
class NxScene;


class PhysicsManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(PhysicsManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PhysicsManager(MemoryLabel label, ObjectCreationMode mode);
    ~PhysicsManager() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    // Stored values: the solver count in 1..100, a layer matrix of 32 words
    // (missing words collide with everything, extra words are dropped) and
    // finite settings (a non-finite one takes its default).
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    static void InitializeClass();
    static void CleanupClass();

    const Vector3f& GetGravity() const { return m_Gravity; }
    void SetGravity(const Vector3f& gravity);
    float GetBounceThreshold() const;
    void SetBounceThreshold(float value);
    float GetSleepVelocity() const;
    void SetSleepVelocity(float value);
    float GetSleepAngularVelocity() const;
    void SetSleepAngularVelocity(float value);
    float GetMaxAngularVelocity() const;
    void SetMaxAngularVelocity(float value);
    float GetMinPenetrationForPenalty() const;
    void SetMinPenetrationForPenalty(float value);
    int GetSolverIterationCount() const { return m_SolverIterationCount; }
    void SetSolverIterationCount(int count);
    bool GetRaycastsHitTriggers() const { return m_RaycastsHitTriggers; }
    void SetRaycastsHitTriggers(bool value) { m_RaycastsHitTriggers = value; }
    // False while the simulation writes body poses back to transforms.
    bool GetTransformMessageEnabled() const { return m_TransformMessageEnabled; }

    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2);
    const std::vector<uint32_t>& GetLayerCollisionMatrix() const { return m_LayerCollisionMatrix; }

    void ApplyDefaultMaterial();
    int GetDefaultMaterialID() const { return m_DefaultMaterial.GetInstanceID(); }
    void ApplyLayerCollisionMatrix();
    void WakeUpAllBodies();

    // The simulation, from the player loop's hooks: one kit step of the
    // fixed delta time with the poses written back (parents first) and the
    // reports sent; the zero-length step while time stands still; the
    // simulated poses before the first fixed step of a frame and the
    // smoothed ones after the last.
    void Simulate();
    void SimulateZeroTime();
    void ResetInterpolatedTransforms();
    void InterpolateBodies();
    // Sends the messages of what the last step reported.
    void ProcessReports();
    // Switches "OnTransformChanged" for the collider classes (and, with
    // bodiesToo, for Rigidbody) while simulated poses are written.
    void SetTransformMessagesEnabled(bool enabled, bool bodiesToo = false);
    // Settings reach the kit from the manager the slot holds: a manager
    // loaded beside it (a duplicate) keeps its values to itself.
    bool OwnsKitSettings() const;
    void ApplySettingsToKit();

    // Queries against the main scene (unit directions; +infinity reaches
    // everything). The all-hits answers live in shared vectors that the next
    // call of the same query overwrites.
    bool Raycast(const Ray& ray, float distance, RaycastHit& hit, int layerMask);
    bool RaycastTest(const Ray& ray, float distance, int layerMask);
    const std::vector<RaycastHit>& RaycastAll(const Ray& ray, float distance, int layerMask);
    bool CapsuleCast(const Vector3f& p1, const Vector3f& p2, float radius, const Vector3f& direction, float distance,
        RaycastHit& hit, int layerMask);
    const std::vector<RaycastHit>& CapsuleCastAll(const Vector3f& p1, const Vector3f& p2, float radius,
        const Vector3f& direction, float distance, int layerMask);
    const std::vector<Collider*>& OverlapSphere(const Vector3f& center, float radius, int layerMask);
    bool CheckSphere(const Vector3f& center, float radius, int layerMask);
    bool CheckCapsule(const Vector3f& start, const Vector3f& end, float radius, int layerMask);

private:
    void FillColliderClasses();
    void ApplyTransferredParameters();

    Vector3f m_Gravity;
    bool m_RaycastsHitTriggers;
    bool m_TransformMessageEnabled;
    PPtr<PhysicMaterial> m_DefaultMaterial;
    std::vector<Collider*> m_OverlapResults;
    int m_SolverIterationCount;
    std::vector<int> m_ColliderClasses;
    std::vector<uint32_t> m_LayerCollisionMatrix;
    // The stored kit parameters, as read; applied by the read transfer when
    // the kit runs.
    float m_BounceThreshold;
    float m_SleepVelocity;
    float m_SleepAngularVelocity;
    float m_MaxAngularVelocity;
    float m_MinPenetrationForPenalty;
};

PhysicsManager& GetPhysicsManager();
PhysicsManager* GetPhysicsManagerPtr();
// Null when the kit did not start.
NxPhysicsSDK* GetPhysicsSDK();
NxScene* GetPhysicsScene();
NxScene* GetParkingScene();

// Start-up and shutdown of the kit (the manager's class callbacks).
void InitializePhysics();
void CleanupPhysics();
void CreatePhysicsScenes();
// The level-unload callback: a fresh main scene when the old one is empty.
void RecreatePhysicsScene();
void InstallPhysicsReports();
void ReleasePhysicsReports();

template<class TransferFunction>
void PhysicsManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    constexpr MetaFlags kSettingFlags = 0x800;
    transfer.Transfer(m_Gravity, "m_Gravity", kSettingFlags);
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial", kSettingFlags);
    if constexpr (!TransferFunction::IsReading())
    {
        // Written from the kit where it runs.
        if (GetPhysicsSDK() != nullptr)
        {
            m_BounceThreshold = GetBounceThreshold();
            m_SleepVelocity = GetSleepVelocity();
            m_SleepAngularVelocity = GetSleepAngularVelocity();
            m_MaxAngularVelocity = GetMaxAngularVelocity();
        }
        m_MinPenetrationForPenalty = GetMinPenetrationForPenalty();
    }
    transfer.Transfer(m_BounceThreshold, "m_BounceThreshold");
    transfer.Transfer(m_SleepVelocity, "m_SleepVelocity");
    transfer.Transfer(m_SleepAngularVelocity, "m_SleepAngularVelocity");
    transfer.Transfer(m_MaxAngularVelocity, "m_MaxAngularVelocity");
    transfer.Transfer(m_MinPenetrationForPenalty, "m_MinPenetrationForPenalty");
    transfer.Transfer(m_SolverIterationCount, "m_SolverIterationCount");
    transfer.Transfer(m_RaycastsHitTriggers, "m_RaycastsHitTriggers");
    transfer.Align();
    transfer.Transfer(m_LayerCollisionMatrix, "m_LayerCollisionMatrix");
    if constexpr (TransferFunction::IsReading())
        ApplyTransferredParameters();
}
