// Native bodies of the managed NuvraEngine.Canvas, NuvraEngine.CanvasRenderer
// and NuvraEngine.RectTransformUtility calls, registered once by the canvas
// module's internal-call step. Managed objects are reached through the
// scripting services, so this module includes none of the runtime's headers.
// A call on a missing or destroyed object raises the managed null-reference
// exception and does nothing else.
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Threads/MainThreadOnlyCall.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasModule.h"
#include "Runtime/UI/CanvasRenderer.h"
#include "Runtime/UI/RectTransform.h"
#include "Runtime/UI/RectTransformScreenGeometry.h"

#include <algorithm>
#include <cstdint>

namespace CanvasInternalCallsDetail
{
    using Managed = _MonoObject*;
    // Managed booleans: non-zero is true.
    using ManagedBool = uint8_t;

    // Looks a managed wrapper up through the scripting services, passing T's class ID along with
    // it. The static_cast checks nothing itself, so the result relies on the service giving back
    // an object of that class or null. No exception is raised here, which is why the bodies use
    // this for arguments that may be absent, such as a camera or a texture.
    template<class T>
    T* Native(Managed wrapper)
    {
        ScriptingServices* scripting = GetScriptingServices();
        return scripting != nullptr ? static_cast<T*>(scripting->NativeObjectOfWrapper(wrapper, T::kClassID)) : nullptr;
    }

    // The same lookup for the object a call is made on, except that a null result raises the
    // managed exception. If control comes back from the raise, the null is handed on, so a body
    // must test the result before using it. Without scripting services nothing can be raised and
    // the caller just gets null.
    template<class T>
    T* Self(Managed self)
    {
        T* object = Native<T>(self);
        if (object == nullptr)
            if (ScriptingServices* scripting = GetScriptingServices())
                scripting->RaiseNullEngineObject();
        return object;
    }

    // The opposite direction, from native object to managed one. A null object is passed on as it
    // is; only the lack of scripting services is settled here, with null.
    Managed Wrap(Object* object)
    {
        ScriptingServices* scripting = GetScriptingServices();
        return scripting != nullptr ? scripting->ManagedObjectOf(object) : nullptr;
    }

    // Shared body of the plain canvas getters: the member function is a template argument, so each
    // use compiles to a direct call. Value has to be the getter's exact return type, or the member
    // pointer will not match; any widening is left to the caller. A missing canvas gives Value(),
    // which is 0, 0.0f or false.
    template<class Value, Value (Canvas::*Get)() const>
    Value CanvasRead(Managed self)
    {
        Canvas* canvas = Self<Canvas>(self);
        return canvas != nullptr ? Value((canvas->*Get)()) : Value();
    }

