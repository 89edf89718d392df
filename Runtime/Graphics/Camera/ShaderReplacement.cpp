/*
 * Draws visible renderers with one substitute shader in place of their own. Both entry points turn
 * their input into one entry per renderer and material slot through AddEntry, then DrawEntries
 * sorts and draws them at once. With a tag, the value in the material's own shader selects the
 * subshader and materials without a match are left out; without one, subshader 0 is used. Entries
 * borrow pointers to nodes, materials and the shader, so they must not outlive the call that built
 * them.
 */
#include "Runtime/Graphics/Camera/ShaderReplacement.h"

#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"

#include <algorithm>

namespace ShaderReplacementDetail
{
struct ReplacementEntry
{
    // View-space z or a render object's sortDepth, depending on the entry point. In both, larger
    // means nearer to the camera.
    float depth = 0.0f;
    int subShaderIndex = 0;
    Material* material = nullptr;
    const VisibleNode* node = nullptr;
    Shader* replacementShader = nullptr;
    int materialIndex = 0;
    int16_t sortingLayer = 0;
    int16_t sortingOrder = 0;
    uint16_t distanceSortingOrder = 0;
};

struct Replacement
{
    Shader* shader;
    bool hasTag;
    int tag;
};

// Appends the entry of one material slot, when the replacement has a
// subshader for it.
void AddEntry(std::vector<ReplacementEntry>& entries, const Replacement& r, Material* material, const VisibleNode& node,
    int slot, float depth)
{
    if (material == nullptr)
        material = Material::GetDefaultMaterial();
    if (material == nullptr)
        return;
    int subShader = 0;
    if (r.hasTag)
    {
        Shader* own = material->GetShaderOrDefault();
        const int value = own != nullptr && own->GetRuntimeShader() != nullptr ? own->GetRuntimeShader()->FindTag(r.tag, true) : -1;
        if (value == -1)
            return;
        subShader = r.shader->FindSubShaderWithTag(r.tag, value);
        if (subShader < 0)
            return;
    }
    const uint32_t key = node.renderer->GetSortingKey();
    ReplacementEntry entry;
    entry.depth = depth;
    entry.subShaderIndex = subShader;
    entry.material = material;
    entry.node = &node;
    entry.replacementShader = r.shader;
    entry.materialIndex = slot;
    // The low half of the key is the layer and the high half the order: 0x00030001 gives layer 1,
    // order 3.
    entry.sortingLayer = int16_t(key & 0xFFFF);
    entry.sortingOrder = int16_t(key >> 16);
    entry.distanceSortingOrder = uint16_t(node.renderer->GetDistanceSortingOrder());
    entries.push_back(entry);
}

void DrawEntries(std::vector<ReplacementEntry>& entries)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // Layer and order come first, then the subshader, so entries sharing one are neighbours, then
    // depth from the nearest: -2 draws before -10. Nothing separates full ties, and std::sort
    // leaves their order open.
    std::sort(entries.begin(), entries.end(), [](const ReplacementEntry& a, const ReplacementEntry& b) {
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        if (a.subShaderIndex != b.subShaderIndex)
            return a.subShaderIndex < b.subShaderIndex;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.distanceSortingOrder > b.distanceSortingOrder;
    });
    // Without a current camera the device keeps the view matrix it already has.
    if (Camera* camera = GetCurrentCamera())
        device->SetViewMatrix(camera->GetWorldToCameraMatrix().GetPtr());
    for (const ReplacementEntry& entry : entries)
    {
        device->SetInverseScale(1.0f);
        const Prismol::RuntimeShader* runtime = entry.replacementShader->GetRuntimeShader();
        // Checked before the subshader list is indexed; an entry that fails draws nothing, and the
        // rest go on.
        if (runtime == nullptr || entry.subShaderIndex >= int(runtime->subShaders.size()))
            continue;
        const int passes = int(runtime->subShaders[size_t(entry.subShaderIndex)]->passes.size());
        for (int pass = 0; pass < passes; ++pass)
        {
            // The pass is activated first because it supplies the channel map that Render needs. A
            // null map skips this pass only, and later passes are still tried.
            const VertexChannelMap* channels =
                entry.material->SetPassWithShader(pass, entry.replacementShader, entry.subShaderIndex);
            if (channels == nullptr)
                continue;
            SetWorldMatrixAndTransformType(entry.node->worldMatrix, entry.node->transformType);
            entry.node->renderer->Render(entry.node->renderer->GetSubsetIndex(entry.materialIndex), *channels);
        }
    }
}

// An empty tag switches matching off, and the 0 is then a filler that AddEntry does not read.
Replacement MakeReplacement(Shader* shader, const std::string& tag)
{
    return Replacement{shader, !tag.empty(), tag.empty() ? 0 : ShaderTag::Intern(tag.c_str())};
}
} // namespace ShaderReplacementDetail

// Depth is plain view-space z for either projection, without the sorting fudge that
// BuildRenderObjects applies. With no current camera the matrix stays identity, so the world z of
// the bounds' centre is used.
void RenderSceneShaderReplacement(const std::vector<VisibleNode>& nodes, Shader* shader, const std::string& tag)
{
    using namespace ShaderReplacementDetail;
    if (shader == nullptr)
        return;
    const Replacement replacement = MakeReplacement(shader, tag);
    Camera* camera = GetCurrentCamera();
    Matrix4x4f worldToCamera;
    worldToCamera.SetIdentity();
    if (camera != nullptr)
        worldToCamera = camera->GetWorldToCameraMatrix();
    std::vector<ReplacementEntry> entries;
    // Only a starting capacity; the vector grows when more slots match.
    entries.reserve(nodes.size() / 4);
    for (const VisibleNode& node : nodes)
    {
        if (node.renderer == nullptr)
            continue;
        const Vector3f& c = node.worldAABB.center;
        const float depth = worldToCamera.Get(2, 0) * c.x + worldToCamera.Get(2, 1) * c.y +
            worldToCamera.Get(2, 2) * c.z + worldToCamera.Get(2, 3);
        for (int slot = 0; slot < node.renderer->GetMaterialCount(); ++slot)
            AddEntry(entries, replacement, node.renderer->GetMaterial(slot).Dereference(), node, slot, depth);
    }
    DrawEntries(entries);
}

// Takes depth, material and slot from the render objects instead of working them out again. Their
// nodeIndex points into `nodes`, so both arguments must come from the same culling results; an
// index outside the array is skipped, but one from other results would pick the wrong node.
void RenderRenderObjectsShaderReplacement(const std::vector<RenderObject>& objects,
    const std::vector<VisibleNode>& nodes, Shader* shader, const std::string& tag)
{
    using namespace ShaderReplacementDetail;
    if (shader == nullptr)
        return;
    const Replacement replacement = MakeReplacement(shader, tag);
    std::vector<ReplacementEntry> entries;
    entries.reserve(objects.size() / 4);
    for (const RenderObject& object : objects)
    {
        if (object.nodeIndex < 0 || size_t(object.nodeIndex) >= nodes.size() || nodes[size_t(object.nodeIndex)].renderer == nullptr)
            continue;
        AddEntry(entries, replacement, object.material, nodes[size_t(object.nodeIndex)], object.materialIndex, object.sortDepth);
    }
    DrawEntries(entries);
}
