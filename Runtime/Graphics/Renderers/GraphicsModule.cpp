/*
 * Connects meshes, renderers and the scene side of rendering to the engine by handing over
 * function pointers. RegisterGraphicsModule gives the module table a callback that records the
 * stored classes, and gives the graphics settings class the functions that create and destroy the
 * scene render manager. It also sets a texture observer that marks sprite texture coordinates as
 * out of date, and installs the rendering services if none are present. A file-level flag makes
 * the whole set-up happen once per process.
 */
#include "Runtime/Graphics/Renderers/GraphicsModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Core/Settings/GraphicsSettings.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Textures/Texture.h"

// These recorders are declared by hand instead of through the class headers. A new stored class
// needs two edits: a declaration here and a call in RecordGraphicsModuleClasses. With the
// declaration alone, the code builds but the class is not recorded.
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Pipeline();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();
void RecordClassCallbacks_SkinnedMeshRenderer();
void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Light();
void RecordClassCallbacks_Sprite();
void RecordClassCallbacks_SpriteRenderer();
void RecordClassCallbacks_WindZone();
void RecordClassCallbacks_LODGroup();
void RecordClassCallbacks_SceneSettings();
void RecordClassCallbacks_OcclusionArea();
void RecordClassCallbacks_OcclusionPortal();
void RecordClassCallbacks_LightmapSettings();
void RecordClassCallbacks_LightProbes();
void RecordClassCallbacks_LightProbeGroup();
void RecordClassCallbacks_RenderSettings();
void RecordClassCallbacks_Skybox();
void RecordClassCallbacks_LineRenderer();
void RecordClassCallbacks_TrailRenderer();
void RecordClassCallbacks_Halo();
void RecordClassCallbacks_HaloLayer();
void RecordClassCallbacks_HaloManager();
void RecordClassCallbacks_Projector();
void RecordClassCallbacks_Flare();
void RecordClassCallbacks_LensFlare();
void RecordClassCallbacks_FlareLayer();

namespace
{
// A plain flag without a lock, so calls to RegisterGraphicsModule must not overlap on different
// threads.
bool g_Registered = false;

// The unnamed argument fits the callback type of the module table and is ignored.
void RecordGraphicsModuleClasses(void*)
{
    RecordClassCallbacks_Renderer();
    RecordClassCallbacks_Pipeline();
    RecordClassCallbacks_Mesh();
    RecordClassCallbacks_MeshRenderer();
    RecordClassCallbacks_MeshFilter();
    RecordClassCallbacks_SkinnedMeshRenderer();
    RecordClassCallbacks_Camera();
    RecordClassCallbacks_Light();
    RecordClassCallbacks_Sprite();
    RecordClassCallbacks_SpriteRenderer();
    RecordClassCallbacks_WindZone();
    RecordClassCallbacks_LODGroup();
    RecordClassCallbacks_SceneSettings();
    RecordClassCallbacks_OcclusionArea();
    RecordClassCallbacks_OcclusionPortal();
    RecordClassCallbacks_LightmapSettings();
    RecordClassCallbacks_LightProbes();
    RecordClassCallbacks_LightProbeGroup();
    RecordClassCallbacks_RenderSettings();
    RecordClassCallbacks_Skybox();
    RecordClassCallbacks_LineRenderer();
    RecordClassCallbacks_TrailRenderer();
    RecordClassCallbacks_Halo();
    RecordClassCallbacks_HaloLayer();
    RecordClassCallbacks_HaloManager();
    RecordClassCallbacks_Projector();
    RecordClassCallbacks_Flare();
    RecordClassCallbacks_LensFlare();
    RecordClassCallbacks_FlareLayer();
}

// Textures uploaded again may have other sizes: sprites recompute their
// texture coordinates at their next awakening.
void MarkSpriteUVsDirty(bool /*unloaded*/, bool loaded)
{
    // An event that reports only an unload leaves sprites alone; their coordinates matter again
    // once the textures are back.
    if (loaded)
        Sprite::MarkAllUVsDirty();
}
}

void RegisterGraphicsModule()
{
    if (g_Registered)
        return;
    // Set before the work below, so a nested call made during registration returns at once instead
    // of adding a second table entry.
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordGraphicsModuleClasses, nullptr});
    // The graphics settings class makes the scene render manager at its
    // class set-up and destroys it at its clean-up.
    GetGraphicsSettingsClassHooks().initialize = &CreateSceneRenderManager;
    GetGraphicsSettingsClassHooks().cleanup = &DestroySceneRenderManager;
    // The services that follow are installed only into an empty slot, so a host that set its own
    // before this call keeps them.
    Texture::SetReloadObserver(&MarkSpriteUVsDirty);
    if (GetRenderingServices() == nullptr)
        SetRenderingServices(&GetGraphicsRenderingServices());
}
