/*
 * Sorts a terrain's trees by horizontal distance into full meshes, single billboards and whole
 * leaves of billboards, and queues renderers for them. Render drives the frame: it works out the
 * limits, walks the spatial tree, frees unused leaf meshes, updates lights and imposters, then
 * queues billboards and meshes. The spatial tree, the near and far lists and m_InstanceRenderers
 * refer to trees by their number in the database's array. After that array changes, ReloadTrees or
 * InjectTree must therefore run before the next Render.
 */
#include "Runtime/Terrain/TreeRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/PerlinNoise.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Scene/WindZone.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TreeDatabase.h"
#include "Runtime/Terrain/TreeImposterAtlas.h"

#include <algorithm>
#include <cmath>

namespace TreeRendererDetail
{
const float kPi = 3.14159265f;

// The sRGB curve, carried on past 1 by a plain power because intensity can push a channel higher.
// 0.5 gives about 0.214 and 2 gives about 5.28; both upper branches meet at 1.
float GammaToLinearChannel(float x)
{
    if (x <= 0.04045f)
        return x / 12.92f;
    if (x < 1.0f)
        return std::pow((x + 0.055f) / 1.055f, 2.4f);
    return std::pow(x, 2.4f);
}

float HorizontalSqrDistance(const Vector3f& a, const Vector3f& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The squared horizontal distance from a point to a box (0 inside).
float HorizontalSqrDistanceToBox(const Vector3f& c, const AABB& box)
{
    // Height is ignored, so a camera high above a box counts as inside it. A box from x = 10 to 20
    // and a point at x = 7 within its z range give 3 * 3 = 9.
    float d2 = 0.0f;
    for (int axis : { 0, 2 })
    {
        const float lo = box.center[axis] - box.extent[axis], hi = box.center[axis] + box.extent[axis];
        const float outside = c[axis] < lo ? lo - c[axis] : c[axis] > hi ? c[axis] - hi : 0.0f;
        d2 += outside * outside;
    }
    return d2;
}

// A mesh renderer of one slot of a tree, queued for one camera.
class TreeMeshIntermediateRenderer : public MeshIntermediateRenderer
{
};

// Set fills the materials after finding a mesh, a renderer and no missing material, so a non-empty
// list marks a prototype that can be drawn.
bool HasUsablePrototype(const TreeDatabase& database)
{
    for (const auto& prototype : database.GetPrototypes())
        if (!prototype->materials.empty())
            return true;
    return false;
}
}

TreeRenderer::TreeRenderer(TreeDatabase& database, const Vector3f& position, int lightmapIndex)
    : m_Position(position)
    , m_LightmapIndex(lightmapIndex)
{
    // Returns before m_Database is assigned; Render, ReloadTrees and InjectTree test that pointer
    // first and do nothing while it is null.
    if (database.GetPrototypes().empty() || !TreeRendererDetail::HasUsablePrototype(database))
        return;
    m_Database = &database;
    TerrainData* owner = database.GetOwner();
    m_TerrainSize = owner != nullptr ? owner->GetHeightmap().GetSize() : Vector3f(1.0f, 1.0f, 1.0f);
    m_Atlas.reset(new TreeImposterAtlas(database));
    // The fallback shaders may lack _MainTex, hence the property test before the atlas texture is
    // set.
    Shader* shader = FindTerrainShader("Hidden/TerrainEngine/BillboardTree");
    if (shader == nullptr)
    {
        ErrorString("Unable to find shaders used for the terrain engine. Please include Nature/Terrain/Diffuse shader in "
                    "Graphics settings.");
        shader = FindTerrainShader("Diffuse");
    }
    if (shader == nullptr)
        shader = Shader::GetErrorShader();
    if (shader != nullptr)
    {
        m_BillboardMaterial = Material::CreateFromShader(shader, 13);
        const int mainTex = FastPropertyName::Intern("_MainTex");
        if (m_BillboardMaterial->HasProperty(mainTex))
            m_BillboardMaterial->SetTexture(mainTex, m_Atlas->GetTexture());
    }
    if (!database.GetInstances().empty())
    {
        m_Root = TreeBinaryTree::Build(database, m_Position, m_TerrainSize);
        for (int i = 0; i < int(database.GetInstances().size()); ++i)
            CreateRenderers(i);
    }
}

TreeRenderer::~TreeRenderer()
{
    // The material goes before the atlas whose texture it uses.
    DestroyObjectNow(m_FarBillboardMesh);
    DestroyObjectNow(m_BillboardMaterial);
    m_Atlas.reset();
    m_Root.reset();
}

// Must run once per instance in array order, since entry i of m_InstanceRenderers belongs to
// instance i. An entry holds the first index and the count of a run in m_Slots, from which
// DrawMeshTrees makes renderers each frame.
void TreeRenderer::CreateRenderers(int instance)
{
    // Pushed before the early returns, so an instance that can't be drawn still keeps its place;
    // the -1 makes DrawMeshTrees skip it.
    m_InstanceRenderers.push_back({ -1, 0 });
    const TreeInstance& tree = m_Database->GetInstances()[size_t(instance)];
    const auto& prototypes = m_Database->GetPrototypes();
    // The cast turns a negative index into a huge one, so one test covers both ends.
    if (size_t(tree.index) >= prototypes.size())
        return;
    const TreeDatabase::Prototype& prototype = *prototypes[size_t(tree.index)];
    Mesh* mesh = prototype.mesh.Dereference();
    if (mesh == nullptr)
        return;
    const Vector3f p = TreeBinaryTree::Pivot(*m_Database, instance, m_Position, m_TerrainSize);
    Matrix4x4f matrix;
    // Translation only: the tree's scales go to the shader as _Scale, so the bounds are scaled by
    // hand below.
    matrix.SetTranslate(p);
    AABB local = mesh->GetLocalAABB();
    // Keeps the bottom of the box in place while the height scales. Centre 5, extent 5 and scale 2
    // give centre 10 and extent 10, so 0..10 becomes 0..20.
    local.center.y += local.extent.y * (tree.heightScale - 1.0f);
    local.extent = Vector3f(local.extent.x * tree.widthScale, local.extent.y * tree.heightScale, local.extent.z * tree.widthScale);
    const int n = std::min(int(prototype.materials.size()), mesh->GetSubMeshCount());
    m_InstanceRenderers.back() = { int(m_Slots.size()), n };
    if (n < 1)
        return;
    for (int j = 0; j < n; ++j)
    {
        SlotRecord record;
        record.matrix = matrix;
        record.localBounds = local;
        record.slot = j;
        m_Slots.push_back(record);
    }
}

void TreeRenderer::DestroyBillboardMeshes(TreeBinaryTree* node)
{
    if (node == nullptr)
        return;
    node->DestroyBillboardMesh();
    DestroyBillboardMeshes(node->positive.get());
    DestroyBillboardMeshes(node->negative.get());
}

// Rebuilds what is keyed by instance number, because the trees may have been renumbered. The atlas
// and the billboard material are kept. With no instances the root stays null and Render returns at
// once.
void TreeRenderer::ReloadTrees()
{
    if (m_Database == nullptr)
        return;
    m_Root.reset();
    if (!m_Database->GetInstances().empty())
        m_Root = TreeBinaryTree::Build(*m_Database, m_Position, m_TerrainSize);
    // These are bare pointers into the tree just destroyed; the next Render would read their mesh
    // state.
    m_BillboardNodes.clear();
    m_NearTrees.clear();
    m_DrawnNodes.clear();
    m_DrawnBounds.clear();
    m_Slots.clear();
    m_InstanceRenderers.clear();
    for (int i = 0; i < int(m_Database->GetInstances().size()); ++i)
        CreateRenderers(i);
}

// Expects the new tree to be last in the database's array already, and one call per added tree;
// two additions with one call would put the records out of step with the instances. A rebuild
// destroys the old nodes, so the list pointing at them is emptied too.
void TreeRenderer::InjectTree()
{
    if (m_Database == nullptr)
        return;
    if (m_Root == nullptr || !m_Root->InsertNewest(m_Position, m_TerrainSize))
    {
        m_Root = TreeBinaryTree::Build(*m_Database, m_Position, m_TerrainSize);
        m_BillboardNodes.clear();
    }
    CreateRenderers(int(m_Database->GetInstances().size()) - 1);
}

// The database must have removed the trees already. Later trees have then moved to lower numbers,
// so the records are rebuilt whole and the arguments aren't needed.
void TreeRenderer::RemoveTrees(const Vector3f&, float, int) { ReloadTrees(); }

// Takes a squared distance and gives 1 up to start, 0 from start + fade on and a smoothstep
// between. With start 50 and fade 10, a distance of 55 gives 0.5 and 52.5 gives about 0.84. A fade
// near zero returns 1, which avoids the division.
float TreeRenderer::CrossFadeAlpha(float start, float fade, float d2)
{
    if (fade < 1e-6f)
        return 1.0f;
    const float t = std::clamp(((start + fade) - std::sqrt(d2)) / fade, 0.0f, 1.0f);
    return 3.0f * t * t - 2.0f * t * t * t;
}

// Meshes reach to start + fade and billboards from there to treeDistance. Distances 50 and 2000
// with a fade of 5 give limits of 55 * 55 = 3025 and 4000000. A billboard distance of 100 with a
// tree distance of 80 gives start 80 and leaves no room for a fade.
void TreeRenderer::ComputeDistances(bool billboards, float billboardDistance, float treeDistance, float crossFadeLength,
    float& start, float& fade, float& sqrMaxDistance, float& sqrBillboardDistance)
{
    if (billboards)
    {
        start = std::min(billboardDistance, treeDistance);
        fade = crossFadeLength < 0.0f ? 0.0f : std::min(crossFadeLength, treeDistance - start);
        sqrMaxDistance = treeDistance * treeDistance;
        sqrBillboardDistance = (start + fade) * (start + fade);
    }
    else
    {
        // Without billboards trees end at billboardDistance and treeDistance isn't used. The equal
        // limits leave no band in which a tree could become a billboard.
        start = billboardDistance;
        fade = 0.0f;
        sqrMaxDistance = sqrBillboardDistance = billboardDistance * billboardDistance;
    }
}

// Fills four global slots from the first four lights. A slot without a light gets a zero colour
// and keeps its old direction.
void TreeRenderer::SetTreeLights(const std::vector<Light*>& lights)
{
    using TreeRendererDetail::GammaToLinearChannel;
    Prismol::PropertySheet& globals = Prismol::GetGlobalProperties();
    const char* const directions[4] = { "_TerrainTreeLightDirections0", "_TerrainTreeLightDirections1",
        "_TerrainTreeLightDirections2", "_TerrainTreeLightDirections3" };
    const char* const colors[4] = { "_TerrainTreeLightColors0", "_TerrainTreeLightColors1", "_TerrainTreeLightColors2",
        "_TerrainTreeLightColors3" };
    const size_t n = std::min<size_t>(4, lights.size());
    const bool linear = GetActiveColorSpace() == 1;
    for (size_t i = 0; i < 4; ++i)
    {
        if (i >= n || lights[i] == nullptr)
        {
            globals.SetVector(FastPropertyName::Intern(colors[i]), 0.0f, 0.0f, 0.0f, 0.0f);
            continue;
        }
        Light& light = *lights[i];
        Transform* transform = light.GetGameObject().GetTransformComponent();
        const Vector3f f = transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f))
                                                : Vector3f(0.0f, 0.0f, 1.0f);
        // Negated, so the vector points towards the light rather than the way it shines.
        globals.SetVector(FastPropertyName::Intern(directions[i]), -f.x, -f.y, -f.z, 0.0f);
        const Vector4f& c = light.GetColor();
        const float k = light.GetIntensity();
        float r = c.x * k, g = c.y * k, b = c.z * k;
        if (linear)
        {
            // Intensity is multiplied in first, so the product passes through the curve; the
            // fourth component is scaled but not converted.
            r = GammaToLinearChannel(r);
            g = GammaToLinearChannel(g);
            b = GammaToLinearChannel(b);
        }
        globals.SetVector(FastPropertyName::Intern(colors[i]), r, g, b, c.w * k);
    }
    if (RenderSettings* settings = GetRenderSettings())
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            settings->SetupAmbient(*device);
}

