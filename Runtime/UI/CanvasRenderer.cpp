/*
 * Holds what one renderer draws and carries changes into the draw items of its canvas. Setters
 * store a value, raise bits in m_Dirty and call Notify, which files the renderer with the canvas
 * manager. SyncDrawItems later writes just the flagged parts into at most two items, one per
 * attached slot, and clears the bits. Changes of parent or order mark the canvas's draw list dirty
 * instead, and AttachToCanvas flags nearly everything when a slot joins a list.
 */
#include "Runtime/UI/CanvasRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasGroup.h"
#include "Runtime/UI/CanvasManager.h"
#include "Runtime/UI/CanvasStencilMaterials.h"

#include <cstring>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(CanvasRenderer, &CanvasRenderer::InitializeClass, nullptr, &CanvasRenderer::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CanvasRenderer)

namespace CanvasRendererDetail
{
    CanvasRenderer* AsRenderer(void* receiver)
    {
        // The void pointer is turned back into Object first and then cast down step by step, so
        // that the compiler can adjust the address where a base class does not start at the same
        // place.
        return static_cast<CanvasRenderer*>(static_cast<Component*>(static_cast<Object*>(receiver)));
    }
    void OnRendererTransformChanged(void* receiver, int, MessageData& data)
    {
        AsRenderer(receiver)->TransformChanged(uint32_t(data.GetInt()));
    }
    void OnRendererGroupChanged(void* receiver, int, MessageData&) { AsRenderer(receiver)->OnCanvasGroupChanged(); }

    void DestroyMaterialID(int32_t id)
    {
        // An ID that no longer resolves to a material is skipped.
        if (Material* material = PPtr<Material>(id))
            DestroyObjectNow(material);
    }
}

using namespace CanvasRendererDetail;

Canvas* FindCanvasInParents(GameObject& gameObject)
{
    return static_cast<Canvas*>(FindComponentOfExactClassInParents(gameObject, ClassID::Canvas));
}

void RequestCanvasListRebuild(Canvas* canvas)
{
    if (canvas == nullptr)
        return;
    canvas->GetDrawList().listDirty = 1;
    // Marks ancestors up to and including the first one whose list has items. With C inside B
    // inside A and B's list empty, C, B and A are marked; if B has items, the walk ends at B and A
    // is left alone.
    for (Canvas* parent = canvas->GetParentCanvas(); parent != nullptr; parent = parent->GetParentCanvas())
    {
        parent->GetDrawList().listDirty = 1;
        if (!parent->GetDrawList().items.empty())
            break;
    }
}

CanvasRenderer::CanvasRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_Color(1.0f, 1.0f, 1.0f, 1.0f)
    , m_Vertices(nullptr)
    , m_VertexCount(0)
    , m_Material(0)
    , m_StencilWriteMaterial(0)
    , m_StencilClearMaterial(0)
    , m_Texture(0)
    , m_Dirty(0)
    , m_IsMask(0)
    , m_Canvas(nullptr)
{
}

CanvasRenderer::~CanvasRenderer()
{
    // Slots are detached before Clear, so SetVertices finds no item using the buffer and frees it
    // at once instead of retiring it.
    if (m_Slot1.IsAttached())
        m_Slot1.list->Detach(m_Slot1);
    if (m_Slot2.IsAttached())
        m_Slot2.list->Detach(m_Slot2);
    Clear();
    // Must follow Clear, whose setters call Notify and would otherwise leave this dying renderer
    // in the manager's set.
    Forget();
    FreeVertices();
    // Retired buffers normally wait for the next sync; none will come now.
    for (UIVertex* retired : m_RetiredVertices)
        FreeWithLabel(retired, GetMemoryLabel());
}

void CanvasRenderer::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::CanvasRenderer, kOnTransformChanged, &OnRendererTransformChanged,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::CanvasRenderer, kOnCanvasGroupChanged, &OnRendererGroupChanged,
        kOnCanvasGroupChanged.parameterClassID);
}

void CanvasRenderer::CleanupClass() {}

void CanvasRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive() || m_Slot1.IsAttached() || (mode & 1) != 0)
        return;
    m_Canvas = FindCanvasInParents(*gameObject);
    // Only asks for a rebuild; the slot itself is filled in AttachToCanvas.
    RequestCanvasListRebuild(m_Canvas);
}

void CanvasRenderer::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_Slot1.IsAttached())
        m_Slot1.list->listDirty = 1;
}

