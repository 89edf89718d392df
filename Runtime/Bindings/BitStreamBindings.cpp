// Internal calls of NuvraEngine.BitStream: the Serialize family over the
// value packer the network manager hands to OnSerializeNetworkView. The
// handle is cleared when that call returns; a stream kept past it raises.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Networking/ValuePacker.h"

namespace BitStreamBindingsDetail
{
    // Each Serialize call works in both directions through one by-reference value: the packer
    // takes the caller's value when writing and replaces it when reading. Every body fetches the
    // packer from the wrapper's pointer field first and does nothing more when it is null, since
    // the exception is then already pending. Numbers and math types are handed to the packer in
    // place, while bool, char and string pass through a local of the type it takes and are copied
    // back.
    ValuePacker* Packer(MonoObject* self)
    {
        // The field is read directly instead of through GetNativeStructurePointer, which would
        // raise with the text "GetRef" rather than "CHECK_PTR".
        ValuePacker* packer = static_cast<ValuePacker*>(ReadNativeStructurePointer(self));
        if (packer == nullptr)
            RaiseNullException("CHECK_PTR");
        return packer;
    }

    void BitStream_Serializeb(MonoObject* self, int32_t* value)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
            {
                // The managed slot is 32 bits wide and cannot be bound to a bool reference, hence
                // the local. The slot ends as 0 or 1 in either direction: a 5 that goes in as true
                // comes back as 1.
                bool flag = *value != 0;
                packer->SerializeBool(flag);
                *value = flag ? 1 : 0;
            }
        });
    }

    void BitStream_Serializec(MonoObject* self, uint16_t* value)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
            {
                // Only the low byte travels, so 0x0141 is sent as 0x41. On the way back the
                // uint8_t cast prevents sign extension: where char is signed, 0xE9 would otherwise
                // widen to 0xFFE9.
                char low = static_cast<char>(*value & 0xFF);
                packer->SerializeChar(low);
                *value = static_cast<uint8_t>(low);
            }
        });
    }

    void BitStream_Serializes(MonoObject* self, int16_t* value)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeShort(*value);
        });
    }

    void BitStream_Serializei(MonoObject* self, int32_t* value)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeInt(*value);
        });
    }

    void BitStream_Serializef(MonoObject* self, float* value, float maxDelta)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeFloat(*value, maxDelta);
        });
    }

    // The packer works on the caller's own struct, so the native Quaternionf must keep the same
    // memory layout as the managed one.
    void BitStream_Serializeq(MonoObject* self, Quaternionf* value, float maxDelta)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeQuaternion(*value, maxDelta);
        });
    }

    void BitStream_Serializev(MonoObject* self, Vector3f* value, float maxDelta)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeVector3(*value, maxDelta);
        });
    }

    void BitStream_Serializen(MonoObject* self, NetworkViewID* value)
    {
        GuardInternalCall([&] {
            if (ValuePacker* packer = Packer(self))
                packer->SerializeViewID(*value);
        });
    }

    MonoBoolean BitStream_get_isReading(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ValuePacker* packer = Packer(self);
            return packer != nullptr && packer->IsReading();
        });
    }

    MonoBoolean BitStream_get_isWriting(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ValuePacker* packer = Packer(self);
            // This is not the plain opposite of isReading: without a packer both answer false.
            return packer != nullptr && !packer->IsReading();
        });
    }

    void BitStream_Serialize(MonoObject* self, MonoString** value)
    {
        GuardInternalCall([&] {
            ValuePacker* packer = Packer(self);
            if (packer == nullptr)
                return;
            // The caller's string is converted only when writing; when reading its old content is
            // irrelevant and may be null.
            std::string text = packer->IsReading() ? std::string() : ScriptingStringToStdString(*value);
            packer->SerializeString(text);
            // The target may be a field of a heap object, so the new reference goes through the
            // write barrier; a generational collector could otherwise miss the string. When
            // writing, the caller keeps its original string object.
            if (packer->IsReading())
                mono_gc_wbarrier_generic_store(value, reinterpret_cast<MonoObject*>(StdStringToScriptingString(text)));
        });
    }

    // The runtime finds a body by the exact text of its name. The three INTERNAL_CALL_ rows are
    // the ones whose value arrives as a pointer to a struct.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.BitStream::Serializeb", BitStream_Serializeb),
        NUVRA_BINDING("NuvraEngine.BitStream::Serializec", BitStream_Serializec),
        NUVRA_BINDING("NuvraEngine.BitStream::Serializes", BitStream_Serializes),
        NUVRA_BINDING("NuvraEngine.BitStream::Serializei", BitStream_Serializei),
        NUVRA_BINDING("NuvraEngine.BitStream::Serializef", BitStream_Serializef),
        NUVRA_BINDING("NuvraEngine.BitStream::INTERNAL_CALL_Serializeq", BitStream_Serializeq),
        NUVRA_BINDING("NuvraEngine.BitStream::INTERNAL_CALL_Serializev", BitStream_Serializev),
        NUVRA_BINDING("NuvraEngine.BitStream::INTERNAL_CALL_Serializen", BitStream_Serializen),
        NUVRA_BINDING("NuvraEngine.BitStream::get_isReading", BitStream_get_isReading),
        NUVRA_BINDING("NuvraEngine.BitStream::get_isWriting", BitStream_get_isWriting),
        NUVRA_BINDING("NuvraEngine.BitStream::Serialize", BitStream_Serialize),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