    // ---- Canvas ----
    int Canvas_get_renderMode(Managed self) { return CanvasRead<int, &Canvas::GetRenderMode>(self); }
    // The integer goes on as given, with no range test at this level; whatever limits apply are
    // those of SetRenderMode.
    void Canvas_set_renderMode(Managed self, int value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetRenderMode(value);
    }
    // The bool is turned into an explicit 1 or 0 because the managed side receives a one-byte
    // value.
    ManagedBool Canvas_get_isRootCanvas(Managed self) { return CanvasRead<bool, &Canvas::IsRootCanvas>(self) ? 1 : 0; }
    Managed Canvas_get_worldCamera(Managed self)
    {
        Canvas* c = Self<Canvas>(self);
        return c != nullptr ? Wrap(c->GetCamera()) : nullptr;
    }
    // The two objects are looked up differently on purpose of their roles: a missing canvas
    // raises, while a missing or destroyed camera reaches SetCamera as null and raises nothing.
    void Canvas_set_worldCamera(Managed self, Managed camera)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetCamera(Native<Camera>(camera));
    }
    // The rectangle is returned through out, which is written only when the canvas is found. After
    // a failed lookup the caller's variable still holds what it held before.
    void Canvas_INTERNAL_get_pixelRect(Managed self, Rectf* out)
    {
        if (Canvas* c = Self<Canvas>(self))
            *out = c->GetPixelRect();
    }
    float Canvas_get_scaleFactor(Managed self) { return CanvasRead<float, &Canvas::GetScaleFactor>(self); }
    void Canvas_set_scaleFactor(Managed self, float value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetScaleFactor(value);
    }
    float Canvas_get_referencePixelsPerUnit(Managed self) { return CanvasRead<float, &Canvas::GetReferencePixelsPerUnit>(self); }
    void Canvas_set_referencePixelsPerUnit(Managed self, float value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetReferencePixelsPerUnit(value);
    }
    ManagedBool Canvas_get_overridePixelPerfect(Managed self) { return CanvasRead<bool, &Canvas::GetOverridePixelPerfect>(self) ? 1 : 0; }
    void Canvas_set_overridePixelPerfect(Managed self, ManagedBool value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetOverridePixelPerfect(value != 0);
    }
    ManagedBool Canvas_get_pixelPerfect(Managed self) { return CanvasRead<bool, &Canvas::GetPixelPerfect>(self) ? 1 : 0; }
    void Canvas_set_pixelPerfect(Managed self, ManagedBool value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetPixelPerfect(value != 0);
    }
    float Canvas_get_planeDistance(Managed self) { return CanvasRead<float, &Canvas::GetPlaneDistance>(self); }
    void Canvas_set_planeDistance(Managed self, float value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetPlaneDistance(value);
    }
    // Read-only for managed code: the table below has no matching setter.
    int Canvas_get_renderOrder(Managed self) { return CanvasRead<int, &Canvas::GetRenderOrder>(self); }
    ManagedBool Canvas_get_overrideSorting(Managed self) { return CanvasRead<bool, &Canvas::GetOverrideSorting>(self) ? 1 : 0; }
    void Canvas_set_overrideSorting(Managed self, ManagedBool value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetOverrideSorting(value != 0);
    }
    // Read as int16_t to match the getter's type, then widened to int with its sign kept, so -5
    // arrives as -5.
    int Canvas_get_sortingOrder(Managed self) { return CanvasRead<int16_t, &Canvas::GetSortingOrder>(self); }
    // Takes a full int although the getter yields 16 bits. A value outside -32768 to 32767, such
    // as 40000, can therefore not be read back unchanged.
    void Canvas_set_sortingOrder(Managed self, int value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetSortingOrder(value);
    }
    // The ID is unsigned in native code and signed in managed code. The cast keeps the 32 bits, so
    // 3000000000 is seen as -1294967296, and the setter's cast back to uint32_t restores
    // 3000000000. Managed code should compare such IDs for equality and not read meaning into the
    // sign.
    int Canvas_get_sortingLayerID(Managed self) { return int(CanvasRead<uint32_t, &Canvas::GetSortingLayerID>(self)); }
    void Canvas_set_sortingLayerID(Managed self, int value)
    {
        if (Canvas* c = Self<Canvas>(self))
            c->SetSortingLayerID(uint32_t(value));
    }
    Managed Canvas_get_sortingLayerName(Managed self)
    {
        // Self runs before the services are fetched for the string, so a missing canvas has
        // already raised its exception when null is returned.
        Canvas* c = Self<Canvas>(self);
        ScriptingServices* scripting = GetScriptingServices();
        return c != nullptr && scripting != nullptr ? scripting->NewManagedString(c->GetSortingLayerName()) : nullptr;
    }
    void Canvas_set_sortingLayerName(Managed self, Managed name)
    {
        // The services pointer is used without a test because a non-null canvas can only have been
        // found through those same services.
        if (Canvas* c = Self<Canvas>(self))
            c->SetSortingLayerName(GetScriptingServices()->ManagedStringToUtf8(name));
    }
    // The default materials belong to the class and not to one canvas, so these two calls take no
    // self and have no null-reference case of their own.
    Managed Canvas_GetDefaultCanvasMaterial() { return Wrap(Canvas::GetDefaultCanvasMaterial()); }
    Managed Canvas_GetDefaultCanvasTextMaterial() { return Wrap(Canvas::GetDefaultCanvasTextMaterial()); }

    // ---- CanvasRenderer ----
    void CanvasRenderer_INTERNAL_CALL_SetColor(Managed self, const ColorRGBA* color)
    {
        // The colour arrives by address and is read only once the renderer is found. The address
        // itself is not tested, so the caller must pass a valid one.
        if (CanvasRenderer* r = Self<CanvasRenderer>(self))
            r->SetColor(*color);
    }
    // A missing renderer gives transparent black, which differs from the opaque white a new
    // renderer starts with.
    ColorRGBA CanvasRenderer_GetColor(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr ? r->GetColor() : ColorRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    }
    float CanvasRenderer_GetAlpha(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr ? r->GetColor().a : 0.0f;
    }
    // Alpha has no store of its own in the renderer, so the whole colour is read, changed and
    // written back. Going through SetColor keeps its change test: on (1, 0, 0, 1) an alpha of 0.5
    // stores (1, 0, 0, 0.5) and flags the colour, and a second call with 0.5 does nothing.
    void CanvasRenderer_SetAlpha(Managed self, float alpha)
    {
        if (CanvasRenderer* r = Self<CanvasRenderer>(self))
        {
            ColorRGBA color = r->GetColor();
            color.a = alpha;
            r->SetColor(color);
        }
    }
    ManagedBool CanvasRenderer_get_isMask(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr && r->IsMask() ? 1 : 0;
    }
    void CanvasRenderer_set_isMask(Managed self, ManagedBool value)
    {
        if (CanvasRenderer* r = Self<CanvasRenderer>(self))
            r->SetIsMask(value != 0);
    }
    // Material and texture are both optional. A null material makes the renderer store ID 0 and
    // destroy its stencil copies; a null texture stores ID 0.
    void CanvasRenderer_SetMaterial(Managed self, Managed material, Managed texture)
    {
        if (CanvasRenderer* r = Self<CanvasRenderer>(self))
            r->SetMaterial(Native<Material>(material), Native<Texture>(texture));
    }
    // The renderer stores an instance ID and resolves it on each read, so a material that no
    // longer exists comes back as null instead of a stale pointer.
    Managed CanvasRenderer_GetMaterial(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr ? Wrap(r->GetMaterial()) : nullptr;
    }
    // Hands the list's storage straight to SetVertices, which copies it, so the managed memory is
    // not kept after the call. The elements are read as UIVertex, so the managed vertex struct
    // must have the same layout.
    void CanvasRenderer_SetVerticesInternal(Managed self, Managed list)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        if (r == nullptr)
            return;
        int count = 0;
        // A null list counts as an empty one: data stays null, the count passed on is 0 and the
        // renderer drops its vertices.
        void* data = list != nullptr ? GetScriptingServices()->ManagedListData(list, count) : nullptr;
        r->SetVertices(static_cast<const UIVertex*>(data), data != nullptr ? count : 0);
    }
    // The array version takes the number of vertices to use separately, so a caller can keep one
    // large array and fill just the front of it.
    void CanvasRenderer_SetVerticesInternalArray(Managed self, Managed array, int size)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        if (r == nullptr)
            return;
        int length = 0;
        void* data = GetScriptingServices()->ManagedArrayData(array, length);
        // The requested size is held between 0 and the array's real length, so the copy cannot run
        // past its end. With a length of 4, a size of 10 gives 4, a size of 3 gives 3 and a size
        // of -1 gives 0.
        const int count = std::max(0, std::min(size, length));
        r->SetVertices(static_cast<const UIVertex*>(data), data != nullptr ? count : 0);
    }
    void CanvasRenderer_Clear(Managed self)
    {
        if (CanvasRenderer* r = Self<CanvasRenderer>(self))
            r->Clear();
    }
    // The fallback for a missing renderer is -1 here and in the next call, not the 0 that the
    // canvas getters give.
    int CanvasRenderer_get_relativeDepth(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr ? r->GetRelativeDepth() : -1;
    }
    int CanvasRenderer_get_absoluteDepth(Managed self)
    {
        CanvasRenderer* r = Self<CanvasRenderer>(self);
        return r != nullptr ? r->GetAbsoluteDepth() : -1;
    }

    // ---- RectTransformUtility ----
    ManagedBool RectTransformUtility_INTERNAL_CALL_RectangleContainsScreenPoint(Managed rect, const Vector2f* point, Managed camera)
    {
        // Rectangle and camera are looked up without raising, so a missing one reaches the
        // geometry function as null and is dealt with there.
        return RectangleContainsScreenPoint(*point, Native<RectTransform>(rect), Native<Camera>(camera)) ? 1 : 0;
    }
    // Unlike the pixelRect getter this writes out on each call, since there is no self whose
    // absence would end it early. A missing element or canvas is passed on as null.
    void RectTransformUtility_INTERNAL_CALL_PixelAdjustPoint(const Vector2f* point, Managed element, Managed canvas, Vector2f* out)
    {
        *out = PixelAdjustPoint(*point, Native<RectTransform>(element), Native<Canvas>(canvas));
    }
    Rectf RectTransformUtility_PixelAdjustRect(Managed rect, Managed canvas)
    {
        return PixelAdjustRect(Native<RectTransform>(rect), Native<Canvas>(canvas));
    }