// Leaves the distance in the instance, where the far sort and the cross-fade read it later in the
// frame. Near trees are listed without a frustum test, far ones after a test of their own bounds.
void TreeRenderer::ClassifyTree(int instance, const Vector3f& camera, const Plane* planes)
{
    TreeInstance& tree = m_Database->GetInstances()[size_t(instance)];
    const Vector3f p = TreeBinaryTree::Pivot(*m_Database, instance, m_Position, m_TerrainSize);
    tree.sqrDistanceToCamera = TreeRendererDetail::HorizontalSqrDistance(p, camera);
    const float d2 = tree.sqrDistanceToCamera;
    if (d2 >= m_SqrMaxDistance)
        return;
    if (d2 < m_SqrBillboardDistance)
    {
        m_NearTrees.push_back(instance);
        return;
    }
    if (IntersectAABBFrustumFull(TreeBinaryTree::TreeBounds(*m_Database, instance, m_Position, m_TerrainSize), planes))
        m_FarTrees.push_back(instance);
}

// Rejects or accepts by the nearest point of a node's bounds. A leaf wholly beyond the mesh limit
// becomes one prebuilt mesh; a leaf that reaches inside it is sorted tree by tree.
void TreeRenderer::Walk(TreeBinaryTree& node, const Vector3f& camera, const Plane* planes)
{
    const float d2 = TreeRendererDetail::HorizontalSqrDistanceToBox(camera, node.bounds);
    if (d2 > m_SqrMaxDistance)
        return;
    if (!node.IsLeaf())
    {
        const bool positiveSide = node.planeNormal.x * camera.x + node.planeNormal.z * camera.z + node.planeDistance > 0.0f;
        // The far side first, so billboard leaves are listed back to front.
        Walk(positiveSide ? *node.negative : *node.positive, camera, planes);
        Walk(positiveSide ? *node.positive : *node.negative, camera, planes);
        return;
    }
    if (d2 > m_SqrBillboardDistance)
    {
        // Returning here leaves a mesh from the previous frame pending, so Render frees it, and
        // the leaf gets a new one when it is next in view.
        if (!IntersectAABBFrustumFull(node.bounds, planes) || m_Atlas == nullptr || !m_Atlas->IsSupported())
            return;
        node.side = node.ComputeSide(camera);
        if (node.meshState == TreeBinaryTree::kMeshNone || node.billboardMesh == nullptr)
        {
            Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
            if (mesh == nullptr)
                return;
            if (mesh->GetInstanceID() == 0)
                Object::AllocateAndAssignInstanceID(mesh);
            mesh->Reset();
            mesh->AwakeFromLoad(kAwakeCreatedFromCode);
            mesh->SetHideFlags(4);
            mesh->SetName("tree billboard");
            // Filled without triangles. A lastSide of -1 differs from the sides 0 to 8, so
            // SortIndices below runs and supplies them.
            TreeBinaryTree::FillBillboardMesh(*mesh, *m_Database, node.trees, m_Atlas->GetRects(), m_Position, m_TerrainSize, false);
            node.billboardMesh = mesh;
            node.lastSide = -1;
        }
        node.meshState = TreeBinaryTree::kMeshUsed;
        m_BillboardNodes.push_back(&node);
        // The index order is renewed when the camera changes sides, so moving within one side
        // costs no sort.
        if (node.side != node.lastSide)
        {
            node.lastSide = node.side;
            node.SortIndices();
        }
        return;
    }
    for (int instance : node.trees)
        ClassifyTree(instance, camera, planes);
}

