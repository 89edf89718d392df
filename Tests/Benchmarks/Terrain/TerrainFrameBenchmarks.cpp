// Frame time of a 1025 x 1025 terrain drawn by its patch renderer (quadtree
// LOD at pixel error 5, stitched strips, the splat pass) from a camera low
// over it, against the same heights drawn at full resolution as 4,096 static
// meshes of 17 x 17 vertices issued straight through the device with the
// same pass, in one run; beside them the share of the LOD selection alone
// (SelectLOD and the neighbour constraint). Then 10,000 trees through the
// tree renderer (billboards beyond 50 units) against the same trees all
// drawn as meshes, and detail patch meshes generated per millisecond. One
// iteration is one frame, finished with glFinish; a 64x64 target keeps the
// pixels cheap.
#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainInstance.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainModule.h"
#include "Runtime/Terrain/TerrainRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace TerrainFrameBenchmarksDetail
{
// Sets the render target, the window rectangle and the size given to SelectLOD together, so
// changing it can alter the level of detail chosen as well as the pixel cost.
const int kTargetSize = 64;

// State shared by the benchmarks in this file. GetWorld fills it once, and PlantTrees and the
// detail benchmark later add to the same terrain, so a setting changed by one benchmark is still
// there for the next.
struct World
{
    std::shared_ptr<plat::GLContext> context;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    // Held here and not as locals of GetWorld because the device is given their addresses.
    EngineRenderSurface color, depth;
    GfxDeviceGLES20* device = nullptr;
    TerrainData* terrain = nullptr;
    Material* material = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<TerrainInstance> instance;
    std::vector<Mesh*> patches;
    // Stays false after an early return from GetWorld; the benchmarks test it before they use the
    // pointers above.
    bool ok = false;
};

// Reads a shader from the source tree at run time. A file that can't be opened gives an empty
// string, with no error reported here.
std::string ReadShader(const char* name)
{
    std::ifstream file(std::string(NUVRA_SOURCE_DIR) + "/Tools/DataBuild/Bundle/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds the world on the first call and returns the same object afterwards. The benchmark library
// may enter a benchmark function several times while it settles the iteration count, so the set-up
// must not run again on each entry.
World& GetWorld()
{
    static World world;
    static bool made = false;
    if (made)
        return world;
    // Set before the work starts, so a failed set-up isn't tried again: later calls get the same
    // world with ok still false.
    made = true;
    InitializeMemoryForCurrentThread();
    // The context must exist and be current before the first GL call below.
    world.context = plat::GLContext::create(2);
    if (!world.context || !plat::GLContext::setCurrent(world.context.get()))
        return world;
    glGenFramebuffers(1, &world.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
    glGenRenderbuffers(1, &world.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.colorBuffer);
    // The sized formats here and for the depth buffer are written as numbers because the core ES 2
    // header has no names for them; they come from extensions.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, world.colorBuffer);
    glGenRenderbuffers(1, &world.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x88F0 /* DEPTH24_STENCIL8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, world.depthBuffer);
    // A driver without those formats can end here, and the benchmarks are then skipped.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return world;
    // Describes the GL objects made above to the engine. Both surfaces name the same framebuffer,
    // so colour and depth go to the one offscreen target.
    world.color.glRenderbuffer = world.colorBuffer;
    world.color.width = world.color.height = kTargetSize;
    world.color.framebuffer = world.framebuffer;
    world.depth.isColor = false;
    world.depth.glRenderbuffer = world.depthBuffer;
    world.depth.format = kExternalDepth24;
    world.depth.width = world.depth.height = kTargetSize;
    world.depth.framebuffer = world.framebuffer;
    // The order matters: the device pointer is fetched only if initialization succeeded, and a
    // null pointer fails the set-up too.
    if (!InitializeGfxDevice(2) || (world.device = GetGfxDeviceGLES20()) == nullptr)
        return world;
    world.device->SetBackBuffer(&world.color, &world.depth);

    // The engine's classes as the player registers them.
    InitializeRuntimeStatics();
    // The modules are registered before the engine is initialized below.
    RegisterShaderModule();
    RegisterGraphicsModule();
    RegisterPhysicsModule();
    RegisterTerrainModule();
    // The graphics half runs only if the first half succeeded.
    if (!InitializeEngineNoGraphics() || !InitializeEngineGraphics())
        return world;
    // Creates a manager only if initialization left none, so an existing one is kept.
    if (GetSceneRenderManagerPtr() == nullptr)
        CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf { 0, 0, float(kTargetSize), float(kTargetSize) });

    // The terrain's own passes, its template naming the add pass and base map.
    Material::CreateFromShaderText(ReadShader("TerrainSplatAddPass.shader"), 13);
    Material::CreateFromShaderText(ReadShader("TerrainBaseMap.shader"), 13);
    // Unlike the two above, this material is kept. It is both the terrain's template and the pass
    // the full-resolution benchmark sets itself, which keeps the two frames comparable.
    world.material = Material::CreateFromShaderText(ReadShader("TerrainSplatFirstPass.shader"), 0);

    // 1025 x 1025 hills over 2 km, made as a script makes terrain data.
    world.terrain = static_cast<TerrainData*>(ProduceObject(TerrainData::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
    // ProduceObject was called with ID 0, so an ID is assigned if the object still has none,
    // before PPtr handles are made from it.
    if (world.terrain->GetInstanceID() == 0)
        Object::AllocateAndAssignInstanceID(world.terrain);
    world.terrain->Reset();
    world.terrain->AwakeFromLoad(kAwakeCreatedFromCode);
    Heightmap& heights = world.terrain->GetHeightmap();
    heights.SetResolution(1025);
    // One sample more than 1024 per side, because neighbouring patches share their edge samples:
    // 64 patches of 16 quads need 64 * 16 + 1 = 1025.
    std::vector<float> values(1025 * 1025);
    for (int y = 0; y < 1025; ++y)
        for (int x = 0; x < 1025; ++x)
        {
            // Dividing by 1024, the last index, makes both run from 0 to exactly 1.
            const float u = float(x) / 1024.0f, v = float(y) / 1024.0f;
            // The waves add at most 0.25 + 0.12 + 0.05 = 0.42 to either side of 0.45, so the
            // heights stay between 0.03 and 0.87 and none needs clamping to the 0 to 1 range. Rows
            // follow y, as the index y * 1025 + x shows.
            values[size_t(y) * 1025 + size_t(x)] = 0.45f + 0.25f * std::sin(12.566f * u) * std::cos(9.42f * v)
                + 0.12f * std::sin(43.98f * (u + 0.7f * v)) + 0.05f * std::cos(81.7f * v);
        }
    // Follows SetResolution, since the block written is the whole 1025 x 1025 map.
    heights.SetHeights(0, 0, 1025, 1025, values.data(), false);
    heights.SetSize(Vector3f(2048.0f, 200.0f, 2048.0f));
    // Four splat layers, with no texture assigned to them here.
    world.terrain->GetSplatDatabase().SetSplatPrototypes(std::vector<SplatPrototype>(4));

    // The null pointer ends the list of component names.
    GameObject& cameraObject = CreateGameObject("Camera", "Transform", "Camera", nullptr);
    cameraObject.GetTransformComponent()->SetPosition(Vector3f(1024.0f, 160.0f, 200.0f));
    cameraObject.GetTransformComponent()->SetLocalEulerAngles(Vector3f(20.0f, 0.0f, 0.0f));
    world.camera = cameraObject.QueryComponent<Camera>();
    // Beyond the farthest corner of the terrain, which is about 2,113 units away along the ground
    // (1,024 across and 1,848 ahead), so the far plane cuts no patch off.
    world.camera->SetFar(3000.0f);
    world.camera->SetClearFlags(2);

    GameObject& terrainObject = CreateGameObject("Terrain", "Transform", nullptr);
    // The instance is made directly and owned by the world, not attached as a component, so
    // OnEnable and the registration are called by hand below.
    world.instance = std::make_unique<TerrainInstance>(&terrainObject);
    world.instance->SetTerrainData(PPtr<TerrainData>(world.terrain));
    world.instance->materialTemplate = PPtr<Material>(world.material);
    // BM_TerrainLODSelection passes the same 5 to SelectLOD; change both together, or its time is
    // no longer the share of this frame.
    world.instance->heightmapPixelError = 5.0f;
    // Called once the data, the template and the pixel error are in place.
    world.instance->OnEnable();
    GetTerrainManager()->RegisterActiveTerrain(world.instance.get());

    // The same heights at full resolution: every level-0 patch a mesh of its
    // own with the full-resolution triangle list.
    std::vector<uint32_t> triangles;
    PatchIndexCache::BuildTriangleList(15, triangles);
    // Narrowing to 16 bits loses nothing: a patch has 17 * 17 = 289 vertices, so the largest index
    // is 288.
    std::vector<uint16_t> indices(triangles.begin(), triangles.end());
    std::vector<Vector3f> positions(kPatchVertexCount), normals(kPatchVertexCount);
    std::vector<Vector2f> uvs(kPatchVertexCount);
    // Patches per side at level 0: 1024 / 16 = 64, which gives the 4,096 meshes.
    const int count = 1 << heights.GetLevels();
    for (int py = 0; py < count; ++py)
        for (int px = 0; px < count; ++px)
        {
            // The strides are in bytes: 12 for three floats, 8 for two. The same arrays are
            // refilled for each patch.
            heights.FillPatchVertices(&positions[0].x, 12, &normals[0].x, 12, &uvs[0].x, 8, px, py, 0, nullptr);
            Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
            mesh->Reset();
            mesh->SetVertices(positions.data(), kPatchVertexCount);
            mesh->SetNormals(normals.data(), kPatchVertexCount);
            mesh->SetUV(0, uvs.data(), kPatchVertexCount);
            mesh->SetIndices(indices.data(), uint32_t(indices.size()), 0, kMeshTopologyTriangles, 1);
            // Needs the vertices, so it comes after they are set.
            mesh->RecalculateBounds();
            world.patches.push_back(mesh);
        }
    // Reached only when no step above returned early.
    world.ok = true;
    return world;
}
}
using namespace TerrainFrameBenchmarksDetail;

// Camera culling selects, stitches and queues the patches; the camera draws them.
static void BM_TerrainPatchRendererFrame(benchmark::State& state)
{
    // Fetched outside the timed loop, so building the world isn't part of a frame's time.
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    for (auto _ : state)
    {
        world.device->BeginFrame();
        GetSceneRenderManager().RenderScreenCameras();
        world.device->EndFrame();
        // Waits until the GL commands are complete; without it an iteration could end with work
        // still queued, and its cost would fall on a later one.
        glFinish();
    }
}
BENCHMARK(BM_TerrainPatchRendererFrame)->Unit(benchmark::kMillisecond);

// Every full-resolution patch drawn through the device with the same pass.
static void BM_TerrainFullResolutionMeshesFrame(benchmark::State& state)
{
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    // One matrix serves all the patches, so their vertices must already hold each patch's place on
    // the terrain.
    Matrix4x4f identity;
    identity.SetIdentity();
    for (auto _ : state)
    {
        world.device->BeginFrame();
        // The camera is set up by hand, without the scene manager's culling, so patches outside
        // the view are issued as well. The target is set before the clear, which has to act on it.
        world.camera->SetupRender(kRenderFlagSetTarget);
        world.camera->Clear();
        // Set once per frame and shared by all the draws. The channel map it returns is needed by
        // each draw; when it is null no mesh is drawn.
        const VertexChannelMap* channels = world.material->SetPass(0);
        SetWorldMatrixAndTransformType(identity, 0);
        if (channels != nullptr)
            for (Mesh* mesh : world.patches)
                DrawMeshSubset(*channels, *mesh, 0);
        world.device->EndFrame();
        glFinish();
    }
    // Counts meshes, so the reported rate is patches per second, 4,096 to a frame.
    state.SetItemsProcessed(state.iterations() * int64_t(world.patches.size()));
}
BENCHMARK(BM_TerrainFullResolutionMeshesFrame)->Unit(benchmark::kMillisecond);

// The level-of-detail choice alone: selection and the neighbour constraint.
static void BM_TerrainLODSelection(benchmark::State& state)
{
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    // A renderer of its own, so the selection doesn't touch the one that draws the registered
    // terrain.
    TerrainRenderer renderer(PPtr<TerrainData>(world.terrain), Vector3f::zero(), -1);
    // Read once, since the camera stands still: each iteration selects for the same view.
    const Vector3f eye = world.camera->GetGameObject().GetTransformComponent()->GetPosition();
    for (auto _ : state)
    {
        renderer.SelectLOD(eye, world.camera->GetFov(), world.camera->GetNear(), float(kTargetSize), 0, 5.0f, 1000.0f);
        // Works on the levels SelectLOD has just chosen, so it must follow it.
        renderer.EnforceNeighborConstraints();
        // Uses a result of the selection, so the compiler can't treat it as unused.
        benchmark::DoNotOptimize(renderer.GetRoot().state);
    }
}
BENCHMARK(BM_TerrainLODSelection)->Unit(benchmark::kMicrosecond);

namespace TerrainFrameBenchmarksDetail
{
// 10,000 trees of one box-shaped prototype on the terrain's tree shader,
// planted once; the terrain then draws trees only.
bool PlantTrees(World& world)
{
    static bool planted = false;
    if (planted)
        return true;
    planted = true;
    Material::CreateFromShaderText(ReadShader("TerrainTreeImposter.shader"), 13);
    Material::CreateFromShaderText(ReadShader("TerrainBillboardTree.shader"), 13);
    Material* bark = Material::CreateFromShaderText(ReadShader("TerrainTree.shader"), 0);
    Mesh* box = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    box->Reset();
    // The box is 2 x 6 x 2 units with its base at y = 0, so the prototype's origin lies at the
    // foot of the tree.
    const Vector3f corners[8] = { Vector3f(-1, 0, -1), Vector3f(1, 0, -1), Vector3f(1, 0, 1), Vector3f(-1, 0, 1),
        Vector3f(-1, 6, -1), Vector3f(1, 6, -1), Vector3f(1, 6, 1), Vector3f(-1, 6, 1) };
    // The faces share eight corners, so there is one normal per corner and not one per face; all
    // point up.
    const Vector3f up[8] = { Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0),
        Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0) };
    box->SetVertices(corners, 8);
    box->SetNormals(up, 8);
    // Twelve triangles: the four sides first (24 indices), then the top and the bottom (6 each).
    const uint16_t faces[36] = { 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7, 4, 5, 6, 4, 6, 7, 0, 2, 1,
        0, 3, 2 };
    box->SetIndices(faces, 36, 0, kMeshTopologyTriangles, 1);
    box->RecalculateBounds();
    GameObject& prefab = CreateGameObject("Box tree", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    prefab.QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(box));
    MeshRenderer* renderer = prefab.QueryComponent<MeshRenderer>();
    // Makes the slot that SetMaterial fills at index 0.
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(bark), 0);
    TreeDatabase& trees = world.terrain->GetTreeDatabase();
    std::vector<TreePrototype> prototypes(1);
    prototypes[0].prefab = PPtr<GameObject>(&prefab);
    // The prototypes go in before the instances that use them.
    trees.SetTreePrototypes(prototypes);
    // A 100 x 100 grid over the 400 x 400 units in front of the camera.
    std::vector<TreeInstance> instances;
    for (int i = 0; i < 10000; ++i)
    {
        TreeInstance tree;
        // Positions are fractions of the terrain's 2,048 units. Tree 0 stands at x 824, z 220 and
        // tree 9999 at x 1220, z 616, so the grid is centred near the camera's x of 1024 and
        // starts 20 units ahead of it. The height is left at 0 and RecalculateTreePositions is
        // called once the trees are in.
        tree.position = Vector3f((824.0f + 4.0f * float(i % 100)) / 2048.0f, 0.0f, (220.0f + 4.0f * float(i / 100)) / 2048.0f);
        tree.widthScale = tree.heightScale = 1.0f;
        tree.color.rgba = tree.lightmapColor.rgba = 0xFFFFFFFFu;
        instances.push_back(tree);
    }
    trees.UpdateTreeInstances(instances);
    trees.RecalculateTreePositions();
    world.instance->editorRenderFlags = 2;
    // Well past the farthest tree, which is less than 500 units from the camera, so distance alone
    // removes none.
    world.instance->treeDistance = 2000.0f;
    world.instance->treeCrossFadeLength = 5.0f;
    return true;
}

// The common body of the two tree benchmarks, which differ only in the distance they pass.
void TreesFrame(benchmark::State& state, float billboardDistance)
{
    World& world = GetWorld();
    if (!world.ok || !PlantTrees(world))
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    // Written on each call, so the distance of the other tree benchmark can't carry over.
    world.instance->treeBillboardDistance = billboardDistance;
    for (auto _ : state)
    {
        world.device->BeginFrame();
        GetSceneRenderManager().RenderScreenCameras();
        world.device->EndFrame();
        glFinish();
    }
    // Counts the trees planted, whether or not they are in view.
    state.SetItemsProcessed(state.iterations() * 10000);
    world.instance->editorRenderFlags = 7;
}
}

// Meshes near, billboards from 50 units on.
static void BM_TreeRendererFrame(benchmark::State& state) { TreesFrame(state, 50.0f); }
BENCHMARK(BM_TreeRendererFrame)->Unit(benchmark::kMillisecond);

// The same trees, every one a mesh (billboards only beyond the tree distance).
static void BM_TreesAllMeshesFrame(benchmark::State& state) { TreesFrame(state, 1e6f); }
BENCHMARK(BM_TreesAllMeshesFrame)->Unit(benchmark::kMillisecond);

// Detail patch meshes generated: 64 patches of 8 x 8 samples with 4 grass
// quads a sample, every one built anew per iteration.
static void BM_DetailPatchMeshes(benchmark::State& state)
{
    World& world = GetWorld();
    if (!world.ok)
    {
        state.SkipWithError("no GL ES context or device");
        return;
    }
    DetailDatabase& details = world.terrain->GetDetailDatabase();
    // Keeps the painting to the first entry, as the function may be entered several times.
    static bool painted = false;
    if (!painted)
    {
        painted = true;
        Texture2D* grass = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        grass->Reset();
        // No pixels are written: the benchmark builds meshes and never draws them.
        grass->InitTexture(16, 16, kTextureFormatRGBA32, 0, 1);
        DetailPrototype prototype;
        prototype.prototypeTexture = PPtr<Texture2D>(grass);
        prototype.renderMode = DetailDatabase::kDetailMeshGrass;
        details.SetDetailPrototypes({ prototype });
        // 512 samples a side at 8 to a patch gives 64 patches a side; only the 8 x 8 patches in
        // one corner are painted and built.
        details.SetDetailResolution(512, 8);
        // Four in each sample makes 8 * 8 * 4 = 256 quads to a patch, or 16,384 per iteration at
        // full density.
        std::vector<int> counts(64 * 64, 4);
        details.SetLayers(0, 0, 64, 64, 0, counts.data());
        details.RefreshPrototypes();
    }
    const Vector3f size = world.terrain->GetHeightmap().GetSize();
    // p runs over the painted corner, column p % 8 and row p / 8, so 63 is patch (7, 7). Each mesh
    // is destroyed at once so that they don't pile up, and the time includes that destruction.
    for (auto _ : state)
        for (int p = 0; p < 64; ++p)
            DestroyObjectNow(details.BuildPatchMesh(p % 8, p / 8, size, DetailDatabase::kDetailMeshGrass, 1.0f));
    // Counts patch meshes; the rate per second divided by 1,000 is the number per millisecond.
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_DetailPatchMeshes)->Unit(benchmark::kMillisecond);
