// A moving or standing object that navigation agents keep away from: a
// cylinder handed to the crowd, or, with carving on, a box cut out of the
// navigation mesh tiles it overlaps (re-cut once it moved past its
// threshold, the tiles restored when it goes).
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

class NavMeshObstacle : public Behaviour
{
    NUVRA_OBJECT_CLASS(NavMeshObstacle, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum ChangeFlags : uint32_t
    {
        kMoved = 1,
        kRotated = 2,
        kScaled = 4,
        kForced = 8,
    };

    NavMeshObstacle(MemoryLabel label, ObjectCreationMode mode);
    ~NavMeshObstacle() override;

    void Reset() override;
    // Sized from the GameObject's local bounds when it has any.
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AddToManager() override;
    void RemoveFromManager() override;
    uint32_t GetSupportedMessages() override { return 32; }

    void SetRadius(float value);
    void SetHeight(float value);
    void SetVelocity(const Vector3f& value);
    void SetCarving(bool carve);
    void SetMoveThreshold(float value) { m_MoveThreshold = value; }
    float GetRadius() const { return m_Radius; }
    float GetHeight() const { return m_Height; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    bool GetCarving() const { return m_Carve; }
    float GetMoveThreshold() const { return m_MoveThreshold; }

    void OnNavMeshLoaded();
    void OnNavMeshUnloaded();
    void OnTransformChanged(int mask);

    // Carving, for the carver.
    bool NeedsCarveUpdate() const;
    void CaptureCarveState(Matrix4x4f& matrix, Vector3f& extents);
    void SetCarveIndex(int index) { m_CarveIndex = index; }
    int GetCarveIndex() const { return m_CarveIndex; }
    void SetManagerIndex(int index) { m_ManagerIndex = index; }
    int GetCrowdIndex() const { return m_CrowdIndex; }
    uint32_t GetChangeFlags() const { return m_ChangeFlags; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Radius, "m_Radius");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_MoveThreshold, "m_MoveThreshold");
        transfer.Transfer(m_Carve, "m_Carve");
    }

    static void InitializeClass();
    static void CleanupClass() {}

private:
    void AddToCrowd();
    void RemoveFromCrowd();
    void UpdateCarveRegistration();
    void GetScaledDimensions(float& radius, float& height) const;
    void WriteCrowdRecord();

    int m_ManagerIndex = -1;
    int m_CrowdIndex = -1;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    Vector3f m_Velocity = Vector3f::zero();
    float m_MoveThreshold = 0.0f;
    Vector3f m_CarvedPosition = Vector3f::zero();
    Quaternionf m_CarvedRotation = Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    Vector3f m_CarvedScale = Vector3f::zero();
    float m_CarvedExtentsSqr = 0.0f;
    uint32_t m_ChangeFlags = kForced;
    int m_CarveIndex = -1;
    bool m_Carve = false;
};

void RecordClassCallbacks_NavMeshObstacle();
