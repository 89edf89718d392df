/*
 * Keeps one cache of built detail meshes per render mode and, on each Render call, queues the
 * cached patches that lie near the camera and inside its frustum. Render sets the terrain size and
 * frame number that GetPatch relies on, then GetPatch builds a missing mesh or returns the cached
 * record and stamps it as used. The same frame stamp later decides which records are dropped when
 * collecting. Edits to the details reach the screen by erasing records, through ReloadDirtyDetails
 * or ReloadAllDetails, so that the next Render builds them again. Materials are created once in
 * the constructor, while the wave, tint and camera values are refilled on each drawn frame.
 */
#include "Runtime/Terrain/DetailRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace DetailRendererDetail
{
// Indexed by render mode, so the order here has to follow the mode values in DetailDatabase.
const char* const kShaderNames[DetailDatabase::kDetailRenderModeCount] = {
    "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
    "Hidden/TerrainEngine/Details/Vertexlit",
    "Hidden/TerrainEngine/Details/WavingDoublePass",
};

// Vectors of length 1e-5 or less become zero, which keeps a degenerate camera direction from
// turning into NaN or huge values in the shader constants.
Vector3f NormalizedOrZero(const Vector3f& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-5f ? Vector3f(v.x / length, v.y / length, v.z / length) : Vector3f::zero();
}
}

// The lightmap index is kept in eight bits, so -1 is stored as 255, the same value as the member's
// default.
DetailRenderer::DetailRenderer(PPtr<TerrainData> terrain, const Vector3f& position, int lightmapIndex)
    : m_Terrain(terrain)
    , m_LightmapIndex(uint8_t(lightmapIndex))
    , m_Position(position)
{
    bool missing = false;
    const int cutoff = FastPropertyName::Intern("_Cutoff");
    for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
    {
        // Each mode falls back from its own shader to "Diffuse" and then to the error shader. If
        // none exists the slot stays null, which is why the later loops over the materials test
        // for null.
        Shader* shader = FindTerrainShader(DetailRendererDetail::kShaderNames[mode]);
        if (shader == nullptr)
        {
            // Only noted here, so that several missing shaders give a single error message after
            // the loop.
            missing = true;
            shader = FindTerrainShader("Diffuse");
        }
        if (shader == nullptr)
            shader = Shader::GetErrorShader();
        if (shader == nullptr)
            continue;
        m_Materials[mode] = Material::CreateFromShader(shader, 13);
        m_Materials[mode]->SetFloat(cutoff, 0.375f);
    }
    if (missing)
        ErrorString("Unable to find shaders used for the terrain engine. Please include Nature/Terrain/Diffuse shader in "
                    "Graphics settings.");
}

DetailRenderer::~DetailRenderer()
{
    for (Material*& material : m_Materials)
    {
        DestroyObjectNow(material);
        material = nullptr;
    }
    ReloadAllDetails();
}

// The record holds a plain pointer, so the mesh has to be destroyed before the record goes. The
// iterator is invalid afterwards, and callers must have taken the next one beforehand.
void DetailRenderer::Erase(std::map<int, Patch>& patches, std::map<int, Patch>::iterator it)
{
    DestroyObjectNow(it->second.mesh);
    patches.erase(it);
}

void DetailRenderer::ReloadAllDetails()
{
    for (std::map<int, Patch>& patches : m_Patches)
    {
        for (auto& entry : patches)
            DestroyObjectNow(entry.second.mesh);
        patches.clear();
    }
}

// Dirty patches are only dropped here; GetPatch builds them again when they are next visited. The
// dirty marks themselves are left as they are.
void DetailRenderer::ReloadDirtyDetails()
{
    TerrainData* data = m_Terrain.Dereference();
    if (data == nullptr)
        return;
    const DetailDatabase& details = data->GetDetailDatabase();
    for (std::map<int, Patch>& patches : m_Patches)
        for (auto it = patches.begin(); it != patches.end();)
        {
            // Erasing from a map invalidates just the erased iterator, so the successor stays
            // usable.
            const auto next = std::next(it);
            if (details.GetPatchDirty(it->second.x, it->second.y))
                Erase(patches, it);
            it = next;
        }
}

// Size and density count only at the moment of building: a cached patch keeps its mesh when a
// later call passes another density, until the record is erased. m_TerrainSize is zero until
// Render has set it, so a patch should not be requested before that.
DetailRenderer::Patch& DetailRenderer::GetPatch(int x, int y, int mode, float density)
{
    TerrainData* data = m_Terrain.Dereference();
    const int pc = data != nullptr ? data->GetDetailDatabase().GetPatchCount() : 0;
    // The key is unique while x is below the patch count: with 16 patches per side, patch (3, 2)
    // gets key 35.
    Patch& patch = m_Patches[mode][x + y * pc];
    if (!patch.built)
    {
        patch.mesh = data != nullptr ? data->GetDetailDatabase().BuildPatchMesh(x, y, m_TerrainSize, mode, density) : nullptr;
        // A patch without a mesh is still recorded as built, so an empty mode is not attempted
        // again on each frame.
        patch.empty = patch.mesh == nullptr;
        patch.x = x;
        patch.y = y;
        patch.built = true;
    }
    patch.lastUsedFrame = m_FrameCount;
    return patch;
}

