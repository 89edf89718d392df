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
        static const int id = FastPropertyName::Intern("nuvra_GUIZTestMode");
        Prismol::GetGlobalProperties().SetFloat(id, mode);
    }

    // A copy: hooks may add or remove canvases while they run.
    std::vector<Canvas*> Canvases()
    {
        CanvasManager* manager = GetCanvasManagerPtr();
        return manager != nullptr ? manager->GetCanvases() : std::vector<Canvas*>();
    }
}

using namespace CanvasFrameHooksDetail;

void CanvasFrameStart()
{
    for (Canvas* canvas : Canvases())
        canvas->UpdateCanvasRectTransform(false);
}

void CanvasPlaceCameraCanvases()
{
    for (Canvas* canvas : Canvases())
    {
        if (canvas->GetRenderMode() != kScreenSpaceCamera)
            continue;
        const int mask = canvas->PlaceInFrontOfCamera();
        if (mask != 0)
            if (RectTransform* rt = canvas->GetRectTransform())
                rt->SendTransformChanged(mask);
    }
}

void CanvasSendWillRenderCanvases()
{
    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->InvokeEngineStaticMethod("Canvas", "SendWillRenderCanvases", nullptr);
}

void CanvasSubmitWorldCanvases()
{
    SetGUIZTestMode(kCompareLessEqual);
    uint16_t counter = 0;
    for (Canvas* canvas : Canvases())
        if (canvas->GetRenderMode() == kWorldSpace)
            canvas->SubmitToCamera(nullptr, counter);
}

void CanvasSubmitCameraCanvases()
{
    SetGUIZTestMode(kCompareLessEqual);
    uint16_t counter = 0;
    for (Canvas* canvas : Canvases())
        if (canvas->GetRenderMode() == kScreenSpaceCamera)
            canvas->SubmitToCamera(canvas->GetRootCanvas().GetCamera(), counter);
}

void CanvasRenderOverlays()
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        if (SceneRenderManager* scene = GetSceneRenderManagerPtr())
        {
            const Rectf& window = scene->GetWindowRect();
            device->SetViewport(int(std::lround(window.x)), int(std::lround(window.y)), int(std::lround(window.width)),
                int(std::lround(window.height)));
        }
    SetGUIZTestMode(kCompareAlways);
    for (Canvas* canvas : Canvases())
        if (canvas->GetRenderMode() == kScreenSpaceOverlay)
            canvas->DrawOverlay();
}

void InstallCanvasFrameHooks()
{
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.canvasFrameStart = &CanvasFrameStart;
    callbacks.canvasUpdateA = &CanvasPlaceCameraCanvases;
    callbacks.canvasWillRenderCanvases = &CanvasSendWillRenderCanvases;
    callbacks.canvasUpdateB = &CanvasSubmitWorldCanvases;
    callbacks.canvasUpdateC = &CanvasSubmitCameraCanvases;
    callbacks.canvasRender = &CanvasRenderOverlays;
}
