// Internal-call bodies of NuvraEngine.LightmapSettings, NuvraEngine.LightProbes
// and NuvraEngine.GeometryUtility. Lightmap entries cross as managed
// LightmapData records of two textures; the level's settings hold their
// instance ids.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace LightmapSettingsBindingsDetail
{
    // Index given to GetClass for the array that LightProbes_get_positions fills with raw Vector3f
    // data, so it must select a class with that same element layout.
    constexpr int kVector3Slot = 4;

    // The managed class and the handles of its two texture fields, kept together because the
    // handles are valid only for that class. A null member means that the lookup found nothing.
    struct LightmapDataClass
    {
        MonoClass* klass = nullptr;
        MonoClassField* lightmap = nullptr;
        MonoClassField* indirect = nullptr;
    };

    // Looked up once per managed runtime.
    const LightmapDataClass& GetLightmapDataClass()
    {
        static LightmapDataClass cached;
        MonoClass* klass = GetEngineScriptingClass("LightmapData");
        // The class is looked up on each call, but the fields only when its pointer differs from
        // the cached one. If the class is no longer found, both handles are reset to null with it,
        // so no handle of an earlier class is left behind.
        if (klass != cached.klass)
        {
            cached.klass = klass;
            cached.lightmap = klass != nullptr ? mono_class_get_field_from_name(klass, "m_Lightmap") : nullptr;
            cached.indirect = klass != nullptr ? mono_class_get_field_from_name(klass, "m_IndirectLightmap") : nullptr;
        }
        return cached;
    }

    // Builds new records on each call. A script that changes a texture in a returned element
    // changes only that record, and has to assign the array back through set_lightmaps for the
    // settings to see it.
    MonoArray* get_lightmaps()
    {
        return GuardInternalCall([&]() -> MonoArray* {
            const LightmapDataClass& data = GetLightmapDataClass();
            // All three handles are needed below, so if one is missing the result is null rather
            // than an array of partly filled records.
            if (data.klass == nullptr || data.lightmap == nullptr || data.indirect == nullptr)
                return nullptr;
            const std::vector<LightmapData>& lightmaps = GetLightmapSettings().GetLightmaps();
            MonoArray* array = CreateScriptingArray(data.klass, lightmaps.size());
            for (size_t i = 0; i < lightmaps.size(); ++i)
            {
                MonoObject* element = InstantiateScriptingObject(data.klass);
                // For a field of reference type, mono_field_set_value takes the object pointer
                // itself, not the address of a variable holding it. The getter in set_lightmaps
                // works the other way and needs that address.
                mono_field_set_value(element, data.lightmap, GetOrCreateManagedObject(lightmaps[i].m_Lightmap.Dereference()));
                mono_field_set_value(
                    element, data.indirect, GetOrCreateManagedObject(lightmaps[i].m_IndirectLightmap.Dereference()));
                // Record i describes lightmap i, so the array keeps the order of the settings.
                SetScriptingArrayObjectElement(array, i, element);
            }
            return array;
        });
    }

    // Converts the managed records into a local vector first and replaces the level's list in one
    // step at the end.
    void set_lightmaps(MonoArray* value)
    {
        GuardInternalCall([&] {
            const LightmapDataClass& data = GetLightmapDataClass();
            std::vector<LightmapData> lightmaps;
            const bool converted = ScriptingArrayToVector(value, lightmaps, [&](MonoObject* element, LightmapData& out) {
                MonoObject* lightmap = nullptr;
                MonoObject* indirect = nullptr;
                // Writes the reference into the local variable, hence the address. Both locals
                // start as null.
                mono_field_get_value(element, data.lightmap, &lightmap);
                mono_field_get_value(element, data.indirect, &indirect);
                out.m_Lightmap = PPtr<Texture2D>(ResolveOptionalNativeObject<Texture2D>(lightmap));
                out.m_IndirectLightmap = PPtr<Texture2D>(ResolveOptionalNativeObject<Texture2D>(indirect));
            });
            // Assigns only after the whole array was converted, so a failed conversion leaves the
            // current lightmaps in place.
            if (converted)
                GetLightmapSettings().SetLightmaps(lightmaps);
        });
    }

    int get_lightmapsMode() { return GetLightmapSettings().GetLightmapsMode(); }

    void set_lightmapsMode(int value)
    {
        // One unsigned test for both ends: 0 to 3 pass, 4 fails, and -1 becomes 4294967295 and
        // fails as well.
        if (uint32_t(value) > 3u)
        {
            RaiseArgumentException("Invalid value for lightmapsmode");
            return;
        }
        GetLightmapSettings().SetLightmapsMode(value);
    }

    // The setter below has an empty body, so a script that assigns a value still reads the stored
    // one here.
    int get_bakedColorSpace() { return GetLightmapSettings().GetBakedColorSpace(); }
    // The colour space the lightmaps were baked in belongs to the level file.
    void set_bakedColorSpace(int) {}

    MonoObject* get_lightProbes() { return GetOrCreateManagedObject(GetLightmapSettings().GetLightProbes()); }

    // Hands SetLightProbes a native pointer, while get_lightProbes wraps the native object for
    // scripts again.
    void set_lightProbes(MonoObject* value)
    {
        GetLightmapSettings().SetLightProbes(ResolveOptionalNativeObject<LightProbes>(value));
    }

    void LightProbes_GetInterpolatedLightProbe(MonoObject* self, const Vector3f* position, MonoObject* renderer,
        MonoArray* coefficients)
    {
        // The native call gets a bare float pointer and no length, so the size has to be settled
        // here. It must be exactly 27, which is 9 coefficients for each of 3 channels; 28 is
        // refused as well. The null test comes first because the length is read from the array.
        if (coefficients == nullptr || GetScriptingArrayLength(coefficients) != 27)
        {
            RaiseArgumentException("Coefficients array must have 9*3 elements");
            return;
        }
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        if (probes == nullptr)
            return;
        probes->GetInterpolatedLightProbe(*position, ResolveOptionalNativeObject<Renderer>(renderer),
            GetScriptingArrayElementPtr<float>(coefficients, 0));
    }

    // Returns a copy, so changes to the array do not move any probe.
    MonoArray* LightProbes_get_positions(MonoObject* self)
    {
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        if (probes == nullptr)
            return nullptr;
        const std::vector<Vector3f>& positions = probes->GetPositions();
        MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kVector3Slot), positions.size());
        // With no probes there is no element 0 to take the address of, so the copy is skipped and
        // the empty array is returned. The byte count comes from Vector3f, which the managed
        // element has to match in size and layout.
        if (array != nullptr && !positions.empty())
            std::memcpy(GetScriptingArrayElementPtr<Vector3f>(array, 0), positions.data(), positions.size() * sizeof(Vector3f));
        return array;
    }

    MonoArray* LightProbes_get_coefficients(MonoObject* self)
    {
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        if (probes == nullptr)
            return nullptr;
        const std::vector<LightProbeCoefficients>& sets = probes->GetCoefficients();
        // Flattens the sets into one float array, 27 per probe: 2 probes give 54 floats, and probe
        // 1 starts at index 27.
        MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kCommonFloat), sets.size() * 27);
        // The copy counts in LightProbeCoefficients while the array was sized in floats, so that
        // struct must be exactly 27 floats with no padding. A member added to it would make the
        // copy run past the end of the array.
        if (array != nullptr && !sets.empty())
            std::memcpy(GetScriptingArrayElementPtr<float>(array, 0), sets.data(), sets.size() * sizeof(LightProbeCoefficients));
        return array;
    }

    void LightProbes_set_coefficients(MonoObject* self, MonoArray* value)
    {
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        if (probes == nullptr)
            return;
        const size_t length = value != nullptr ? GetScriptingArrayLength(value) : 0;
        // Null is refused even when there are no probes, although its length counts as 0. With 4
        // probes only a length of 108 passes. The count is widened before the multiplication, so
        // the product is formed in size_t rather than int.
        if (value == nullptr || length != size_t(probes->GetProbeCount()) * 27)
        {
            RaiseArgumentException("Coefficients array must have probeCount*9*3 elements");
            return;
        }
        // An empty array gets this far only when there are no probes; it has no first element, so
        // a null pointer goes with the length 0.
        probes->SetCoefficients(length != 0 ? GetScriptingArrayElementPtr<float>(value, 0) : nullptr, int(length));
    }

    int LightProbes_get_count(MonoObject* self)
    {
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        return probes != nullptr ? probes->GetProbeCount() : 0;
    }

    // Like LightProbes_get_count, gives 0 when the probes do not resolve.
    int LightProbes_get_cellCount(MonoObject* self)
    {
        LightProbes* probes = ResolveNativeObjectOrThrow<LightProbes>(self);
        return probes != nullptr ? probes->GetCellCount() : 0;
    }

    // Six planes into the array's first six elements; a shorter array is
    // left alone rather than written past its end.
    void GeometryUtility_ExtractPlanes(MonoArray* planes, const Matrix4x4f* matrix)
    {
        // Must come before the length test, which reads the array.
        if (ThrowNullReferenceIfNullArgument(planes) == nullptr)
            return;
        if (GetScriptingArrayLength(planes) < 6)
        {
            RaiseArgumentException("The planes array must have at least 6 elements");
            return;
        }
        ExtractProjectionPlanes(*matrix, GetScriptingArrayElementPtr<Plane>(planes, 0));
    }

    // Accepts any number of planes, unlike GeometryUtility_ExtractPlanes, since the count goes
    // along with the pointer. An empty array is passed as a null pointer with count 0, because it
    // has no element to point to.
    MonoBoolean GeometryUtility_TestPlanesAABB(MonoArray* planes, const AABB* bounds)
    {
        if (ThrowNullReferenceIfNullArgument(planes) == nullptr)
            return false;
        const size_t count = GetScriptingArrayLength(planes);
        return TestPlanesAABB(count != 0 ? GetScriptingArrayElementPtr<Plane>(planes, 0) : nullptr, int(count), *bounds);
    }

    // The string carries the managed name and may differ from the function's, as with
    // Internal_ExtractPlanes. The parameters must match the managed declaration, which the C++
    // compiler cannot check.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LightmapSettings::get_lightmaps", get_lightmaps),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::set_lightmaps", set_lightmaps),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::get_lightmapsMode", get_lightmapsMode),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::set_lightmapsMode", set_lightmapsMode),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::get_bakedColorSpace", get_bakedColorSpace),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::set_bakedColorSpace", set_bakedColorSpace),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::get_lightProbes", get_lightProbes),
        NUVRA_BINDING("NuvraEngine.LightmapSettings::set_lightProbes", set_lightProbes),
        NUVRA_BINDING("NuvraEngine.LightProbes::INTERNAL_CALL_GetInterpolatedLightProbe", LightProbes_GetInterpolatedLightProbe),
        NUVRA_BINDING("NuvraEngine.LightProbes::get_positions", LightProbes_get_positions),
        NUVRA_BINDING("NuvraEngine.LightProbes::get_coefficients", LightProbes_get_coefficients),
        NUVRA_BINDING("NuvraEngine.LightProbes::set_coefficients", LightProbes_set_coefficients),
        NUVRA_BINDING("NuvraEngine.LightProbes::get_count", LightProbes_get_count),
        NUVRA_BINDING("NuvraEngine.LightProbes::get_cellCount", LightProbes_get_cellCount),
        NUVRA_BINDING("NuvraEngine.GeometryUtility::INTERNAL_CALL_Internal_ExtractPlanes", GeometryUtility_ExtractPlanes),
        NUVRA_BINDING("NuvraEngine.GeometryUtility::INTERNAL_CALL_TestPlanesAABB", GeometryUtility_TestPlanesAABB),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
