// Converters the rendering bindings share, over the general helpers of
// BindingHelpers.h: colours to bytes, managed arrays of references into
// native vectors, persistent references back into managed arrays, and the
// resolution of optional object arguments.
#pragma once

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"

#include <algorithm>
#include <vector>

// Each channel: negatives give 0, above 1 gives 255, otherwise the integer
// part of v * 255 + 0.5.
inline ColorRGBA32 ColorRGBAToColorRGBA32(const ColorRGBA& color)
{
    const auto toByte = [](float channel) -> uint8_t {
        const float v = std::max(0.0f, channel);
        return v > 1.0f ? uint8_t(255) : uint8_t(v * 255.0f + 0.5f);
    };
    return ColorRGBA32(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

// Fills out from a managed array of references, element by element with
// convert(MonoObject*, T&). A null array gives an empty vector; a null
// element raises NullReferenceException "(null)" and stops, keeping the
// elements converted before it. Returns false when it raised.
template<class T, class Converter>
bool ScriptingArrayToVector(MonoArray* array, std::vector<T>& out, Converter&& convert)
{
    out.clear();
    if (array == nullptr)
        return true;
    const size_t length = GetScriptingArrayLength(array);
    out.resize(length);
    for (size_t i = 0; i < length; ++i)
    {
        MonoObject* element = GetScriptingArrayObjectElement(array, i);
        if (ThrowNullReferenceIfNull(element) == nullptr)
            return false;
        convert(element, out[i]);
    }
    return true;
}

// An argument that may be left out: null, instance id 0 and a destroyed
// run-time object all give null, without raising.
template<class T>
T* ResolveOptionalNativeObject(MonoObject* reference)
{
    return ResolveNativeObject<T>(reference);
}

// Whether scripts may still read the screen back (Texture2D.ReadPixels).
// A web request withdraws it, for the rest of the process, when it hands a
// script a texture made from a download its host did not authorise; this
// player's requests all carry their host's authorisation, so only such a
// request would ever withdraw it.
bool IsScreenReadAllowed();
void SetScreenReadAllowed(bool allowed);

class Mesh;
// A new mesh with a run-time instance ID, reset and awoken with mode; the
// object model owns it (null when meshes cannot be made).
Mesh* CreateMeshObject(AwakeFromLoadMode mode, MemoryLabel label = kMemBaseObject);

// A managed array of elementClass with the wrapper of each referenced
// object; a reference to a missing or destroyed object gives null there.
MonoArray* InstanceIDsToScriptingArray(MonoClass* elementClass, const std::vector<int>& instanceIDs);
