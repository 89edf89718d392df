/*
 * Serves the player loop's canvas callbacks, all but the scripting event by a pass over the
 * manager's canvases, filtered by render mode where the work needs it. The submitting and overlay
 * hooks first set a global depth-test property, which keeps its value until another hook sets it
 * again.
 */
#include "Runtime/UI/CanvasFrameHooks.h"

#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasManager.h"
#include "Runtime/UI/RectTransform.h"

#include <cmath>
#include <vector>

namespace CanvasFrameHooksDetail
{
    // Depth-compare function numbers of the shader system.
    constexpr float kCompareLessEqual = 4.0f;
    constexpr float kCompareAlways = 8.0f;

    void SetGUIZTestMode(float mode)
    {
        // The name is interned once, on the first call, and the id is reused afterwards.
        static const int id = FastPropertyName::Intern("nuvra_GUIZTestMode");
        Prismol::GetGlobalProperties().SetFloat(id, mode);
    }

    // The frame's canvases by id: the hooks send scripts messages (rect
    // sizes, transform changes), which may add or destroy canvases. Each
    // canvas is looked up again when its turn comes; one destroyed by an
    // earlier canvas's script is passed over.
    template<class Visit>
    void ForEachCanvas(Visit visit)
    {
        CanvasManager* manager = GetCanvasManagerPtr();
        if (manager == nullptr)
            return;
        std::vector<int> ids;
        for (Canvas* canvas : manager->GetCanvases())
            ids.push_back(canvas->GetInstanceID());
        for (int id : ids)
            if (Canvas* canvas = dynamic_cast<Canvas*>(InstanceIDToObjectNoLock(id)))
                visit(*canvas);
    }
}

using namespace CanvasFrameHooksDetail;

void CanvasFrameStart()
{
    ForEachCanvas([](Canvas& canvas) { canvas.UpdateCanvasRectTransform(false); });
}

void CanvasPlaceCameraCanvases()
{
    ForEachCanvas([](Canvas& canvas) {
        if (canvas.GetRenderMode() != kScreenSpaceCamera)
            return;
        const int mask = canvas.PlaceInFrontOfCamera();
        // A mask of 0 sends no message, which spares scripts a notification when placing the
        // canvas reports no change.
        if (mask != 0)
            if (RectTransform* rt = canvas.GetRectTransform())
                rt->SendTransformChanged(mask);
    });
}

void CanvasSendWillRenderCanvases()
{
    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->InvokeEngineStaticMethod("Canvas", "SendWillRenderCanvases", nullptr);
}

void CanvasSubmitWorldCanvases()
{
    SetGUIZTestMode(kCompareLessEqual);
    // Starts at 0 on each call and is shared by the canvases of this pass: if the first submits
    // three sub-meshes they get 1 to 3, and the next canvas begins at 4.
    uint16_t counter = 0;
    ForEachCanvas([&](Canvas& canvas) {
        if (canvas.GetRenderMode() == kWorldSpace)
            canvas.SubmitToCamera(nullptr, counter);
    });
}

void CanvasSubmitCameraCanvases()
{
    SetGUIZTestMode(kCompareLessEqual);
    uint16_t counter = 0;
    ForEachCanvas([&](Canvas& canvas) {
        // Unlike world canvases, which are submitted with a null camera, these name the camera of
        // their root canvas.
        if (canvas.GetRenderMode() == kScreenSpaceCamera)
            canvas.SubmitToCamera(canvas.GetRootCanvas().GetCamera(), counter);
    });
}

void CanvasRenderOverlays()
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        if (SceneRenderManager* scene = GetSceneRenderManagerPtr())
        {
            const Rectf& window = scene->GetWindowRect();
            // Overlays cover the window rectangle, whatever viewport was set before. Rounding goes
            // to the nearest pixel, so a width of 99.6 becomes 100 and not 99.
            device->SetViewport(int(std::lround(window.x)), int(std::lround(window.y)), int(std::lround(window.width)),
                int(std::lround(window.height)));
        }
    // Overlays come after the cameras, so depth left by the scene must not hide them.
    SetGUIZTestMode(kCompareAlways);
    ForEachCanvas([](Canvas& canvas) {
        if (canvas.GetRenderMode() == kScreenSpaceOverlay)
            canvas.DrawOverlay();
    });
}

void InstallCanvasFrameHooks()
{
    // These are plain assignments, so installing a second time leaves the same six pointers.
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.canvasFrameStart = &CanvasFrameStart;
    callbacks.canvasUpdateA = &CanvasPlaceCameraCanvases;
    callbacks.canvasWillRenderCanvases = &CanvasSendWillRenderCanvases;
    callbacks.canvasUpdateB = &CanvasSubmitWorldCanvases;
    callbacks.canvasUpdateC = &CanvasSubmitCameraCanvases;
    callbacks.canvasRender = &CanvasRenderOverlays;
}
