// The working half of Canvas: the element list rebuilt from the hierarchy,
// absolute depths across the tree of canvases, the renderers' pushes, the
// batching, and drawing the batch meshes (directly for overlay canvases, as
// intermediate renderers handed to the cameras otherwise). Nested canvases
// take part as placeholder items; every walk over nested canvases is
// iterative.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasGroup.h"
#include "Runtime/UI/CanvasManager.h"
#include "Runtime/UI/CanvasRenderer.h"
#include "Runtime/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

float CanvasAlpha(Canvas& canvas)
{
    // From the root down: each canvas's groups up to its parent canvas,
    // started with the parent's alpha.
    std::vector<Canvas*> chain;
    // The length limit ends the climb even if the parent links formed a loop.
    for (Canvas* c = &canvas; c != nullptr && chain.size() < (1u << 20); c = c->GetParentCanvas())
        chain.push_back(c);
    float alpha = 1.0f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        Canvas* parent = (*it)->GetParentCanvas();
        // With 0.5 from the parent and one group of 0.8 the result is 0.4; if that group ignores
        // its parent groups, GroupAlphaBetween leaves the 0.5 out and answers 0.8.
        alpha = GroupAlphaBetween((*it)->GetTransformPtr(), parent != nullptr ? parent->GetTransformPtr() : nullptr, alpha);
    }
    return alpha;
}

bool NestedCanvasLess(const Canvas* a, const Canvas* b)
{
    // The sorting layer is left out for overlay canvases, which are ordered by sorting order and
    // then by hierarchy.
    if (a->GetRenderMode() != kScreenSpaceOverlay && a->GetSortingLayerValue() != b->GetSortingLayerValue())
        return a->GetSortingLayerValue() < b->GetSortingLayerValue();
    if (a->GetSortingOrder() != b->GetSortingOrder())
        return a->GetSortingOrder() < b->GetSortingOrder();
    // A canvas without a placeholder sorts behind those that have one. Testing a first makes two
    // such canvases compare as equal, as std::sort requires.
    if (a->GetNestedOrder() == -1.0f)
        return false;
    if (b->GetNestedOrder() == -1.0f)
        return true;
    return a->GetNestedOrder() < b->GetNestedOrder();
}

int Canvas::GetSubMeshTotal() const
{
    int total = 0;
    for (const auto& entry : m_BatchMeshes)
        if (entry.second.mesh != nullptr)
            total += entry.second.mesh->GetSubMeshCount();
    return total;
}

void Canvas::AppendPlaceholder(Canvas& nested)
{
    RectTransform* rt = nested.GetRectTransform();
    // The reference points into the items vector, so nothing may be appended to the list while the
    // item is being filled.
    CanvasDrawItem& item = m_DrawList.AppendPlaceholder();
    Matrix4x4f localToWorld;
    localToWorld.SetIdentity();
    Rectf r;
    if (rt != nullptr)
    {
        localToWorld = rt->GetLocalToWorldMatrix();
        r = rt->GetRect();
    }
    MultiplyMatrices4x4(&nested.m_DrawList.canvasMatrix, &localToWorld, &item.matrix);
    // Taking the minimum and maximum keeps the box upright for a negative size: x = 10 with width
    // -4 gives 6 to 10.
    item.localMin = Vector3f(std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height), 0.0f);
    item.localMax = Vector3f(std::max(r.x, r.x + r.width), std::max(r.y, r.y + r.height), 0.0f);
    AABB box;
    TransformAABB(AABB::FromMinMax(item.localMin, item.localMax), item.matrix, box);
    // Turns centre and half size into corner and full size: centre 5 and extent 2 give x = 3 and
    // width 4.
    item.rect.x = box.center.x - box.extent.x;
    item.rect.y = box.center.y - box.extent.y;
    item.rect.width = 2.0f * box.extent.x;
    item.rect.height = 2.0f * box.extent.y;
    // The flag makes ComputeDrawItemDepths treat the placeholder as drawn although it has no
    // vertices, so it holds its place between the items it overlaps.
    item.nestedCanvas = 1;
    item.vertexCount = 0;
}