void DetailRenderer::Render(Camera* camera, float d, int layer, float density, bool collect)
{
    using namespace DetailRendererDetail;
    // Written so that NaN fails the comparison and ends up as 0, just like a negative density.
    density = density >= 0.0f ? std::min(density, 1.0f) : 0.0f;
    DetailDatabase* details = nullptr;
    if (TerrainData* data = m_Terrain.Dereference())
        details = &data->GetDetailDatabase();
    // The phase accumulates instead of being computed from the total time, so changing the
    // strength alters the speed from then on without a jump. A step of 0.02 s at strength 0.5 adds
    // 0.0005.
    if (IsInPlayMode() && details != nullptr)
        if (TimeManager* time = GetTimeManagerPtr())
            m_WavePhase += time->GetDeltaTime() * details->GetWavingGrassStrength() * 0.05f;
    ++m_FrameCount;
    if (details == nullptr || camera == nullptr)
        return;
    m_TerrainSize = m_Terrain->GetHeightmap().GetSize();
    const int pc = details->GetPatchCount();
    if (pc <= 0)
        return;
    // Prototypes are refreshed before the atlas is fetched below, so that the materials get the
    // texture belonging to the current prototypes.
    details->UpdateDetailPrototypesIfDirty();
    const int mainTex = FastPropertyName::Intern("_MainTex");
    for (Material* material : m_Materials)
        if (material != nullptr && material->HasProperty(mainTex))
            material->SetTexture(mainTex, details->GetAtlas());

    Transform* transform = camera->GetGameObject().GetTransformComponent();
    const Vector3f cameraPosition = transform != nullptr ? transform->GetPosition() : Vector3f::zero();
    // Camera position relative to the terrain, the space in which the patch bounds are expressed.
    const Vector3f rel = cameraPosition - m_Position;
    // Rounds to the nearest patch border, not to the containing patch. With 16 patches over 100
    // units and the camera at 30, 4.8 becomes 5; the extra 1 in the radius below makes up for the
    // rounding. A distance of 20 gives ceil(3.2) + 1 = 5, hence patches 0 to 10.
    const int cx = int(std::floor(float(pc) * rel.x / m_TerrainSize.x + 0.5f));
    const int cz = int(std::floor(float(pc) * rel.z / m_TerrainSize.z + 0.5f));
    const float rxf = std::ceil(float(pc) * d / m_TerrainSize.x) + 1.0f;
    const float rzf = std::ceil(float(pc) * d / m_TerrainSize.z) + 1.0f;
    // Clamped before the conversion so that huge or NaN values stay in range.
    const int rx = rxf >= 0.0f ? int(std::min(rxf, float(pc))) : 0;
    const int rz = rzf >= 0.0f ? int(std::min(rzf, float(pc))) : 0;
    // A camera beyond the terrain collapses the range onto the border patches, and the exact
    // distance test in visit then sorts those out.
    const int x0 = std::clamp(cx - rx, 0, pc - 1), x1 = std::clamp(cx + rx, 0, pc - 1);
    const int z0 = std::clamp(cz - rz, 0, pc - 1), z1 = std::clamp(cz + rz, 0, pc - 1);

    Plane planes[6];
    ExtractProjectionPlanes(camera->GetWorldToClipMatrix(), planes);

    Shader* billboardShader = m_Materials[0] != nullptr ? m_Materials[0]->GetShader() : nullptr;
    const bool billboards = billboardShader != nullptr && billboardShader->IsSupported()
        && billboardShader != Shader::GetErrorShader();
    const float sqrDistance = d * d;
    // Decides visibility for each mode of one patch. GetPatch runs before the range check, so even
    // an out-of-range patch that is visited gets built and stamped as used.
    const auto visit = [&](int x, int z, bool inRange) {
        if (details->IsPatchEmpty(x, z))
            return;
        for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
        {
            if (mode == DetailDatabase::kDetailBillboard && !billboards)
                continue;
            Patch& patch = GetPatch(x, z, mode, density);
            patch.visible = false;
            if (!inRange || patch.empty)
                continue;
            const AABB& bounds = patch.mesh->GetLocalAABB();
            // Distance is tested in terrain space, but the frustum planes come from a
            // world-to-clip matrix, so the bounds are moved by m_Position for the second test.
            if (SqrDistancePointAABB(rel, bounds) > sqrDistance)
                continue;
            patch.visible = IntersectAABBFrustumFull(AABB(bounds.center + m_Position, bounds.extent), planes);
        }
    };
    // Only records visited this frame are drawn.
    for (std::map<int, Patch>& patches : m_Patches)
        for (auto& entry : patches)
            entry.second.visible = false;
    // When collecting, only patches in range are visited, and the others age out at the end.
    // Otherwise the whole grid is visited, which builds each non-empty patch and keeps it cached,
    // with just the ones in range eligible for drawing.
    if (collect)
    {
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                visit(x, z, true);
    }
    else
    {
        for (int z = 0; z < pc; ++z)
            for (int x = 0; x < pc; ++x)
                visit(x, z, z <= z1 && x <= x1 && z >= z0 && x >= x0);
    }

    // Camera vectors: up is the world's up seen flat in the camera plane.
    Vector3f up0 = transform != nullptr ? transform->InverseTransformDirection(Vector3f(0.0f, 1.0f, 0.0f))
                                        : Vector3f(0.0f, 1.0f, 0.0f);
    // Dropping the view-axis part in camera space keeps up perpendicular to the view direction.
    // Looking straight up or down leaves nothing, and both up and right become zero.
    up0.z = 0.0f;
    const Vector3f up = NormalizedOrZero(transform != nullptr ? transform->TransformDirection(up0) : up0);
    const Vector3f back = transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, -1.0f))
                                               : Vector3f(0.0f, 0.0f, -1.0f);
    const Vector3f right = NormalizedOrZero(Cross(back, up));
    ColorRGBA tint = details->GetWavingGrassTint();
    // Alpha is a plain factor and not a colour, so it is not converted.
    if (GetActiveColorSpace() == 1)
        tint = ColorRGBA(GammaToLinear(tint.r), GammaToLinear(tint.g), GammaToLinear(tint.b), tint.a);
    // A zero view distance would divide by zero; a distance of 50 gives 1 / 2500 = 0.0004.
    const float inverse = sqrDistance > 0.0f ? 1.0f / sqrDistance : 0.0f;
    for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
    {
        MaterialPropertyBlock& block = m_Properties[mode];
        // The blocks are reused between frames, so old values are removed before new ones are
        // added.
        block.Clear();
        block.AddFloat(FastPropertyName::Intern("_maxDistanceSqr"), sqrDistance);
        const float position[4] = { rel.x, rel.y, rel.z, inverse };
        block.AddVector(FastPropertyName::Intern("_CameraPosition"), position);
        // Lit meshes get a wave amount of zero, and the other modes share the same phase and
        // speed.
        const float wave[4] = { m_WavePhase, details->GetWavingGrassSpeed() * 0.4f,
            mode == DetailDatabase::kDetailMeshLit ? 0.0f : details->GetWavingGrassAmount() * 6.0f, sqrDistance };
        block.AddVector(FastPropertyName::Intern("_WaveAndDistance"), wave);
        const float tintValue[4] = { tint.r, tint.g, tint.b, tint.a };
        block.AddColor(FastPropertyName::Intern("_WavingTint"), tintValue);
        const float rightValue[4] = { right.x, right.y, right.z, 0.0f };
        block.AddVector(FastPropertyName::Intern("_CameraRight"), rightValue);
        const float upValue[4] = { up.x, up.y, up.z, 0.0f };
        block.AddVector(FastPropertyName::Intern("_CameraUp"), upValue);
    }

    Matrix4x4f matrix;
    matrix.SetTranslate(m_Position);
    for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
    {
        if (m_Materials[mode] == nullptr)
            continue;
        for (auto& entry : m_Patches[mode])
        {
            Patch& patch = entry.second;
            if (!patch.visible || patch.mesh == nullptr)
                continue;
            MeshIntermediateRenderer* renderer = AddMeshIntermediateRenderer(
                matrix, patch.mesh, PPtr<Material>(m_Materials[mode]), layer, false, true, 0, camera);
            if (renderer == nullptr)
                continue;
            renderer->SetPropertyBlock(m_Properties[mode]);
            renderer->SetLightmapIndexInt(m_LightmapIndex);
        }
    }

    // Runs after the renderers are queued. Patches drawn this frame carry the current frame
    // number, so no mesh just queued is destroyed.
    if (collect)
        for (std::map<int, Patch>& patches : m_Patches)
            for (auto it = patches.begin(); it != patches.end();)
            {
                const auto next = std::next(it);
                if (it->second.lastUsedFrame < m_FrameCount)
                    Erase(patches, it);
                it = next;
            }
}
