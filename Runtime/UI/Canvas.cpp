/*
 * Keeps each UI canvas in one of two places, the canvas manager's list or its parent canvas's
 * nested list, and sizes and places root canvases for the screen or a camera. AddToManager,
 * UpdateParentCanvas, SetOverrideSorting and CheckConsistency move a canvas between the two lists,
 * and m_ParentCanvas is the link that the walks up to the root follow. Render mode, camera and
 * scale factor are read and written on that root, whichever canvas of the tree is asked.
 * UpdateCanvasRectTransform turns them into rect size, scale and position. TransformChanged
 * answers transform messages by finding the parent again first and then refreshing the draw list's
 * matrix, which depends on the root.
 */
#include "Runtime/UI/Canvas.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Renderers/SortingLayers.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/UI/CanvasManager.h"
#include "Runtime/UI/CanvasRenderer.h"
#include "Runtime/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Canvas, &Canvas::InitializeClass, nullptr, &Canvas::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Canvas)

namespace CanvasDetail
{
    // The receiver arrives as an untyped pointer to its Object base, so it is cast back to Object
    // first and only then down to Component and Canvas. Going straight from void* to Canvas would
    // skip any pointer adjustment between the classes.
    void OnCanvasTransformChanged(void* receiver, int, MessageData& data)
    {
        static_cast<Canvas*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged(data.GetInt());
    }

    // Instance IDs of the shared default materials, 0 until first made. An ID is kept instead of a
    // pointer so that a destroyed material is noticed when it is looked up.
    int g_DefaultMaterialID = 0;
    int g_DefaultTextMaterialID = 0;

    // The shader by name; the engine's own text when no loaded shader has the
    // name; the error shader (logged) when neither exists.
    Shader* FindUIShader(const char* name, const char* builtinResource)
    {
        if (Shader* shader = Shader::Find(name))
            return shader;
        if (const char* text = GetBuiltinShaderText(builtinResource))
        {
            // A shader text is compiled by way of a temporary material. Only its shader is wanted,
            // so the material is destroyed on success and on failure alike, after the shader
            // pointer has been read from it.
            Material* probe = Material::CreateFromShaderText(text, 13);
            Shader* shader = probe != nullptr ? probe->GetShader() : nullptr;
            if (probe != nullptr)
                DestroyObjectNow(probe);
            if (shader != nullptr)
                return shader;
        }
        ErrorString(std::string("Shader '") + name + "' not found; canvas UI draws with the error shader");
        return Shader::GetErrorShader();
    }

    // Resolves the ID in slot and makes the material only when that gives nothing, which covers
    // both the first call and a material destroyed since. The new ID is written back to slot, so
    // later calls share the same material. The result is null when no shader at all could be
    // found.
    Material* GetOrMakeDefault(int& slot, const char* shaderName, const char* resource, const char* materialName)
    {
        if (Material* existing = PPtr<Material>(slot))
            return existing;
        Shader* shader = FindUIShader(shaderName, resource);
        if (shader == nullptr)
            return nullptr;
        Material* material = Material::CreateFromShader(shader, 13);
        material->SetName(materialName);
        slot = material->GetInstanceID();
        return material;
    }

    // Compares exactly, component by component. A quaternion and its negation are the same
    // rotation but count as different here, which costs the callers one extra write and a change
    // flag.
    bool SameQuaternion(const Quaternionf& a, const Quaternionf& b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
}

using namespace CanvasDetail;

// The bounds start inverted, minimum at plus infinity and maximum at minus infinity, which is an
// empty box: the first point merged in by min and max becomes both corners.
Canvas::Canvas(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_RenderMode(kWorldSpace)
    , m_ParentCanvas(nullptr)
    , m_NestedOrder(-1.0f)
    , m_ScaleFactor(1.0f)
    , m_ReferencePixelsPerUnit(100.0f)
    , m_PixelPerfect(false)
    , m_OverridePixelPerfect(false)
    , m_ReceivesEvents(true)
    , m_OverrideSorting(false)
    , m_PlaneDistance(100.0f)
    , m_SortingLayerID(0)
    , m_SortingOrder(0)
    , m_BoundsMin(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::infinity())
    , m_BoundsMax(-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity())
    , m_BoundsDirty(true)
    , m_SortingLayerValue(0)
    , m_InManager(false)
{
}

Canvas::~Canvas()
{
    // Nothing may keep pointing at a canvas that is gone.
    if (CanvasManager* manager = GetCanvasManagerPtr())
    {
        manager->RemoveCanvas(this);
        // Two sweeps are needed to find the children. Those with overridden sorting keep
        // m_ParentCanvas but sit in the manager's list, and the others are in m_NestedCanvases,
        // which is swept further down.
        for (Canvas* other : manager->GetCanvases())
            if (other->m_ParentCanvas == this)
                other->m_ParentCanvas = nullptr;
    }
    if (m_ParentCanvas != nullptr)
        m_ParentCanvas->RemoveNested(this);
    for (Canvas* nested : m_NestedCanvases)
        if (nested->m_ParentCanvas == this)
            nested->m_ParentCanvas = nullptr;
    DestroyBatchMeshes(m_BatchMeshes);
    m_DrawList.Destroy();
}

void Canvas::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Canvas, kOnTransformChanged, &OnCanvasTransformChanged,
        kOnTransformChanged.parameterClassID);
    CreateCanvasManager();
}