// Goes through the renderers under this canvas in the order the hierarchy query gives them,
// attaches its own, and puts one placeholder where each directly nested canvas first shows up. The
// stack holds the masks whose subtree is still being visited. Depths are numbered last, once
// slots, placeholders and the order of the nested canvases are settled.
void Canvas::RebuildList()
{
    std::vector<Component*> renderers;
    if (GameObject* gameObject = GetGameObjectPtr())
        GetComponentsOfExactClassInHierarchy(*gameObject, ClassID::CanvasRenderer, renderers);
    m_DrawList.Clear();
    // The value -1 means that no placeholder has been made yet; the loop below relies on it to add
    // just one per nested canvas.
    for (Canvas* nested : m_NestedCanvases)
        nested->m_NestedOrder = -1.0f;
    std::vector<CanvasRenderer*> masks;
    int nestedCounter = 0;
    for (Component* component : renderers)
    {
        CanvasRenderer* r = static_cast<CanvasRenderer*>(component);
        GameObject* own = r->GetGameObjectPtr();
        Transform* rTransform = own != nullptr ? own->GetTransformComponent() : nullptr;
        // Closes the masks whose subtree has been left, innermost first, before the next renderer
        // is attached. A closing item thus comes after everything under its mask and before
        // whatever follows it.
        while (!masks.empty() && masks.back() != r)
        {
            GameObject* top = masks.back()->GetGameObjectPtr();
            Transform* topTransform = top != nullptr ? top->GetTransformComponent() : nullptr;
            // Still strictly below the top mask, so that mask and the ones around it stay open.
            if (rTransform != nullptr && topTransform != nullptr && rTransform != topTransform &&
                IsChildOrSameTransform(rTransform, topTransform))
                break;
            masks.back()->AttachToCanvas(this, 2);
            masks.pop_back();
        }
        if (r->IsMask())
            masks.push_back(r);
        Canvas* owner = r->AttachToCanvas(this, r->IsMask() ? 1 : 0);
        if (owner == nullptr || owner == this)
            continue;
        // The owner may be nested several levels down. If this canvas is A, holding B, which holds
        // C, a renderer of C climbs from C to B, whose parent is A, and B gets the placeholder.
        Canvas* reached = owner;
        for (int steps = 0; reached->m_ParentCanvas != nullptr && reached->m_ParentCanvas != this && steps < (1 << 20); ++steps)
            reached = reached->m_ParentCanvas;
        if (reached->m_ParentCanvas == this && reached->m_NestedOrder == -1.0f)
        {
            AppendPlaceholder(*reached);
            reached->m_NestedOrder = float(nestedCounter++);
        }
    }
    // Masks still open after the last renderer are closed here, again innermost first.
    while (!masks.empty())
    {
        masks.back()->AttachToCanvas(this, 2);
        masks.pop_back();
    }
    // Has to follow the loop above, because the comparison reads the nested order assigned there.
    std::sort(m_NestedCanvases.begin(), m_NestedCanvases.end(), &NestedCanvasLess);

    // A list that grows or shrinks shifts the numbers of everything behind it, so numbering
    // restarts from the nearest canvas that overrides sorting, or from the root.
    Canvas* top = this;
    for (int steps = 0; top->m_ParentCanvas != nullptr && !top->m_OverrideSorting && steps < (1 << 20); ++steps)
        top = top->m_ParentCanvas;
    int counter = 0;
    top->NumberDepths(counter);
    // The items are new and need batching. The list flag is cleared only now, after the attaching,
    // so a flag raised by it does not cause another rebuild.
    m_DrawList.itemsDirty = 1;
    m_DrawList.listDirty = 0;
}

