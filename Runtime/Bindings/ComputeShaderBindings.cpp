// Internal-call bodies of NuvraEngine.ComputeShader and ComputeBuffer. A
// managed buffer's one field holds its native buffer. The collector's
// finalizer thread has no GL context and must not touch the list of live
// buffers while the main thread does, so a buffer finalized there is handed
// to the main thread's release queue; Dispose on the main thread releases at
// once. Either way the field is cleared, so a second release does nothing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstdint>

namespace ComputeShaderBindingsDetail
{
    ComputeShader* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<ComputeShader>(self); }

    int FindKernel(MonoObject* self, MonoString* name)
    {
        ComputeShader* shader = Self(self);
        return shader != nullptr ? shader->FindKernel(ScriptingStringToPropertyName(name)) : -1;
    }

    void SetFloat(MonoObject* self, MonoString* name, float value)
    {
        if (ComputeShader* shader = Self(self))
            shader->SetValue(ScriptingStringToPropertyName(name), &value, sizeof(value));
    }

    void SetInt(MonoObject* self, MonoString* name, int value)
    {
        if (ComputeShader* shader = Self(self))
            shader->SetValue(ScriptingStringToPropertyName(name), &value, sizeof(value));
    }

    void INTERNAL_CALL_SetVector(MonoObject* self, MonoString* name, const Vector4f* value)
    {
        if (ComputeShader* shader = Self(self))
            shader->SetValue(ScriptingStringToPropertyName(name), value, sizeof(Vector4f));
    }

    // Four bytes an element; an empty (or null) array writes nothing.
    void SetValues(MonoObject* self, MonoString* name, MonoArray* values)
    {
        ComputeShader* shader = Self(self);
        const size_t count = GetScriptingArrayLength(values);
        if (shader == nullptr || count == 0 || count > size_t(INT32_MAX / 4))
            return;
        shader->SetValue(ScriptingStringToPropertyName(name), GetScriptingArrayElementPtr(values, 0, 4), int(count * 4));
    }

    void SetTexture(MonoObject* self, int kernel, MonoString* name, MonoObject* texture)
    {
        ComputeShader* shader = Self(self);
        if (shader == nullptr)
            return;
        Texture* resolved = ResolveNativeObject<Texture>(texture);
        shader->SetTexture(kernel, ScriptingStringToPropertyName(name), resolved != nullptr ? resolved->GetTextureID() : 0);
    }

    void SetBuffer(MonoObject* self, int kernel, MonoString* name, MonoObject* buffer)
    {
        ComputeShader* shader = Self(self);
        if (shader == nullptr)
            return;
        if (ComputeBuffer* native = GetNativeStructure<ComputeBuffer>(buffer))
            shader->SetBuffer(kernel, ScriptingStringToPropertyName(name), native->GetID());
    }

    void Dispatch(MonoObject* self, int kernel, int x, int y, int z)
    {
        if (ComputeShader* shader = Self(self))
            shader->Dispatch(kernel, x, y, z);
    }

    void ReleaseOnMainThread(void* buffer) { delete static_cast<ComputeBuffer*>(buffer); }

    // A count × stride that is not positive or leaves 32 bits makes no buffer.
    void InitBuffer(MonoObject* self, int count, int stride, int type)
    {
        if (ThrowNullReferenceIfNull(self) == nullptr)
            return;
        const int64_t bytes = int64_t(count) * int64_t(stride);
        if (count <= 0 || stride <= 0 || bytes > INT32_MAX)
        {
            RaiseArgumentException("A compute buffer needs a positive count and stride whose product fits in 32 bits "
                                   "(count %d, stride %d)",
                count, stride);
            return;
        }
        SetNativeStructurePointer(self, new ComputeBuffer(count, stride, type));
    }

    void DestroyBuffer(MonoObject* self)
    {
        if (self == nullptr)
            return;
        auto* buffer = static_cast<ComputeBuffer*>(ReadNativeStructurePointer(self));
        if (buffer == nullptr)
            return;
        SetNativeStructurePointer(self, nullptr);
        if (CurrentThreadIsMainThread())
            delete buffer;
        else
            QueueMainThreadRelease(&ReleaseOnMainThread, buffer);
    }

    int get_count(MonoObject* self)
    {
        ComputeBuffer* buffer = GetNativeStructure<ComputeBuffer>(self);
        return buffer != nullptr ? buffer->GetCount() : 0;
    }

    int get_stride(MonoObject* self)
    {
        ComputeBuffer* buffer = GetNativeStructure<ComputeBuffer>(self);
        return buffer != nullptr ? buffer->GetStride() : 0;
    }

    // The byte length of the array's elements, at most what 32 bits hold.
    int ByteLength(MonoArray* data, int elementSize)
    {
        if (elementSize <= 0)
            return 0;
        const uint64_t bytes = uint64_t(GetScriptingArrayLength(data)) * uint64_t(elementSize);
        return int(std::min<uint64_t>(bytes, INT32_MAX));
    }

    // The size of one element as the array holds it in memory. The script
    // passes the marshalled size of the element type, which differs for
    // bool (4, held in 1 byte), char (1, held in 2) and structures holding
    // them, so the copy is sized from the array itself. An element that
    // neither fills a whole number of strides nor divides the stride is
    // refused with ArgumentException: its bytes would straddle elements.
    int CheckedElementSize(MonoArray* data, int stride, const char* call)
    {
        const int size = mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(data)));
        if (size <= 0 || stride <= 0 || (stride % size != 0 && size % stride != 0))
        {
            RaiseArgumentException("%s: array elements of %d bytes do not fit a buffer of stride %d", call, size, stride);
            return 0;
        }
        return size;
    }

    void InternalSetData(MonoObject* self, MonoArray* data, int /*marshalledSize*/)
    {
        ComputeBuffer* buffer = GetNativeStructure<ComputeBuffer>(self);
        if (buffer == nullptr || data == nullptr)
            return;
        const int elementSize = CheckedElementSize(data, buffer->GetStride(), "SetData");
        const int bytes = ByteLength(data, elementSize);
        if (bytes > 0)
            buffer->SetData(GetScriptingArrayElementPtr(data, 0, size_t(elementSize)), bytes);
    }

    void InternalGetData(MonoObject* self, MonoArray* data, int /*marshalledSize*/)
    {
        ComputeBuffer* buffer = GetNativeStructure<ComputeBuffer>(self);
        if (buffer == nullptr || data == nullptr)
            return;
        const int elementSize = CheckedElementSize(data, buffer->GetStride(), "GetData");
        const int bytes = ByteLength(data, elementSize);
        if (bytes > 0)
            buffer->GetData(GetScriptingArrayElementPtr(data, 0, size_t(elementSize)), bytes);
    }

    void CopyCount(MonoObject* source, MonoObject* destination, int destinationOffset)
    {
        auto* from = source != nullptr ? static_cast<ComputeBuffer*>(ReadNativeStructurePointer(source)) : nullptr;
        auto* to = destination != nullptr ? static_cast<ComputeBuffer*>(ReadNativeStructurePointer(destination)) : nullptr;
        if (from != nullptr && to != nullptr)
            ComputeBuffer::CopyCount(*from, *to, destinationOffset);
    }

#define CS_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ComputeShader::" name, body)
#define CB_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ComputeBuffer::" name, body)
    const BindingEntry kBindings[] = {
        CS_BINDING("FindKernel", FindKernel),
        CS_BINDING("SetFloat", SetFloat),
        CS_BINDING("SetInt", SetInt),
        CS_BINDING("INTERNAL_CALL_SetVector", INTERNAL_CALL_SetVector),
        CS_BINDING("Internal_SetFloats", SetValues),
        CS_BINDING("Internal_SetInts", SetValues),
        CS_BINDING("SetTexture", SetTexture),
        CS_BINDING("SetBuffer", SetBuffer),
        CS_BINDING("Dispatch", Dispatch),
        CB_BINDING("InitBuffer", InitBuffer),
        CB_BINDING("DestroyBuffer", DestroyBuffer),
        CB_BINDING("get_count", get_count),
        CB_BINDING("get_stride", get_stride),
        CB_BINDING("InternalSetData", InternalSetData),
        CB_BINDING("InternalGetData", InternalGetData),
        CB_BINDING("CopyCount", CopyCount),
    };
#undef CS_BINDING
#undef CB_BINDING
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