void Canvas::CleanupClass() { DestroyCanvasManager(); }

void Canvas::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_DrawList.itemsDirty = m_DrawList.listDirty = 1;
    if (IsAddedToManager() && mode == kAwakeDefault)
    {
        UpdateCanvasRectTransform(true);
        BroadcastDimensionsChanged();
    }
    if (mode & 0xD)
        UpdateSortingLayerValue();
}

// Brings loaded or edited fields back into range and then makes the lists agree with them.
// m_OverrideSorting can differ from the list the canvas is in, since only SetOverrideSorting moves
// it at once. A render order below the size of the manager's list is taken to mean that the
// manager holds this canvas.
void Canvas::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_RenderMode < kScreenSpaceOverlay || m_RenderMode > kWorldSpace)
        m_RenderMode = kWorldSpace;
    // The scale factor is a divisor when the root rect is sized, so it has to stay above zero.
    m_ScaleFactor = std::max(0.001f, m_ScaleFactor);
    CanvasManager* manager = GetCanvasManagerPtr();
    if (m_ParentCanvas != nullptr && manager != nullptr && IsAddedToManager())
    {
        const bool listed = manager->GetRenderOrder(this) < int(manager->GetCanvases().size());
        if (m_OverrideSorting && !listed)
        {
            m_ParentCanvas->RemoveNested(this);
            manager->AddCanvas(this);
        }
        else if (!m_OverrideSorting && listed)
        {
            manager->RemoveCanvas(this);
            m_ParentCanvas->AddNested(this);
        }
    }
    if (manager != nullptr && GetRenderMode() == kScreenSpaceOverlay)
        manager->Sort();
}

// Adding the same canvas twice leaves one entry, but the draw list is marked dirty either way. The
// nested canvas's m_ParentCanvas is not touched here; keeping that link right is the caller's
// part.
void Canvas::AddNested(Canvas* nested)
{
    if (std::find(m_NestedCanvases.begin(), m_NestedCanvases.end(), nested) == m_NestedCanvases.end())
        m_NestedCanvases.push_back(nested);
    m_DrawList.listDirty = 1;
}

void Canvas::RemoveNested(Canvas* nested)
{
    auto found = std::find(m_NestedCanvases.begin(), m_NestedCanvases.end(), nested);
    if (found != m_NestedCanvases.end())
        m_NestedCanvases.erase(found);
    m_DrawList.listDirty = 1;
}

// The canvas is first listed as if it were a root. UpdateParentCanvas then takes it out again and
// nests it if a canvas is found above, unless its sorting is overridden. With no canvas above, it
// returns early and the first listing stands. The rect and the matrix come after that, because
// both depend on which canvas is the root.
void Canvas::AddToManager()
{
    if (CanvasManager* manager = GetCanvasManagerPtr())
        manager->AddCanvas(this);
    UpdateParentCanvas();
    UpdateCanvasRectTransform(true);
    RefreshDrawListMatrix();
    m_DrawList.itemsDirty = m_DrawList.listDirty = 1;
    if (m_ParentCanvas != nullptr)
        m_ParentCanvas->m_DrawList.itemsDirty = m_ParentCanvas->m_DrawList.listDirty = 1;
}