void TreeRenderer::Render(Camera& camera, const std::vector<Light*>& lights, float billboardDistance, float treeDistance,
    float crossFadeLength, int, int layer)
{
    if (m_Database == nullptr || m_Root == nullptr)
        return;
    // Render texture support can change between frames; the new atlas has its own texture, so the
    // material is pointed at it at once.
    if (m_Atlas != nullptr && m_Atlas->IsSupported() != RenderTexture::IsEnabled())
    {
        m_Atlas.reset(new TreeImposterAtlas(*m_Database));
        if (m_BillboardMaterial != nullptr)
            m_BillboardMaterial->SetTexture(FastPropertyName::Intern("_MainTex"), m_Atlas->GetTexture());
    }
    const bool billboards = m_Atlas != nullptr && m_Atlas->IsSupported();
    float start = 0.0f, fade = 0.0f;
    ComputeDistances(billboards, billboardDistance, treeDistance, crossFadeLength, start, fade, m_SqrMaxDistance,
        m_SqrBillboardDistance);
    m_CrossFadeLength = fade;

    Transform* transform = camera.GetGameObject().GetTransformComponent();
    const Vector3f cameraPosition = transform != nullptr ? transform->GetPosition() : Vector3f::zero();
    const Vector3f forward = transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f))
                                                  : Vector3f(0.0f, 0.0f, 1.0f);
    Plane planes[6];
    ExtractProjectionPlanes(camera.GetWorldToClipMatrix(), planes);

    // Mark and sweep over the leaf meshes: those of the last frame become pending, Walk sets the
    // ones it needs back to used, and those still pending afterwards are destroyed. A leaf that
    // stays in view thus keeps its mesh.
    for (TreeBinaryTree* node : m_BillboardNodes)
        if (node->meshState == TreeBinaryTree::kMeshUsed)
            node->meshState = TreeBinaryTree::kMeshPending;
    std::vector<TreeBinaryTree*> previous;
    previous.swap(m_BillboardNodes);
    m_NearTrees.clear();
    m_FarTrees.clear();
    Walk(*m_Root, cameraPosition, planes);
    for (TreeBinaryTree* node : previous)
        if (node->meshState == TreeBinaryTree::kMeshPending)
            node->DestroyBillboardMesh();
    // Farthest first, because the trees go into one mesh in this order and nearer ones must be
    // drawn over those behind. ClassifyTree wrote the distances during the walk above.
    std::stable_sort(m_FarTrees.begin(), m_FarTrees.end(), [this](int a, int b) {
        return m_Database->GetInstances()[size_t(a)].sqrDistanceToCamera > m_Database->GetInstances()[size_t(b)].sqrDistanceToCamera;
    });

    // Comes before the imposters, whose draws happen at once, so these see the current lights.
    SetTreeLights(lights);
    if (billboards && m_Atlas->UpdateImposters(camera) && m_BillboardMaterial != nullptr
        && m_BillboardMaterial->HasProperty(FastPropertyName::Intern("_MainTex")))
        m_BillboardMaterial->SetTexture(FastPropertyName::Intern("_MainTex"), m_Atlas->GetTexture());
    // Follows UpdateImposters, which records the angles and axes read here.
    if (billboards)
        m_Atlas->FillBillboardProperties(m_BillboardProperties, cameraPosition, m_SqrMaxDistance);

    Matrix4x4f identity;
    identity.SetIdentity();
    const auto drawBillboards = [&](Mesh* mesh) {
        if (mesh == nullptr || m_BillboardMaterial == nullptr)
            return;
        MeshIntermediateRenderer* renderer =
            AddMeshIntermediateRenderer(identity, mesh, PPtr<Material>(m_BillboardMaterial), layer, true, true, 0, &camera);
        if (renderer != nullptr)
            renderer->SetPropertyBlock(m_BillboardProperties);
    };
    for (TreeBinaryTree* node : m_BillboardNodes)
        drawBillboards(node->billboardMesh);
    if (billboards && !m_FarTrees.empty())
    {
        // Made on the first frame with single far trees and refilled on later ones, which is why
        // it is marked dynamic.
        if (m_FarBillboardMesh == nullptr)
        {
            m_FarBillboardMesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
            if (m_FarBillboardMesh != nullptr)
            {
                if (m_FarBillboardMesh->GetInstanceID() == 0)
                    Object::AllocateAndAssignInstanceID(m_FarBillboardMesh);
                m_FarBillboardMesh->Reset();
                m_FarBillboardMesh->AwakeFromLoad(kAwakeCreatedFromCode);
                m_FarBillboardMesh->SetHideFlags(4);
                m_FarBillboardMesh->MarkDynamic();
            }
        }
        if (m_FarBillboardMesh != nullptr)
        {
            // Asks for triangles, unlike the leaf meshes: the list is already sorted, so no
            // SortIndices step follows.
            TreeBinaryTree::FillBillboardMesh(*m_FarBillboardMesh, *m_Database, m_FarTrees, m_Atlas->GetRects(), m_Position,
                m_TerrainSize, true);
            drawBillboards(m_FarBillboardMesh);
        }
    }
    DrawMeshTrees(camera, forward, layer, start, fade);
}