// Builds one table row from a class and a call name: (Canvas, get_scaleFactor) becomes the name
// "NuvraEngine.Canvas::get_scaleFactor" and the function Canvas_get_scaleFactor. Function and
// managed name are thus tied together, and renaming one means renaming the other. The cast to
// const void* drops the signature, so the compiler cannot tell when a body's parameters differ
// from the managed declaration.
#define NUVRA_CANVAS_CALL(cls, name) \
    {"NuvraEngine." #cls "::" #name, reinterpret_cast<const void*>(&cls##_##name), NUVRA_MAIN_THREAD_ONLY(cls##_##name)}
    // The body, and the entry registered for it, which refuses a call from
    // any thread but the main thread.
    struct Entry
    {
        // Points at a string literal, so it stays valid for the life of the program and can be
        // handed out without a copy.
        const char* name;
        const void* function;
        const void* mainThreadEntry;
    };
    // A body can be called from managed code only if it has a row here; defining the function is
    // not enough. Registration goes by name, so the order matters just to code that walks the
    // table by index.
    const Entry kCalls[] = {
        NUVRA_CANVAS_CALL(Canvas, get_renderMode),
        NUVRA_CANVAS_CALL(Canvas, set_renderMode),
        NUVRA_CANVAS_CALL(Canvas, get_isRootCanvas),
        NUVRA_CANVAS_CALL(Canvas, get_worldCamera),
        NUVRA_CANVAS_CALL(Canvas, set_worldCamera),
        NUVRA_CANVAS_CALL(Canvas, INTERNAL_get_pixelRect),
        NUVRA_CANVAS_CALL(Canvas, get_scaleFactor),
        NUVRA_CANVAS_CALL(Canvas, set_scaleFactor),
        NUVRA_CANVAS_CALL(Canvas, get_referencePixelsPerUnit),
        NUVRA_CANVAS_CALL(Canvas, set_referencePixelsPerUnit),
        NUVRA_CANVAS_CALL(Canvas, get_overridePixelPerfect),
        NUVRA_CANVAS_CALL(Canvas, set_overridePixelPerfect),
        NUVRA_CANVAS_CALL(Canvas, get_pixelPerfect),
        NUVRA_CANVAS_CALL(Canvas, set_pixelPerfect),
        NUVRA_CANVAS_CALL(Canvas, get_planeDistance),
        NUVRA_CANVAS_CALL(Canvas, set_planeDistance),
        NUVRA_CANVAS_CALL(Canvas, get_renderOrder),
        NUVRA_CANVAS_CALL(Canvas, get_overrideSorting),
        NUVRA_CANVAS_CALL(Canvas, set_overrideSorting),
        NUVRA_CANVAS_CALL(Canvas, get_sortingOrder),
        NUVRA_CANVAS_CALL(Canvas, set_sortingOrder),
        NUVRA_CANVAS_CALL(Canvas, get_sortingLayerID),
        NUVRA_CANVAS_CALL(Canvas, set_sortingLayerID),
        NUVRA_CANVAS_CALL(Canvas, get_sortingLayerName),
        NUVRA_CANVAS_CALL(Canvas, set_sortingLayerName),
        NUVRA_CANVAS_CALL(Canvas, GetDefaultCanvasMaterial),
        NUVRA_CANVAS_CALL(Canvas, GetDefaultCanvasTextMaterial),
        NUVRA_CANVAS_CALL(CanvasRenderer, INTERNAL_CALL_SetColor),
        NUVRA_CANVAS_CALL(CanvasRenderer, GetColor),
        NUVRA_CANVAS_CALL(CanvasRenderer, GetAlpha),
        NUVRA_CANVAS_CALL(CanvasRenderer, SetAlpha),
        NUVRA_CANVAS_CALL(CanvasRenderer, get_isMask),
        NUVRA_CANVAS_CALL(CanvasRenderer, set_isMask),
        NUVRA_CANVAS_CALL(CanvasRenderer, SetMaterial),
        NUVRA_CANVAS_CALL(CanvasRenderer, GetMaterial),
        NUVRA_CANVAS_CALL(CanvasRenderer, SetVerticesInternal),
        NUVRA_CANVAS_CALL(CanvasRenderer, SetVerticesInternalArray),
        NUVRA_CANVAS_CALL(CanvasRenderer, Clear),
        NUVRA_CANVAS_CALL(CanvasRenderer, get_relativeDepth),
        NUVRA_CANVAS_CALL(CanvasRenderer, get_absoluteDepth),
        NUVRA_CANVAS_CALL(RectTransformUtility, INTERNAL_CALL_RectangleContainsScreenPoint),
        NUVRA_CANVAS_CALL(RectTransformUtility, INTERNAL_CALL_PixelAdjustPoint),
        NUVRA_CANVAS_CALL(RectTransformUtility, PixelAdjustRect),
    };
#undef NUVRA_CANVAS_CALL
}