void CanvasRenderer::Notify()
{
    // Without a canvas the bits simply stay in m_Dirty until a later sync.
    if (m_Canvas == nullptr)
        return;
    if (CanvasManager* manager = GetCanvasManagerPtr())
        manager->NotifyRenderer(m_Canvas, this);
}

// Uses m_Canvas to find the right set, so it has to run before that pointer is changed.
void CanvasRenderer::Forget()
{
    if (m_Canvas == nullptr)
        return;
    if (CanvasManager* manager = GetCanvasManagerPtr())
        manager->ForgetRenderer(m_Canvas, this);
}

void CanvasRenderer::FreeVertices()
{
    if (m_Vertices != nullptr)
        FreeWithLabel(m_Vertices, GetMemoryLabel());
    m_Vertices = nullptr;
}

// Copies the vertices into a buffer the renderer owns. With an unchanged count the buffer is
// reused, so an item's pointer to it stays valid; a new count means a new buffer. A null source or
// a negative count is treated as 0.
void CanvasRenderer::SetVertices(const UIVertex* source, int count)
{
    if (count < 0 || source == nullptr)
        count = 0;
    if (count != m_VertexCount)
    {
        // An item that has not seen this change yet still reads the old
        // buffer; it is kept until the push that moves the item off it.
        bool borrowed = false;
        for (CanvasDrawSlot* slot : {&m_Slot1, &m_Slot2})
            if (slot->IsAttached() && size_t(slot->itemIndex) < slot->list->items.size() &&
                slot->list->items[size_t(slot->itemIndex)].vertices == m_Vertices)
                borrowed = true;
        if (borrowed && m_Vertices != nullptr)
            m_RetiredVertices.push_back(m_Vertices);
        else
            FreeVertices();
        m_Vertices = nullptr;
        m_VertexCount = count;
        if (count > 0)
        {
            // Multiplied in 64 bits, so a large count does not overflow int.
            const size_t bytes = size_t(int64_t(count) * int64_t(sizeof(UIVertex)));
            m_Vertices = static_cast<UIVertex*>(AllocateWithLabel(bytes, 16, GetMemoryLabel(), kAllocateOptionNone, __FILE__, __LINE__));
            // A failed allocation leaves no buffer and a count of 0, so the two still agree.
            if (m_Vertices == nullptr)
                m_VertexCount = 0;
        }
    }
    // A null source has forced the count to 0 and left no buffer, so memcpy never sees it.
    if (m_Vertices != nullptr)
        std::memcpy(m_Vertices, source, size_t(int64_t(m_VertexCount) * int64_t(sizeof(UIVertex))));
    m_Dirty |= kDirtyRect | kDirtyLocalBounds | kDirtyVertices;
    Notify();
}

void CanvasRenderer::SetColor(const ColorRGBA& color)
{
    // The comparison is exact. A NaN component is unequal even to itself, so such a colour is
    // flagged on each call.
    if (color.r == m_Color.r && color.g == m_Color.g && color.b == m_Color.b && color.a == m_Color.a)
        return;
    m_Color = color;
    m_Dirty |= kDirtyColor;
    Notify();
}

// The copies belong to this renderer, while the material they were made from does not. Zeroing the
// IDs makes a second call harmless.
void CanvasRenderer::DestroyStencilCopies()
{
    DestroyMaterialID(m_StencilWriteMaterial);
    DestroyMaterialID(m_StencilClearMaterial);
    m_StencilWriteMaterial = 0;
    m_StencilClearMaterial = 0;
}

void CanvasRenderer::SetMaterial(Material* material, Texture* texture)
{
    // Materials and textures are compared by instance ID, so setting the same pair again changes
    // nothing and keeps the existing stencil copies.
    const int32_t materialID = material != nullptr ? material->GetInstanceID() : 0;
    bool changed = false;
    if (materialID != m_Material)
    {
        m_Material = materialID;
        // The old copies go before their IDs are overwritten; afterwards nothing would be left to
        // find them by.
        DestroyStencilCopies();
        if (material != nullptr)
        {
            const CanvasStencilCopies copies = MakeCanvasStencilCopies(*material);
            m_StencilWriteMaterial = copies.write != nullptr ? copies.write->GetInstanceID() : 0;
            m_StencilClearMaterial = copies.clear != nullptr ? copies.clear->GetInstanceID() : 0;
        }
        changed = true;
    }
    const int32_t textureID = texture != nullptr ? texture->GetInstanceID() : 0;
    if (textureID != m_Texture)
        changed = true;
    m_Texture = textureID;
    if (changed)
    {
        m_Dirty |= kDirtyMaterial;
        Notify();
    }
}