void Canvas::RemoveFromManager()
{
    CanvasManager* manager = GetCanvasManagerPtr();
    // The same test that chose the list on entry chooses the one to leave, so it must run before
    // m_ParentCanvas is cleared below.
    if (m_ParentCanvas == nullptr || m_OverrideSorting)
    {
        if (manager != nullptr)
            manager->RemoveCanvas(this);
    }
    else
        m_ParentCanvas->RemoveNested(this);
    m_ParentCanvas = nullptr;
    ResetBatchMeshes(m_BatchMeshes);
    m_DrawList.Destroy();
}

Transform* Canvas::GetTransformPtr() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
}

RectTransform* Canvas::GetRectTransform() const
{
    Transform* transform = GetTransformPtr();
    return transform != nullptr && transform->IsDerivedFrom(ClassID::RectTransform) ? static_cast<RectTransform*>(transform)
                                                                                    : nullptr;
}

// Climbs the parent links to the canvas that has none, which may be this one. The step limit keeps
// the loop finite even if the links ever formed a ring.
Canvas& Canvas::GetRootCanvas()
{
    Canvas* canvas = this;
    for (int steps = 0; canvas->m_ParentCanvas != nullptr && steps < (1 << 20); ++steps)
        canvas = canvas->m_ParentCanvas;
    return *canvas;
}

const Canvas& Canvas::GetRootCanvas() const { return const_cast<Canvas*>(this)->GetRootCanvas(); }

// Gives the mode in effect, not the stored one: a nested canvas reports its root's mode, and a
// root set to kScreenSpaceCamera whose camera is unset or destroyed reports kScreenSpaceOverlay.
// Code that needs the stored value reads m_RenderMode directly.
int Canvas::GetRenderMode() const
{
    const Canvas& root = GetRootCanvas();
    if (root.m_RenderMode == kScreenSpaceCamera && root.m_Camera.Dereference() == nullptr)
        return kScreenSpaceOverlay;
    return root.m_RenderMode;
}

void Canvas::SetRenderMode(int mode)
{
    Canvas& root = GetRootCanvas();
    if (root.m_RenderMode != mode)
    {
        root.m_RenderMode = mode;
        if (mode == kScreenSpaceOverlay)
        {
            // The layer is assigned directly because SetSortingLayerID returns without effect in
            // overlay mode, which the root has just entered.
            root.m_SortingLayerID = GetSortingLayerUniqueIDFromUserID(GetSortingLayerUserIDFromValue(GetSortingLayerValueFromName("Default")));
            root.UpdateSortingLayerValue();
        }
    }
    root.UpdateCanvasRectTransform(true);
}

Camera* Canvas::GetCamera() const { return GetRootCanvas().m_Camera.Dereference(); }

void Canvas::SetCamera(Camera* camera)
{
    Canvas& root = GetRootCanvas();
    const int id = camera != nullptr ? camera->GetInstanceID() : 0;
    if (root.m_Camera.GetInstanceID() != id)
        root.m_Camera = PPtr<Camera>(id);
}

void Canvas::BroadcastDimensionsChanged()
{
    if (Transform* transform = GetTransformPtr())
    {
        MessageData none;
        transform->BroadcastMessageToHierarchy(kOnRectTransformDimensionsChange, none);
    }
}

void Canvas::SetScaleFactor(float value)
{
    Canvas& root = GetRootCanvas();
    // Without this test std::max would turn a NaN into 0.0001 and shrink the canvas to almost
    // nothing; as it is, the old factor stays.
    if (std::isnan(value))
        return;
    const float v = std::max(0.0001f, value);
    if (v == root.m_ScaleFactor)
        return;
    root.m_ScaleFactor = v;
    // The resize sends the rect's scripts a message, which may destroy the
    // canvas.
    const int id = root.GetInstanceID();
    root.UpdateCanvasRectTransform(true);
    if (InstanceIDToObjectNoLock(id) == &root)
        root.BroadcastDimensionsChanged();
}

void Canvas::SetReferencePixelsPerUnit(float value)
{
    Canvas& root = GetRootCanvas();
    const float v = std::max(0.0001f, value);
    if (v == root.m_ReferencePixelsPerUnit)
        return;
    root.m_ReferencePixelsPerUnit = v;
    root.BroadcastDimensionsChanged();
}

bool Canvas::GetPixelPerfect() const
{
    const Canvas* canvas = this;
    for (int steps = 0; canvas->m_ParentCanvas != nullptr && canvas->m_OverridePixelPerfect && steps < (1 << 20); ++steps)
        canvas = canvas->m_ParentCanvas;
    return canvas->m_PixelPerfect;
}

