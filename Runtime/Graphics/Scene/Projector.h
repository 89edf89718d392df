// Projector: projects its material onto the renderers the camera sees inside
// its frustum. While enabled it is a renderable of the scene render manager
// at its material's queue (2000 becomes 2501, after the opaque queues); when
// the render loop reaches that queue it draws each such renderer again with
// its material, handing the shader the matrices from object space into the
// projector's texture ("_Projector"), its distance ("_ProjectorDistance") and
// its depth range ("_ProjectorClip"). Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"

class Material;
class Shader;

struct ProjectorDrawParameters
{
    Matrix4x4f projector;
    Matrix4x4f distance;
    Matrix4x4f clip;
    Matrix4x4f frustum;
    Material* material = nullptr;
    Shader* shader = nullptr;
    int passCount = 0;
};

class Projector : public Behaviour, public Renderable
{
    NUVRA_OBJECT_CLASS(Projector, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Projector(MemoryLabel label, ObjectCreationMode mode);
    ~Projector() override;

    void CheckConsistency() override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    void RenderRenderable(const CullResults& results) override;

    // The matrices for the projector's current transform and settings.
    void ComputeDrawParameters(Material* material, ProjectorDrawParameters& out) const;
    // The queue the projector registered at, -1 while it is not registered.
    int GetRegisteredQueue() const { return m_RegisteredQueue; }

    // Older data names the orthographic fields differently.
    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    float m_NearClipPlane = 0.1f;
    float m_FarClipPlane = 100.0f;
    float m_FieldOfView = 60.0f;
    float m_AspectRatio = 1.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 10.0f;
    StoredBitField m_IgnoreLayers {0};
    PPtr<Material> m_Material;

private:
    int m_RegisteredQueue = -1;
};

template<class TransferFunction>
void Projector::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_NearClipPlane, "m_NearClipPlane", 0x800);
    transfer.Transfer(m_FarClipPlane, "m_FarClipPlane", 0x800);
    transfer.Transfer(m_FieldOfView, "m_FieldOfView", 0x800);
    transfer.Transfer(m_AspectRatio, "m_AspectRatio");
    transfer.Transfer(m_Orthographic, "m_Orthographic");
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "m_OrthographicSize");
    transfer.Transfer(m_Material, "m_Material", 0x800);
    transfer.Transfer(m_IgnoreLayers, "m_IgnoreLayers");
}

void RecordClassCallbacks_Projector();
