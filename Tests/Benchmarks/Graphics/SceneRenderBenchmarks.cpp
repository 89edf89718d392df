// Frame time of a scene of lit, textured cubes (one directional light, the
// lit texture shader of the sample bundle) drawn by a camera on the forward
// path: culling, light assignment, render objects, sorting, the base pass
// and batching. Against it, in the same run, the same draws issued directly
// through the device: the pass set once, then each cube's matrix and mesh
// draw. One iteration is one frame, finished with glFinish. Grows over 100,
// 1,000 and 10,000 cubes; a 64x64 target keeps the pixels cheap.
#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

// Both benchmarks draw one shared World, set up once by GetWorld: context and framebuffer first,
// then the device, the class registry, and last the material, mesh, camera and light. SetCubeCount
// then grows or shrinks the set of cubes to the benchmark's argument before timing starts. The
// forward benchmark hands each frame to the scene render manager, while the direct one drives the
// camera, the light setup and the cube renderers itself. When setup stops early, ok stays false
// and both report an error instead of running.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();
void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Light();
void RecordClassCallbacks_TextAsset();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();

namespace SceneRenderBenchmarksDetail
{
const int kTargetSize = 64;

// Lives in a static of GetWorld, so the surface addresses given to the device stay valid from one
// benchmark to the next. cubes holds plain pointers in creation order, and SetCubeCount relies on
// entry i standing at grid place i.
struct World
{
    std::shared_ptr<plat::GLContext> context;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    EngineRenderSurface color, depth;
    GfxDeviceGLES20* device = nullptr;
    Material* material = nullptr;
    Mesh* mesh = nullptr;
    std::vector<MeshRenderer*> cubes;
    bool ok = false;
};

World& GetWorld()
{
    static World world;
    static bool made = false;
    if (made)
        return world;
    // Set before the work rather than after it, so a failed setup is not tried again: later calls
    // return the same World with ok still false.
    made = true;
    InitializeMemoryForCurrentThread();
    world.context = plat::GLContext::create(2);
    // The context must be current before the first GL call below, and it stays so because World
    // keeps the shared pointer.
    if (!world.context || !plat::GLContext::setCurrent(world.context.get()))
        return world;
    glGenFramebuffers(1, &world.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
    glGenRenderbuffers(1, &world.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.colorBuffer);
    // The core ES 2.0 header has no names for these sized formats, hence the numbers.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, world.colorBuffer);
    glGenRenderbuffers(1, &world.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x88F0 /* DEPTH24_STENCIL8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, world.depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return world;
    // The two surfaces describe the GL objects made above to the device, so their names and sizes
    // must match what was allocated there.
    world.color.glRenderbuffer = world.colorBuffer;
    world.color.width = world.color.height = kTargetSize;
    world.color.framebuffer = world.framebuffer;
    world.depth.isColor = false;
    world.depth.glRenderbuffer = world.depthBuffer;
    world.depth.format = kExternalDepth24;
    world.depth.width = world.depth.height = kTargetSize;
    world.depth.framebuffer = world.framebuffer;
    if (!InitializeGfxDevice(2) || (world.device = GetGfxDeviceGLES20()) == nullptr)
        return world;
    world.device->SetBackBuffer(&world.color, &world.depth);

    InitializeObjectRegistry();
    InitializeEventManager();
    // Every class produced or attached further down has to be recorded here before
    // CallRegisterClassCallbacks. A new component type in the scene needs its record function
    // added to this list as well as declared above.
    for (auto record : {&RecordClassCallbacks_EditorExtension, &RecordClassCallbacks_GameObject,
             &RecordClassCallbacks_Component, &RecordClassCallbacks_Transform, &RecordClassCallbacks_Behaviour,
             &RecordClassCallbacks_Renderer, &RecordClassCallbacks_Mesh, &RecordClassCallbacks_MeshRenderer,
             &RecordClassCallbacks_MeshFilter, &RecordClassCallbacks_Camera, &RecordClassCallbacks_Light,
             &RecordClassCallbacks_TextAsset, &RecordClassCallbacks_Texture, &RecordClassCallbacks_Texture2D,
             &RecordClassCallbacks_Shader, &RecordClassCallbacks_Material})
        record();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();
    GameObject::InitializeMessageHandlers();
    CallPostInitializeClassCallbacks();
    RegisterShaderModule();
    // The window has the size of the framebuffer.
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, float(kTargetSize), float(kTargetSize)});

    std::ifstream file(std::string(NUVRA_SOURCE_DIR) + "/Tools/DataBuild/Bundle/LitTexture.shader");
    std::stringstream text;
    text << file.rdbuf();
    world.material = Material::CreateFromShaderText(text.str(), 0);
    Texture2D* texture =
        static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
    texture->Reset();
    texture->InitTexture(4, 4, kTextureFormatRGBA32, 0);
    // 4 * 4 pixels of four bytes each make the 64 bytes filled here; the count has to change with
    // the size or format given to InitTexture. The fill comes before UploadTexture so that the
    // upload has the pixels to send.
    std::fill(texture->GetRawImageData(), texture->GetRawImageData() + 64, uint8_t(200));
    texture->UploadTexture(false);
    world.material->SetTexture(FastPropertyName::Intern("_MainTex"), texture);
    world.mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    world.mesh->Reset();
    BuildPrimitiveMesh(*world.mesh, "cube");

    Transform* cameraTransform = SceneBuilding::NewTransform("camera", false);
    // The cubes' x and y run from -30 to 29.4 around the origin, so the camera stands back from
    // them along z.
    cameraTransform->SetPosition(Vector3f(0, 0, -60));
    Camera* camera = SceneBuilding::Attach<Camera>(SceneBuilding::GameObjectOf(cameraTransform));
    SceneBuilding::GameObjectOf(cameraTransform).Activate();
    camera->AwakeFromLoad(kAwakeCreatedFromCode);
    camera->SetClearFlags(2);
    Transform* lightTransform = SceneBuilding::NewTransform("light", false);
    // A quaternion holds the sine and cosine of half the angle, so pi / 8 here turns the light by
    // 45 degrees about the x axis.
    const float a = 3.1415927f / 8.0f;
    lightTransform->SetRotation(Quaternionf(std::sin(a), 0, 0, std::cos(a)));
    Light* light = SceneBuilding::Attach<Light>(SceneBuilding::GameObjectOf(lightTransform));
    SceneBuilding::GameObjectOf(lightTransform).Activate();
    light->AwakeFromLoad(kAwakeCreatedFromCode);
    light->SetType(kLightDirectional);
    // Reached only when each check above has passed; the benchmarks use the device, camera and
    // cubes only after testing it.
    world.ok = true;
    return world;
}

// Exactly `count` cubes in the camera's view, in a grid.
void SetCubeCount(World& world, int count)
{
    // Cubes go from the back, so those left keep their index and place. The direct benchmark's
    // first run, for example, comes down from 10,000 cubes to 100 when it follows the forward
    // ones. The object is destroyed before pop_back, as its pointer is read from the vector.
    while (int(world.cubes.size()) > count)
    {
        DestroyGameObjectHierarchy(world.cubes.back()->GetGameObject());
        world.cubes.pop_back();
    }
    while (int(world.cubes.size()) < count)
    {
        const int i = int(world.cubes.size());
        Transform* transform = SceneBuilding::NewTransform("cube", false);
        // The place depends on the index alone: 100 to a row, 100 rows to a layer, by integer
        // division. Cube 250 is column 50 of row 2, at x 0, y -28.8. z stays 0 for the first
        // 10,000 cubes, so the largest run still fills a single layer.
        transform->SetPosition(Vector3f(float(i % 100) * 0.6f - 30.0f, float(i / 100 % 100) * 0.6f - 30.0f, float(i / 10000)));
        transform->SetLocalScale(Vector3f(0.5f, 0.5f, 0.5f));
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        MeshFilter* filter = SceneBuilding::Attach<MeshFilter>(go);
        MeshRenderer* renderer = SceneBuilding::Attach<MeshRenderer>(go);
        renderer->SetMaterialCount(1);
        // The cubes share one material and one mesh, which is what lets the direct benchmark set
        // the pass once for all of them.
        renderer->SetMaterial(PPtr<Material>(world.material), 0);
        filter->SetSharedMesh(PPtr<Mesh>(world.mesh));
        go.Activate();
        renderer->AwakeFromLoad(kAwakeCreatedFromCode);
        world.cubes.push_back(renderer);
    }
    // Run here, outside the timing, after cubes are added or removed. BM_DirectDeviceFrame does
    // not call it in its own loop, so its draws depend on this call.
    UpdateAllRenderers();
}
}
using namespace SceneRenderBenchmarksDetail;

static void BM_ForwardPathFrame(benchmark::State& state)
{
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    // Creating and destroying cubes happens before the loop and so is not timed.
    SetCubeCount(world, int(state.range(0)));
    for (auto _ : state)
    {
        world.device->BeginFrame();
        // Part of the timed frame on this side, although the cubes do not move between frames.
        UpdateAllRenderers();
        GetSceneRenderManager().RenderCameras();
        GetSceneRenderManager().RenderScreenCameras();
        world.device->EndFrame();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ForwardPathFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same cubes, pass and light, drawn one by one through the device.
static void BM_DirectDeviceFrame(benchmark::State& state)
{
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    SetCubeCount(world, int(state.range(0)));
    // Looked up once, since the same camera serves each frame.
    Camera* camera = GetCurrentCamera();
    for (auto _ : state)
    {
        world.device->BeginFrame();
        camera->SetupRender(kRenderFlagSetTarget);
        camera->Clear();
        CullResults results;
        // This side also pays for a camera cull in each frame, because the light list comes from
        // its results. The gap between the two benchmarks therefore does not show the full cost of
        // culling.
        camera->Cull(results);
        ForwardLightBuffer buffer;
        ForwardLightRequest request;
        VisibleNode first;
        // The first cube stands in for all of them, as the one directional light applies to them
        // alike. This needs at least one cube; the smallest argument is 100. first must also
        // outlive the request that points to it.
        first.renderer = world.cubes[0];
        request.node = &first;
        int count = 0;
        const int* indices = results.NodeLights(0, count);
        // The light indices refer to results.lights, so both have to come from the same cull.
        AssignForwardLights(buffer, results.lights, indices, count, request);
        SetupForwardBaseLights(*world.device, buffer, buffer.blocks[0]);
        // The pass returns the vertex channels its draws read. They are the same for each cube, so
        // one call before the loop is enough.
        const VertexChannelMap* channels = world.material->SetPass(0);
        for (MeshRenderer* cube : world.cubes)
        {
            // Scale and matrix are set per cube ahead of its draw; otherwise it would be drawn
            // with the values of the cube before it.
            world.device->SetInverseScale(cube->GetInvScale());
            SetWorldMatrixAndTransformType(cube->GetWorldMatrix(), cube->GetTransformType());
            // Without channels from the pass nothing can be drawn, and the loop then only sets
            // matrices.
            if (channels != nullptr)
                cube->Render(0, *channels);
        }
        world.device->EndFrame();
        glFinish();
    }
    // Items are cubes, as in BM_ForwardPathFrame, so the two rates can be set side by side at each
    // count.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectDeviceFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