// Gives the slots of this canvas and its nested canvases one running number in list order, using
// an explicit stack instead of recursion. In each frame, k counts the items passed so far. A slot
// whose itemIndex lies beyond k has a placeholder in front of it, so a nested canvas is numbered
// first. With items slot, placeholder, slot, k is 1 at the second slot while its itemIndex is 2:
// the nested canvas goes in between and k becomes 2.
void Canvas::NumberDepths(int& counter)
{
    struct Frame
    {
        Canvas* canvas;
        size_t slot;
        size_t nested;
        int k;
    };
    std::vector<Frame> stack;
    stack.push_back({this, 0, 0, 0});
    while (!stack.empty())
    {
        Frame& f = stack.back();
        Canvas* c = f.canvas;
        const std::vector<CanvasDrawSlot*>& slots = c->m_DrawList.slots;
        if (f.slot < slots.size())
        {
            CanvasDrawSlot* slot = slots[f.slot];
            // A detached slot gets no number, but its item is still in the list, so k must move on
            // to stay in step with the item indices.
            if (slot == nullptr)
            {
                ++f.k;
                ++f.slot;
                continue;
            }
            if (f.k < slot->itemIndex && f.nested < c->m_NestedCanvases.size())
            {
                Canvas* next = c->m_NestedCanvases[f.nested];
                // The frame is advanced before the push, because push_back may move the frames and
                // leave f dangling.
                ++f.nested;
                ++f.k;
                stack.push_back({next, 0, 0, 0});
                continue;
            }
            slot->absoluteDepth = counter++;
            ++f.k;
            ++f.slot;
            continue;
        }
        // Nested canvases that no slot follows are numbered after the last slot.
        if (f.nested < c->m_NestedCanvases.size())
        {
            Canvas* next = c->m_NestedCanvases[f.nested];
            ++f.nested;
            stack.push_back({next, 0, 0, 0});
            continue;
        }
        stack.pop_back();
    }
}

// Brings list, items and batch meshes up to date, in that order: the rebuild hands out the items,
// the notified renderers write into them, and batching reads them. With no flag raised and no
// renderer notified it changes nothing, so it may be called repeatedly in a frame. The result
// covers only this canvas's own sub-meshes, not those of nested canvases.
bool Canvas::Prepare()
{
    const float alpha = CanvasAlpha(*this);
    if (m_DrawList.listDirty)
        RebuildList();
    if (CanvasManager* manager = GetCanvasManagerPtr())
    {
        const CanvasManager::RendererSet notified = manager->TakeNotifiedRenderers(this);
        for (CanvasRenderer* renderer : notified)
            renderer->SyncDrawItems();
    }
    if (m_DrawList.itemsDirty)
    {
        // A fully transparent canvas passes a count of 0 but keeps its items. Alpha is used only
        // here, so a changed alpha takes effect once itemsDirty is set.
        BatchCanvasDrawItems(m_DrawList.items.data(), alpha > 0.0f ? int(m_DrawList.items.size()) : 0, alpha, m_BatchMeshes);
        m_DrawList.itemsDirty = 0;
        SetBoundsDirtyUpward();
    }
    return GetSubMeshTotal() > 0;
}

// The box takes in the batch meshes of this canvas and all canvases nested below it. It is cached
// until the dirty flag is raised, and the meshes are used as they stand, so Prepare has to run
// first for current bounds.
AABB Canvas::GetBounds()
{
    if (m_BoundsDirty)
    {
        const float inf = std::numeric_limits<float>::infinity();
        // Starts inside out, so the first mesh replaces both corners and a tree without meshes can
        // be recognised below.
        Vector3f min(inf, inf, inf), max(-inf, -inf, -inf);
        std::vector<Canvas*> work{this};
        while (!work.empty())
        {
            Canvas* c = work.back();
            work.pop_back();
            for (const auto& entry : c->m_BatchMeshes)
            {
                if (entry.second.mesh == nullptr)
                    continue;
                const AABB box = GetBatchMeshBounds(entry.second);
                const Vector3f lo = box.GetMin(), hi = box.GetMax();
                min = Vector3f(std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z));
                max = Vector3f(std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z));
            }
            for (Canvas* nested : c->m_NestedCanvases)
                work.push_back(nested);
        }
        m_BoundsMin = min;
        m_BoundsMax = max;
        m_BoundsDirty = false;
    }
    // Without any mesh the minimum is still plus infinity and the maximum minus infinity, so the
    // test fails and a zero box is answered instead of an infinite one. Writing it negated catches
    // not-a-number as well.
    if (!(m_BoundsMin.x <= m_BoundsMax.x))
        return AABB::zero;
    return AABB::FromMinMax(m_BoundsMin, m_BoundsMax);
}

Matrix4x4f Canvas::GetOverlayProjection() const
{
    float w = 0.0f, h = 0.0f;
    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        w = float(screen->GetWidth());
        h = float(screen->GetHeight());
    }
    Matrix4x4f ortho;
    ortho.SetOrtho(0.0f, w, 0.0f, h, -1000.0f, 1000.0f);
    Matrix4x4f localToWorld;
    localToWorld.SetIdentity();
    if (Transform* root = GetRootCanvas().GetTransformPtr())
        localToWorld = root->GetLocalToWorldMatrix();
    Matrix4x4f out;
    // The root's matrix is applied first and the pixel projection second, so one matrix takes
    // vertices from the root's space to the screen.
    MultiplyMatrices4x4(&ortho, &localToWorld, &out);
    return out;
}

