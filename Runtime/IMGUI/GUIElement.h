// Screen-space GUI elements and the layer that draws them. Every enabled
// element sits in one process-wide registry; a GUILayer on a camera draws all
// of them that the camera's culling mask admits, back to front by local z, in
// the camera's pixel space (origin bottom left, y up), and answers which
// element lies under a screen point.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

class Camera;

class GUIElement : public Behaviour
{
    NUVRA_OBJECT_CLASS(GUIElement, Behaviour)
public:
    GUIElement(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
    void AddToManager() override;
    void RemoveFromManager() override;

    virtual void RenderGUIElement(const Rectf& cameraRect) = 0;
    virtual Rectf GetScreenRect(const Rectf& cameraRect) = 0;

    bool HitTest(const Vector2f& point, const Rectf& cameraRect);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

class GUILayer : public Behaviour
{
    NUVRA_OBJECT_CLASS(GUILayer, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    GUILayer(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    static void InitializeClass();
    static void CleanupClass();

    void RenderGUILayer();
    // The topmost element under the screen point, or null.
    GUIElement* HitTest(const Vector3f& screenPosition);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

// The registry's pending changes, applied at the next layer render.
void ApplyPendingGUIElementChanges();
size_t GetRegisteredGUIElementCount();

// Draws the GUI layer of a camera whose game object has an enabled one (the
// camera render's last step).
void RenderCameraGUILayer(Camera& camera);

void RecordClassCallbacks_GUIElement();
void RecordClassCallbacks_GUILayer();