Material* CanvasRenderer::GetMaterial() const { return PPtr<Material>(m_Material); }

void CanvasRenderer::SetIsMask(bool isMask)
{
    if (uint8_t(isMask ? 1 : 0) == m_IsMask)
        return;
    m_IsMask = isMask ? 1 : 0;
    // Becoming a mask or ceasing to be one is handled like a change of order: an attached renderer
    // has its list marked dirty, an unattached one just gets its own bits set.
    TransformChanged(kSiblingOrderChanged);
}

void CanvasRenderer::Clear()
{
    SetVertices(nullptr, 0);
    SetColor(ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f));
    SetMaterial(nullptr, nullptr);
    // This bit lets SyncDrawItems run even when the GameObject is inactive, so the items still
    // take over the emptied state.
    m_Dirty |= kDirtyCleared;
    Notify();
}

// Looks the canvas up afresh and attaches only if it is the one asked for. Otherwise the canvas
// actually found, or null, is returned and the caller can tell by comparing.
Canvas* CanvasRenderer::AttachToCanvas(Canvas* canvas, int kind)
{
    GameObject* gameObject = GetGameObjectPtr();
    m_Canvas = gameObject != nullptr ? FindCanvasInParents(*gameObject) : nullptr;
    if (m_Canvas == nullptr || m_Canvas != canvas)
        return m_Canvas;
    // Bit 2 of kind chooses the second slot, which SyncDrawItems gives the mask-clear role;
    // without it the first slot is used.
    canvas->GetDrawList().Attach((kind & 2) ? m_Slot2 : m_Slot1);
    m_Dirty |= kDirtyAllButCleared;
    Notify();
    return m_Canvas;
}

void CanvasRenderer::TransformChanged(uint32_t mask)
{
    if (mask & kParentChanged)
    {
        // Has to come before the lookup, while m_Canvas still names the old canvas.
        Forget();
        GameObject* gameObject = GetGameObjectPtr();
        m_Canvas = gameObject != nullptr ? FindCanvasInParents(*gameObject) : nullptr;
        if (m_Canvas != nullptr)
        {
            m_Canvas->GetDrawList().listDirty = 1;
            // On a move between canvases the old list is marked as well, since it still holds this
            // renderer's slot.
            if (m_Slot1.IsAttached() && m_Slot1.list != &m_Canvas->GetDrawList())
                m_Slot1.list->listDirty = 1;
            RequestCanvasListRebuild(m_Canvas);
        }
        else if (m_Slot1.IsAttached())
            m_Slot1.list->listDirty = 1;
    }
    if ((mask & kSiblingOrderChanged) && m_Slot1.IsAttached())
        m_Slot1.list->listDirty = 1;
    if ((mask & (kPositionChanged | kRotationChanged | kScaleChanged)) && m_Canvas != nullptr &&
        m_Canvas->GetRenderMode() != kWorldSpace && m_Canvas->GetPixelPerfect())
    {
        MessageData none;
        SendMessageAny(kOnRectTransformDimensionsChange, none);
    }
    // With the list already waiting for a rebuild, the single bits are not needed: attaching again
    // flags them anyway.
    if (!m_Slot1.IsAttached() || m_Slot1.list->listDirty == 0)
    {
        m_Dirty |= kDirtyRect | kDirtyTransform | kDirtyStencilRole | kDirtyGroupAlpha | kDirtyOrder;
        Notify();
    }
}

void CanvasRenderer::OnCanvasGroupChanged()
{
    m_Dirty |= kDirtyGroupAlpha;
    Notify();
}

