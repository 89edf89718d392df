// Internal calls of NuvraEngine.LineRenderer (widths, end colours, points and
// the world-space flag) and NuvraEngine.TrailRenderer (its four settings).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Graphics/Renderers/LineRenderer.h"
#include "Runtime/Graphics/Renderers/TrailRenderer.h"

namespace LineRendererBindingsDetail
{
    // Passes both widths on in one call and returns nothing; a line that did not resolve is
    // skipped.
    void LineRenderer_INTERNAL_CALL_SetWidth(MonoObject* self, float start, float end)
    {
        GuardInternalCall([&] {
            if (LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self))
                line->SetWidth(start, end);
        });
    }

    // The colours arrive by pointer and are read only once the line has resolved. Both pointers
    // must be valid, as neither is tested.
    void LineRenderer_INTERNAL_CALL_SetColors(MonoObject* self, const ColorRGBA* start, const ColorRGBA* end)
    {
        GuardInternalCall([&] {
            if (LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self))
                line->SetColors(*start, *end);
        });
    }

    // The count goes to the renderer as given, negative values included; no range is applied at
    // this level.
    void LineRenderer_INTERNAL_CALL_SetVertexCount(MonoObject* self, int count)
    {
        GuardInternalCall([&] {
            if (LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self))
                line->SetVertexCount(count);
        });
    }

    // Sets a single point, so a script that fills a line makes one call per index. The index is
    // passed on unchanged, and the position is read only when the line resolved.
    void LineRenderer_INTERNAL_CALL_SetPosition(MonoObject* self, int index, const Vector3f* position)
    {
        GuardInternalCall([&] {
            if (LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self))
                line->SetPosition(index, *position);
        });
    }

    MonoBoolean LineRenderer_get_useWorldSpace(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self);
            // The && stops before the call when the line is null, so the answer is then false, the
            // same as for a line that does not use world space.
            return line != nullptr && line->GetUseWorldSpace();
        });
    }

    void LineRenderer_set_useWorldSpace(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            // Comparing with 0 reduces the managed byte to a plain bool, so any nonzero value
            // switches the flag on.
            if (LineRenderer* line = ResolveNativeObjectOrThrow<LineRenderer>(self))
                line->SetUseWorldSpace(value != 0);
        });
    }

    // The trail's settings are read and written as they are.
    template<float TrailRenderer::*Field>
    float ReadTrailFloat(MonoObject* self)
    {
        return GuardInternalCall([&]() -> float {
            const TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self);
            return trail != nullptr ? trail->*Field : 0.0f;
        });
    }

    // Assigns the member directly and calls no method of the trail afterwards, unlike the line
    // setters above, which go through LineRenderer. A value of -1 is therefore stored as -1.
    template<float TrailRenderer::*Field>
    void WriteTrailFloat(MonoObject* self, float value)
    {
        GuardInternalCall([&] {
            if (TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self))
                trail->*Field = value;
        });
    }

    // The widths sit inside m_Parameters, so their member pointers belong to LineParameters and
    // cannot be applied to the trail itself. That is why ReadTrailFloat cannot serve them and this
    // second pair of templates exists.
    template<float LineParameters::*Field>
    float ReadTrailWidth(MonoObject* self)
    {
        return GuardInternalCall([&]() -> float {
            const TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self);
            return trail != nullptr ? trail->m_Parameters.*Field : 0.0f;
        });
    }

    // Changes one width and leaves the other alone, whereas the line's SetWidth call takes both
    // together.
    template<float LineParameters::*Field>
    void WriteTrailWidth(MonoObject* self, float value)
    {
        GuardInternalCall([&] {
            if (TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self))
                trail->m_Parameters.*Field = value;
        });
    }

    // Reads as false when the trail does not resolve, since the && never reaches the member then.
    MonoBoolean TrailRenderer_get_autodestruct(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self);
            return trail != nullptr && trail->m_Autodestruct;
        });
    }

    // Only records the flag; nothing is destroyed by this call.
    void TrailRenderer_set_autodestruct(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (TrailRenderer* trail = ResolveNativeObjectOrThrow<TrailRenderer>(self))
                trail->m_Autodestruct = value != 0;
        });
    }

    // Both widths have the same member pointer type, so swapping startWidth and endWidth in an
    // entry would compile and quietly exchange the two properties. The getter and setter of one
    // property must name the same member. A new float on the trail needs only two more entries,
    // using the Float templates for a direct member and the Width ones for a member of
    // m_Parameters.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LineRenderer::INTERNAL_CALL_SetWidth", LineRenderer_INTERNAL_CALL_SetWidth),
        NUVRA_BINDING("NuvraEngine.LineRenderer::INTERNAL_CALL_SetColors", LineRenderer_INTERNAL_CALL_SetColors),
        NUVRA_BINDING("NuvraEngine.LineRenderer::INTERNAL_CALL_SetVertexCount", LineRenderer_INTERNAL_CALL_SetVertexCount),
        NUVRA_BINDING("NuvraEngine.LineRenderer::INTERNAL_CALL_SetPosition", LineRenderer_INTERNAL_CALL_SetPosition),
        NUVRA_BINDING("NuvraEngine.LineRenderer::get_useWorldSpace", LineRenderer_get_useWorldSpace),
        NUVRA_BINDING("NuvraEngine.LineRenderer::set_useWorldSpace", LineRenderer_set_useWorldSpace),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::get_time", ReadTrailFloat<&TrailRenderer::m_Time>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::set_time", WriteTrailFloat<&TrailRenderer::m_Time>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::get_startWidth", ReadTrailWidth<&LineParameters::startWidth>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::set_startWidth", WriteTrailWidth<&LineParameters::startWidth>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::get_endWidth", ReadTrailWidth<&LineParameters::endWidth>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::set_endWidth", WriteTrailWidth<&LineParameters::endWidth>),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::get_autodestruct", TrailRenderer_get_autodestruct),
        NUVRA_BINDING("NuvraEngine.TrailRenderer::set_autodestruct", TrailRenderer_set_autodestruct),
    };
    // Names only the array, with no separate count, so a new entry in kBindings needs no change
    // here.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