void Canvas::SetPixelPerfect(bool value)
{
    if (value == m_PixelPerfect)
        return;
    m_PixelPerfect = value;
    BroadcastDimensionsChanged();
}

// Only a root acts on the distance, as it is the root that is placed in front of the camera. The
// rect is not moved here; that happens at the next UpdateCanvasRectTransform that is asked to move
// it.
void Canvas::SetPlaneDistance(float value)
{
    m_PlaneDistance = value;
    if (IsRootCanvas())
    {
        if (CanvasManager* manager = GetCanvasManagerPtr())
            manager->Sort();
        m_DrawList.itemsDirty = m_DrawList.listDirty = 1;
    }
}

void Canvas::SetSortingOrder(int value)
{
    // Only the low 16 bits are kept and read as signed, so values outside -32768 to 32767 wrap:
    // 40000 is stored as -25536 and 65536 as 0.
    m_SortingOrder = int16_t(uint16_t(uint32_t(value) & 0xFFFFu));
    if (GetRenderMode() == kScreenSpaceOverlay)
        if (CanvasManager* manager = GetCanvasManagerPtr())
            manager->Sort();
}

void Canvas::UpdateSortingLayerValue() { m_SortingLayerValue = int16_t(GetSortingLayerValueFromUniqueID(m_SortingLayerID)); }

// Has no effect while the root is in overlay mode. A layer value of 0 can mean the default layer
// or an ID that no layer has, so the ID of the layer at value 0 is looked up as well to tell the
// two apart.
void Canvas::SetSortingLayerID(uint32_t id)
{
    if (GetRenderMode() == kScreenSpaceOverlay)
        return;
    // An id no layer has (and that is not the default's 0) becomes 0.
    if (id != 0 && GetSortingLayerValueFromUniqueID(id) == 0 &&
        GetSortingLayerUniqueIDFromUserID(GetSortingLayerUserIDFromValue(0)) != id)
        id = 0;
    if (id == m_SortingLayerID)
        return;
    m_SortingLayerID = id;
    UpdateSortingLayerValue();
}

std::string Canvas::GetSortingLayerName() const
{
    return GetSortingLayerNameFromValue(GetSortingLayerValueFromUniqueID(m_SortingLayerID));
}

void Canvas::SetSortingLayerName(const std::string& name)
{
    SetSortingLayerID(GetSortingLayerUniqueIDFromUserID(GetSortingLayerUserIDFromValue(GetSortingLayerValueFromName(name))));
}

// Moves the canvas between its parent's nested list and the manager's list while m_ParentCanvas
// stays set, so root lookups still reach the same root. A root is always in the manager's list, so
// for it the call does nothing.
void Canvas::SetOverrideSorting(bool value)
{
    if (m_ParentCanvas == nullptr || value == m_OverrideSorting)
        return;
    m_OverrideSorting = value;
    CanvasManager* manager = GetCanvasManagerPtr();
    if (value)
    {
        m_ParentCanvas->RemoveNested(this);
        if (manager != nullptr)
            manager->AddCanvas(this);
    }
    else
    {
        m_ParentCanvas->AddNested(this);
        if (manager != nullptr)
            manager->RemoveCanvas(this);
    }
}

// Falls back to the whole screen from the origin for overlay and world space canvases. With no
// screen manager the result is a default Rectf.
Rectf Canvas::GetPixelRect() const
{
    if (GetRenderMode() == kScreenSpaceCamera)
        if (Camera* camera = GetCamera())
            return camera->GetPixelRect();
    Rectf r;
    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        r.width = float(screen->GetWidth());
        r.height = float(screen->GetHeight());
    }
    return r;
}

int Canvas::GetRenderOrder() const
{
    CanvasManager* manager = GetCanvasManagerPtr();
    return manager != nullptr ? manager->GetRenderOrder(this) : 0;
}

Material* Canvas::GetDefaultCanvasMaterial()
{
    return GetOrMakeDefault(g_DefaultMaterialID, "UI/Default", "UI-Default.shader", "Default UI Material");
}

Material* Canvas::GetDefaultCanvasTextMaterial()
{
    return GetOrMakeDefault(g_DefaultTextMaterialID, "UI/Default Font", "UI-DefaultFont.shader", "Default Text Material");
}

void Canvas::SetBoundsDirtyUpward()
{
    for (Canvas* canvas = this; canvas != nullptr; canvas = canvas->m_ParentCanvas)
        canvas->m_BoundsDirty = true;
}