// Worked out from the array itself, so adding or removing a row needs no change here.
int GetCanvasInternalCallCount() { return int(sizeof(CanvasInternalCallsDetail::kCalls) / sizeof(CanvasInternalCallsDetail::kCalls[0])); }
// Valid indices run from 0 to the count minus 1. Anything else, such as -1 or the count itself,
// gives null.
const char* GetCanvasInternalCallName(int index)
{
    return index >= 0 && index < GetCanvasInternalCallCount() ? CanvasInternalCallsDetail::kCalls[index].name : nullptr;
}
// Gives the plain body from the table, which need not be the pointer that was registered for the
// name.
const void* GetCanvasInternalCallFunction(int index)
{
    return index >= 0 && index < GetCanvasInternalCallCount() ? CanvasInternalCallsDetail::kCalls[index].function : nullptr;
}

// Without scripting services nothing is registered and no error is reported, so the services must
// exist before this step runs.
void RegisterCanvasInternalCalls()
{
    ScriptingServices* scripting = GetScriptingServices();
    if (scripting == nullptr)
        return;
    // SelectInternalCallBody gets both the plain body and the main-thread entry, and what it
    // returns is bound to the name. The choice is made once, here, and not at each call.
    for (const auto& call : CanvasInternalCallsDetail::kCalls)
        scripting->RegisterInternalCallBody(call.name, SelectInternalCallBody(call.name, call.function, call.mainThreadEntry));
}