namespace CanvasDrawingDetail
{
    // Walks a canvas tree in draw order: each canvas prepares when it is
    // entered; at a nested sub-mesh the next nested canvas is walked in its
    // place; every other sub-mesh goes to `visit`.
    template<class Visit>
    void WalkInDrawOrder(Canvas& start, Visit visit)
    {
        struct Frame
        {
            Canvas* canvas;
            std::vector<std::pair<const CanvasBatchMesh*, int>> subMeshes;
            size_t position;
            size_t nested;
            bool plainNested;
        };
        std::vector<Frame> stack;
        auto enter = [&stack](Canvas& canvas) {
            // Preparing has to come before the sub-meshes are gathered, because it may batch the
            // meshes anew. The frame keeps pointers to the batch records, so its canvas must not
            // be batched again while the frame is on the stack.
            const bool geometry = canvas.Prepare();
            if (!geometry && canvas.GetNestedCanvases().empty())
                return;
            // A canvas without sub-meshes of its own has no nested markers either; the last field
            // makes the loop walk its nested canvases simply in sorted order.
            Frame frame{&canvas, {}, 0, 0, canvas.GetSubMeshTotal() == 0};
            for (const auto& entry : canvas.GetBatchMeshes())
                if (entry.second.mesh != nullptr)
                    for (int s = 0; s < entry.second.mesh->GetSubMeshCount(); ++s)
                        frame.subMeshes.push_back({&entry.second, s});
            stack.push_back(std::move(frame));
        };
        enter(start);
        while (!stack.empty())
        {
            Frame& f = stack.back();
            Canvas* c = f.canvas;
            const std::vector<Canvas*>& nested = c->GetNestedCanvases();
            if (f.plainNested)
            {
                if (f.nested < nested.size())
                {
                    // The index moves on before enter is called, since enter may push a frame and
                    // invalidate f.
                    Canvas* next = nested[f.nested++];
                    enter(*next);
                    continue;
                }
                stack.pop_back();
                continue;
            }
            if (f.position >= f.subMeshes.size())
            {
                stack.pop_back();
                continue;
            }
            const auto [record, s] = f.subMeshes[f.position++];
            // A sub-mesh without a flag entry counts as ordinary geometry.
            const bool isNested = size_t(s) < record->nestedFlags.size() && record->nestedFlags[size_t(s)] != 0;
            if (isNested)
            {
                if (f.nested < nested.size())
                {
                    // Markers and canvases are matched by count alone: the second nested sub-mesh
                    // stands for the second canvas in the sorted list.
                    Canvas* next = nested[f.nested++];
                    enter(*next);
                }
                continue;
            }
            visit(*c, *record, s);
        }
    }

    bool SkipsPassInDirectDraw(Material& material, int pass)
    {
        Shader* shader = material.GetShaderOrDefault();
        Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
        // Without sub-shaders there is no active one to ask, so the pass is drawn.
        if (runtime == nullptr || runtime->subShaders.empty())
            return false;
        const std::vector<Prismol::Pass*>& passes = runtime->GetActiveSubShader().passes;
        return pass >= 0 && size_t(pass) < passes.size() && passes[size_t(pass)]->IsSkippedInDirectDraw();
    }
}

using namespace CanvasDrawingDetail;