// Looks for a canvas from the parent object upward, so the canvas cannot find itself. When the
// result differs, the bounds of both the old and the new chain are marked dirty, and the canvas
// leaves its old list before it enters the new one. m_ParentCanvas is set last, because the upward
// walk and the choice of the list to leave both need the old parent.
void Canvas::UpdateParentCanvas()
{
    Transform* transform = GetTransformPtr();
    Transform* parentTransform = transform != nullptr ? transform->GetParent() : nullptr;
    Canvas* newParent = nullptr;
    if (parentTransform != nullptr && parentTransform->GetGameObjectPtr() != nullptr)
        newParent = FindCanvasInParents(*parentTransform->GetGameObjectPtr());
    if (newParent == m_ParentCanvas)
        return;
    SetBoundsDirtyUpward();
    if (newParent != nullptr)
        newParent->SetBoundsDirtyUpward();
    CanvasManager* manager = GetCanvasManagerPtr();
    if (m_ParentCanvas == nullptr || m_OverrideSorting)
    {
        if (manager != nullptr)
            manager->RemoveCanvas(this);
    }
    else
        m_ParentCanvas->RemoveNested(this);
    if (newParent == nullptr || m_OverrideSorting)
    {
        if (manager != nullptr)
            manager->AddCanvas(this);
    }
    else
        newParent->AddNested(this);
    m_ParentCanvas = newParent;
}

// Puts a root m_PlaneDistance along the camera's forward axis and turns it like the camera. An
// unrotated camera at (0, 1, -10) with distance 100 gives (0, 1, 90). The setters used send no
// notification; the returned mask says what changed, 0 for nothing, and the caller sends the
// message.
int Canvas::PlaceInFrontOfCamera()
{
    // A nested canvas stays where its parent puts it, even when it is
    // registered on its own for its sorting.
    if (!IsRootCanvas())
        return 0;
    RectTransform* rt = GetRectTransform();
    Camera* camera = GetCamera();
    if (rt == nullptr || camera == nullptr)
        return 0;
    Transform* c = camera->GetGameObjectPtr() != nullptr ? camera->GetGameObjectPtr()->GetTransformComponent() : nullptr;
    // A camera on or below the canvas would be carried along by each move, so the canvas would
    // chase it without ever settling.
    if (c == nullptr || IsChildOrSameTransform(c, rt))
        return 0;
    int mask = 0;
    const Quaternionf rotation = c->GetRotation();
    const Vector3f target = c->GetPosition() + RotateVectorByQuat(rotation, Vector3f(0.0f, 0.0f, m_PlaneDistance));
    const Vector3f current = rt->GetPosition();
    if (current.x != target.x || current.y != target.y || current.z != target.z)
    {
        rt->SetPositionWithoutNotification(target);
        mask |= kPositionChanged;
    }
    if (!SameQuaternion(rt->GetRotation(), rotation))
    {
        rt->SetRotationWithoutNotification(rotation);
        mask |= kRotationChanged;
    }
    return mask;
}