// Writes the flagged changes into the items. The early returns leave m_Dirty untouched, so changes
// made while detached or inactive are kept for a later call.
void CanvasRenderer::SyncDrawItems()
{
    CanvasDrawSlot* slots[2] = {m_Slot1.IsAttached() ? &m_Slot1 : nullptr, m_Slot2.IsAttached() ? &m_Slot2 : nullptr};
    if (m_Dirty == 0 || (slots[0] == nullptr && slots[1] == nullptr))
        return;
    GameObject* gameObject = GetGameObjectPtr();
    if ((gameObject == nullptr || !gameObject->IsActive()) && (m_Dirty & kDirtyCleared) == 0)
        return;
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;

    auto itemOf = [](CanvasDrawSlot* slot) -> CanvasDrawItem* {
        // The index can be out of step with the list, so it is checked before use. The list is
        // marked only when an item is really handed out.
        if (slot == nullptr || slot->itemIndex < 0 || size_t(slot->itemIndex) >= slot->list->items.size())
            return nullptr;
        slot->list->itemsDirty = 1;
        return &slot->list->items[size_t(slot->itemIndex)];
    };
    CanvasDrawItem* items[2] = {itemOf(slots[0]), itemOf(slots[1])};

    if (m_Dirty & kDirtyOrder)
    {
        if (items[0])
            items[0]->order = m_Slot1.itemIndex;
        // The second item takes the first slot's index, not its own: with slots at 3 and 7 both
        // items get order 3, which ties the clearing item to its mask. Without a first slot it
        // gets -1.
        if (items[1])
            items[1]->order = m_Slot1.IsAttached() ? m_Slot1.itemIndex : -1;
    }
    // The steps inside build on each other: the rectangle needs the new matrix and bounds, and the
    // material is picked by the new stencil role.
    for (int i = 0; i < 2; ++i)
    {
        CanvasDrawItem* item = items[i];
        if (item == nullptr)
            continue;
        if ((m_Dirty & kDirtyTransform) && transform != nullptr)
            MultiplyMatrices3x4(slots[i]->list->canvasMatrix, transform->GetLocalToWorldMatrix(), item->matrix);
        if (m_Dirty & kDirtyVertices)
        {
            item->vertices = m_Vertices;
            item->vertexCount = m_VertexCount;
        }
        if (m_Dirty & kDirtyLocalBounds)
        {
            const float inf = std::numeric_limits<float>::infinity();
            // Starting from reversed infinities lets the first vertex set both corners: (2, 3, 0)
            // and (0, 5, 0) give a minimum of (0, 3, 0) and a maximum of (2, 5, 0). Without
            // vertices the infinities remain.
            Vector3f min(inf, inf, inf), max(-inf, -inf, -inf);
            for (int v = 0; v < m_VertexCount; ++v)
            {
                const Vector3f& p = m_Vertices[v].position;
                min = Vector3f(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
                max = Vector3f(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
            }
            item->localMin = min;
            item->localMax = max;
        }
        if (m_Dirty & kDirtyRect)
        {
            AABB local = AABB::FromMinMax(item->localMin, item->localMax);
            AABB box;
            TransformAABB(local, item->matrix, box);
            // Only x and y of the transformed box are kept. A centre of (5, 5) and an extent of
            // (2, 1) give x 3, y 4, width 4 and height 2.
            const Vector3f lo = box.center - box.extent;
            const Vector3f hi = box.center + box.extent;
            item->rect.x = lo.x;
            item->rect.y = lo.y;
            item->rect.width = hi.x - lo.x;
            item->rect.height = hi.y - lo.y;
        }
        if (m_Dirty & kDirtyStencilRole)
            item->stencilRole = i == 0 ? (m_IsMask ? kStencilMaskWrite : kStencilNormal) : kStencilMaskClear;
        if (m_Dirty & kDirtyColor)
            item->color = m_Color;
        // Covers the groups below the canvas's own transform; the canvas's level and what lies
        // above it are not included in this factor.
        if (m_Dirty & kDirtyGroupAlpha)
            item->groupAlpha = GroupAlphaBetween(transform, m_Canvas != nullptr ? m_Canvas->GetTransformPtr() : nullptr, 1.0f);
        if (m_Dirty & kDirtyMaterial)
        {
            item->material = item->stencilRole == kStencilMaskClear ? m_StencilClearMaterial
                : item->stencilRole == kStencilMaskWrite               ? m_StencilWriteMaterial
                                                                       : m_Material;
            item->texture = m_Texture;
        }
    }
    // The loop has just pointed the items at the current buffer, so the retired ones can go.
    // Freeing them any earlier would leave an item pointing at released memory.
    if (m_Dirty & kDirtyVertices)
    {
        for (UIVertex* retired : m_RetiredVertices)
            FreeWithLabel(retired, GetMemoryLabel());
        m_RetiredVertices.clear();
    }
    // Both items share these bits, so they are cleared only after the second has been written.
    m_Dirty = 0;
}