// Makes one renderer per near tree and material slot. Shake and bend are multiplied by the
// cross-fade alpha, so a tree comes to rest as it nears the billboard limit, where an unbent
// imposter takes over.
void TreeRenderer::DrawMeshTrees(Camera& camera, const Vector3f& forward, int layer, float start, float fade)
{
    using namespace TreeRendererDetail;
    m_DrawnNodes.clear();
    m_DrawnBounds.clear();
    TimeManager* time = GetTimeManagerPtr();
    const float T = time != nullptr ? float(time->GetCurTime()) : 0.0f;
    // Different rates keep the sway about the two axes from running in step. The noise is also
    // sampled at the tree's position, so trees in different places move differently.
    const float A = 4.7f * T, B = 4.3f * T;
    float verticalFactor = 1.0f;
    if (m_Atlas != nullptr && m_Atlas->IsSupported())
    {
        float oneMinusCos = 0.0f;
        m_Atlas->GetAngleFactors(oneMinusCos, verticalFactor);
    }
    const auto& prototypes = m_Database->GetPrototypes();
    for (int index : m_NearTrees)
    {
        if (size_t(index) >= m_InstanceRenderers.size())
            continue;
        const std::pair<int, int> records = m_InstanceRenderers[size_t(index)];
        const TreeInstance& tree = m_Database->GetInstances()[size_t(index)];
        if (records.first < 0 || size_t(tree.index) >= prototypes.size())
            continue;
        const TreeDatabase::Prototype& prototype = *prototypes[size_t(tree.index)];
        Mesh* mesh = prototype.mesh.Dereference();
        if (mesh == nullptr)
            continue;
        const float alpha = CrossFadeAlpha(start, fade, tree.sqrDistanceToCamera);
        const Vector3f p = TreeBinaryTree::Pivot(*m_Database, index, m_Position, m_TerrainSize);
        const AABB windBox(p, Vector3f(tree.widthScale * prototype.bounds.extent.x, tree.heightScale * prototype.bounds.extent.y,
                                  tree.widthScale * prototype.bounds.extent.z));
        const Vector4f w = WindManager::ComputeWindForce(windBox);
        const float s1 = PerlinNoise2D(0.22f * p.x - A, 9.005f * p.x);
        const float s2 = PerlinNoise2D(0.22f * p.z - B, 9.005f * p.z);
        // Wind strength as an angle in radians. The terms below map noise from -0.69..0.793 to
        // 0..1, so with alpha, bend factor and w.w at 1 the shake reaches 0.7 degrees about x and
        // 0.5 about z.
        const float S = alpha * prototype.bendFactor * w.w * kPi / 180.0f;
        const Quaternionf shake = EulerToQuaternion(
            Vector3f((s1 + 0.69f) / 1.483f * 0.7f * S, 0.0f, (s2 + 0.69f) / 1.483f * 0.5f * S));
        const float h = std::sqrt(w.x * w.x + w.z * w.z);
        Quaternionf bend = Quaternionf::identity();
        // The axis is horizontal and at right angles to the wind. Wind of strength 1 along +x
        // gives (0, 0, -1), which tips the top 7 degrees towards +x when alpha and bend factor are
        // 1. In a near calm the division by h is skipped and there is no lean.
        if (h > 1e-5f)
            bend = AxisAngleToQuaternion(Vector3f(w.z / h, 0.0f, -w.x / h), 7.0f * kPi / 180.0f * alpha * prototype.bendFactor * h);
        Matrix4x4f bendMatrix;
        QuaternionToMatrix(bend * shake, bendMatrix);
        const uint32_t c = tree.color.rgba, l = tree.lightmapColor.rgba;
        float tint[4];
        for (int ch = 0; ch < 4; ++ch)
        {
            // Multiplies two byte channels so that 255 is neutral: 200 with 255 gives 200 * 256 >>
            // 8 = 200, with 127 gives 100 and with 0 gives 0.
            const uint32_t cc = (c >> (8 * ch)) & 0xFFu, ll = (l >> (8 * ch)) & 0xFFu;
            tint[ch] = float((cc * (ll + 1)) >> 8) / 255.0f;
        }
        // Limited again by the present prototype and mesh, which may have fewer slots than when
        // the records were made.
        const int count = std::min({ records.second, int(prototype.materials.size()), mesh->GetSubMeshCount() });
        for (int j = 0; j < count; ++j)
        {
            const SlotRecord& record = m_Slots[size_t(records.first + j)];
            Material* material = prototype.materials[size_t(j)];
            if (material == nullptr)
                continue;
            MaterialPropertyBlock block;
            block.AddMatrix(FastPropertyName::Intern("_TerrainEngineBendTree"), bendMatrix.m_Data);
            const ColorRGBA& base = prototype.materialColors[size_t(j)];
            const float colour[4] = { base.r * tint[0], base.g * tint[1], base.b * tint[2], base.a * tint[3] };
            block.AddColor(FastPropertyName::Intern("_Color"), colour);
            // Undoes the division in SetMaterial: a stored 2 gives back a cutoff of 0.25.
            block.AddFloat(FastPropertyName::Intern("_Cutoff"), 0.5f / prototype.halfOverCutoff[size_t(j)]);
            const float scale[4] = { tree.widthScale, tree.heightScale, tree.widthScale, 1.0f };
            block.AddVector(FastPropertyName::Intern("_Scale"), scale);
            // The fourth component is half the scaled width times the vertical factor: width 5.7
            // at scale 1 in a level view gives 0.5 * 5.7 * 0.1 = 0.285.
            const float squash[4] = { forward.x, forward.y, forward.z,
                0.5f * prototype.width * tree.widthScale * verticalFactor };
            block.AddVector(FastPropertyName::Intern("_SquashPlaneNormal"), squash);
            // Runs from 1 for an opaque tree down to 0.04, not 0, at the end of the fade; alpha
            // 0.5 gives 0.52.
            block.AddFloat(FastPropertyName::Intern("_SquashAmount"), alpha + (1.0f - alpha) * 0.04f);
            const float wind[4] = { w.x, w.y, w.z, w.w };
            block.AddVector(FastPropertyName::Intern("_Wind"), wind);
            auto* renderer = new TreeMeshIntermediateRenderer();
            if (renderer == nullptr)
                continue;
            // Both shadow flags go off as soon as the fade begins.
            const bool shadows = alpha >= 1.0f;
            renderer->Initialize(record.matrix, mesh, record.localBounds, PPtr<Material>(material), layer, shadows, shadows,
                record.slot);
            renderer->SetPropertyBlock(block);
            if (m_LightmapIndex != -1)
                renderer->SetLightmapIndexInt(254);
            // The renderer is handed to the camera's queue; the lists below keep a bare pointer to
            // it, and nothing here deletes it.
            camera.GetIntermediateRenderers().Add(renderer, renderer->GetWorldAABB(), layer);
            SceneNode node;
            node.renderer = renderer;
            node.layer = layer;
            m_DrawnNodes.push_back(node);
            m_DrawnBounds.push_back(renderer->GetWorldAABB());
        }
    }
}

// Appends the near trees of the latest DrawMeshTrees call, without the billboards, and keeps what
// the two lists already hold. Nodes and bounds were stored in pairs, so equal positions in the
// added parts belong to the same renderer.
void TreeRenderer::CollectTreeRenderers(std::vector<SceneNode>& nodes, std::vector<AABB>& bounds) const
{
    nodes.insert(nodes.end(), m_DrawnNodes.begin(), m_DrawnNodes.end());
    bounds.insert(bounds.end(), m_DrawnBounds.begin(), m_DrawnBounds.end());
}