void Canvas::UpdateCanvasRectTransform(bool moveToCamera)
{
    // Nested canvases follow in order; a worklist keeps deep trees off the
    // machine stack.
    // The list holds ids: a size change sends the rect transforms' scripts
    // a message, and one may destroy any canvas of the tree.
    std::vector<std::pair<int, bool>> work;
    work.push_back({GetInstanceID(), moveToCamera});
    while (!work.empty())
    {
        const int canvasID = work.back().first;
        Canvas* canvas = dynamic_cast<Canvas*>(InstanceIDToObjectNoLock(canvasID));
        const bool move = work.back().second;
        work.pop_back();
        if (canvas == nullptr)
            continue;
        // Pushed in reverse, so that popping from the back visits them in list order. This comes
        // before any resizing and before the early exits below, so the nested canvases are visited
        // even when this one is skipped or destroyed.
        for (auto nested = canvas->m_NestedCanvases.rbegin(); nested != canvas->m_NestedCanvases.rend(); ++nested)
            work.push_back({(*nested)->GetInstanceID(), true});
        RectTransform* rt = canvas->GetRectTransform();
        // Only a screen space root is sized here. A nested canvas or a world space one keeps its
        // own rect and has served just to queue its nested canvases.
        if (canvas->m_ParentCanvas != nullptr || canvas->m_RenderMode == kWorldSpace || rt == nullptr)
            continue;
        const int mode = canvas->GetRenderMode();
        float w = 0.0f, h = 0.0f, scale = canvas->m_ScaleFactor;
        if (mode == kScreenSpaceCamera)
        {
            Camera* camera = canvas->GetCamera();
            if (camera == nullptr)
                continue;
            const Rectf pixels = camera->GetPixelRect();
            w = pixels.width;
            h = pixels.height;
            // A camera without height gives no scale to size by.
            if (!(h > 0.0f))
                continue;
            // World height visible at the plane distance: twice the orthographic size, or 2 *
            // distance * tan(fov / 2) with the angle in degrees turned to radians. A field of view
            // of 60 at distance 100 gives about 115.47. Over 1080 pixels that is about 0.1069
            // world units per pixel. A scale factor of 2 doubles the scale to 0.2138 while the
            // rect's height is halved to 540, so the canvas still fills the view.
            const float worldHeight = camera->GetOrthographic()
                ? 2.0f * camera->GetOrthographicSize()
                : float(2.0 * double(canvas->m_PlaneDistance) * std::tan(double(camera->GetFov()) * 0.5 / 360.0 * 2.0 * M_PI));
            scale = worldHeight / h * canvas->m_ScaleFactor;
        }
        else if (ScreenManager* screen = GetScreenManagerPtr())
        {
            w = float(screen->GetWidth());
            h = float(screen->GetHeight());
        }
        // With both anchors in one corner the size delta is the rect's size itself, which the
        // comparison and SetSizeDelta below rely on.
        rt->SetAnchorMin(Vector2f(0.0f, 0.0f));
        rt->SetAnchorMax(Vector2f(0.0f, 0.0f));
        rt->SetPivot(Vector2f(0.5f, 0.5f));
        const Vector2f size(w / canvas->m_ScaleFactor, h / canvas->m_ScaleFactor);
        if (size.x != rt->GetSizeDelta().x || size.y != rt->GetSizeDelta().y)
        {
            const int rectID = rt->GetInstanceID();
            rt->SetSizeDelta(size);
            // Both IDs must still lead to the same objects before either pointer is used again.
            if (InstanceIDToObjectNoLock(canvasID) != canvas || InstanceIDToObjectNoLock(rectID) != rt)
                continue;
        }
        int mask = 0;
        const Vector3f& local = rt->GetLocalScale();
        if (local.x != scale || local.y != scale || local.z != scale)
        {
            rt->SetLocalScaleForCanvas(Vector3f(scale, scale, scale));
            mask = kScaleChanged;
        }
        if (mode == kScreenSpaceOverlay)
        {
            // Measured from the lower left anchor to the centred pivot, so half the screen size
            // centres the rect: (960, 540) on a 1920 by 1080 screen.
            rt->SetAnchoredPosition(Vector2f(w * 0.5f, h * 0.5f));
            if (!SameQuaternion(rt->GetRotation(), Quaternionf::identity()))
            {
                rt->SetRotationWithoutNotification(Quaternionf::identity());
                mask |= kRotationChanged;
            }
        }
        else if (mode == kScreenSpaceCamera && move)
            mask |= canvas->PlaceInFrontOfCamera();
        // One message carries all the changes gathered in the mask, and none is sent when nothing
        // differed.
        if (mask != 0)
            rt->SendTransformChanged(mask);
    }
}

void Canvas::TransformChanged(int mask)
{
    if (!IsAddedToManager())
        return;
    // The parent comes first: the matrix below is taken from the root, which a new parent can
    // change, and the dirty marks must go to the new parent's draw list.
    if (mask & kParentChanged)
        UpdateParentCanvas();
    if ((mask & kSiblingOrderChanged) && m_ParentCanvas != nullptr)
        m_ParentCanvas->m_DrawList.listDirty = 1;
    RefreshDrawListMatrix();
    if (m_ParentCanvas != nullptr)
        m_ParentCanvas->m_DrawList.itemsDirty = 1;
}

// The draw list uses the root's world-to-local matrix even for a nested canvas, so a whole tree
// shares one space. If the root has no transform, the last matrix stays.
void Canvas::RefreshDrawListMatrix()
{
    if (Transform* rootTransform = GetRootCanvas().GetTransformPtr())
        m_DrawList.canvasMatrix = rootTransform->GetWorldToLocalMatrix();
}