void Canvas::DrawOverlay()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // Device state that outlasts this call: it is on only in colour space 1 and switched off again
    // after the walk.
    device->SetSRGBWrite(GetActiveColorSpace() == 1);
    Matrix4x4f identity;
    identity.SetIdentity();
    WalkInDrawOrder(*this, [&](Canvas& c, const CanvasBatchMesh& record, int s) {
        Material* material = size_t(s) < record.materials.size() ? PPtr<Material>(record.materials[size_t(s)]).Dereference() : nullptr;
        if (material == nullptr || record.mesh == nullptr)
            return;
        // The projection already holds the root's placement, so view and world stay identity; a
        // transform there would be applied on top of it.
        device->SetProjectionMatrix(c.GetOverlayProjection());
        device->SetViewMatrix(identity.GetPtr());
        device->SetWorldMatrix(identity.GetPtr());
        MaterialPropertyBlock* block = size_t(s) < record.propertyBlocks.size() ? record.propertyBlocks[size_t(s)] : nullptr;
        const int passes = material->GetPassCount();
        for (int p = 0; p < passes; ++p)
        {
            if (SkipsPassInDirectDraw(*material, p))
                continue;
            // A null channel map leaves nothing to bind the vertices with, so the pass is left
            // out.
            const VertexChannelMap* channels = material->SetPass(p);
            if (channels == nullptr)
                continue;
            if (block != nullptr)
                device->SetMaterialProperties(*block);
            DrawMeshSubset(*channels, *record.mesh, s);
        }
    });
    device->SetSRGBWrite(false);
}

void Canvas::SubmitToCamera(Camera* camera, uint16_t& counter)
{
    // Every sub-mesh of the tree is culled and sorted with one box in the
    // root's space: the root's, grown by this canvas's when this one draws
    // on its own (its meshes are not in the root's box). The whole tree is
    // prepared first so that the box holds meshes batched this frame; the
    // walk's own prepares then find nothing left to do.
    std::vector<Canvas*> work{this};
    while (!work.empty())
    {
        Canvas* c = work.back();
        work.pop_back();
        c->Prepare();
        for (Canvas* nested : c->GetNestedCanvases())
            work.push_back(nested);
    }
    Canvas& top = GetRootCanvas();
    AABB bounds = top.GetBounds();
    if (&top != this)
    {
        const AABB own = GetBounds();
        const Vector3f lo = bounds.GetMin(), hi = bounds.GetMax(), ownLo = own.GetMin(), ownHi = own.GetMax();
        bounds = AABB::FromMinMax(Vector3f(std::min(lo.x, ownLo.x), std::min(lo.y, ownLo.y), std::min(lo.z, ownLo.z)),
            Vector3f(std::max(hi.x, ownHi.x), std::max(hi.y, ownHi.y), std::max(hi.z, ownHi.z)));
    }
    WalkInDrawOrder(*this, [&](Canvas& c, const CanvasBatchMesh& record, int s) {
        if (record.mesh == nullptr)
            return;
        // The caller's counter runs on across its canvases, so sub-meshes submitted later get a
        // higher number. It also counts sub-meshes for which no renderer comes back, which only
        // leaves a gap in the numbers.
        ++counter;
        Canvas& root = c.GetRootCanvas();
        Matrix4x4f matrix;
        matrix.SetIdentity();
        if (Transform* rootTransform = root.GetTransformPtr())
            matrix = rootTransform->GetLocalToWorldMatrix();
        const int materialID = size_t(s) < record.materials.size() ? record.materials[size_t(s)] : 0;
        GameObject* gameObject = c.GetGameObjectPtr();
        const int layer = gameObject != nullptr ? int(gameObject->GetLayer()) : 0;
        MeshIntermediateRenderer* renderer = AddMeshIntermediateRenderer(
            matrix, record.mesh, bounds, PPtr<Material>(materialID), layer, false, false, s, camera);
        if (renderer == nullptr)
            return;
        renderer->SetDistanceSortingOrder(counter);
        if (MaterialPropertyBlock* block = size_t(s) < record.propertyBlocks.size() ? record.propertyBlocks[size_t(s)] : nullptr)
            renderer->SetPropertyBlock(*block);
        // Sorting order and layer come from the nearest canvas that overrides sorting, or from the
        // root, and not always from the canvas that owns the sub-mesh.
        Canvas* sorting = &c;
        for (int steps = 0; sorting->GetParentCanvas() != nullptr && !sorting->GetOverrideSorting() && steps < (1 << 20); ++steps)
            sorting = sorting->GetParentCanvas();
        // Order goes into the high half, layer into the low half: order 3 and layer 2 give
        // 0x00030002. The cast to 16 bits keeps a negative order within its half, so -1 with layer
        // 2 gives 0xFFFF0002.
        renderer->SetSortingKey((uint32_t(uint16_t(sorting->GetSortingOrder())) << 16) |
            (uint32_t(sorting->GetSortingLayerValue()) & 0xFFFFu));
    });
}
