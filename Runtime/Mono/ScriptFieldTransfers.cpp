// The binary read, binary write and reference-remap callbacks of script
// field commands: single values, strings, object references, embedded
// classes, and arrays and List<T> fields of all of them.
//
// Stream forms: numbers little-endian as in memory; bool and byte take one
// byte and pad to 4; strings are an int32 byte count, the UTF-8 bytes and
// padding; references are {file ID, path ID}; a Matrix4x4 is stored row by
// row although it is held column by column; a list is an int32 count, then
// its elements (a byte or bool list pads once after the last element).
//
// A stored count is outside input: it is checked against the bytes left in
// the object before any managed array is made for it.
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptFieldValues.h"

#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace ScriptFieldAccess;

namespace
{
    // Stream bytes of one plain value; 0 for the families that are not plain.
    int PlainValueSize(ScriptFieldFamily family)
    {
        // These sizes serve as both stream size and managed memory size, since ReadPlainValue and
        // WritePlainValue copy raw bytes between the two. The largest, 64 for a matrix, is also
        // the size of s_Scratch and of the zero block in WritePlainValue, so a larger plain family
        // would need both of them to grow.
        switch (family)
        {
            case kScriptFieldBool:
            case kScriptFieldByte: return 1;
            case kScriptFieldChar: return 2;
            case kScriptFieldInt:
            case kScriptFieldFloat:
            case kScriptFieldColor32:
            case kScriptFieldLayerMask: return 4;
            case kScriptFieldDouble:
            case kScriptFieldVector2: return 8;
            case kScriptFieldVector3: return 12;
            case kScriptFieldVector4:
            case kScriptFieldRect:
            case kScriptFieldQuaternion:
            case kScriptFieldColor: return 16;
            case kScriptFieldBounds: return 24;
            case kScriptFieldMatrix4x4: return 64;
            // Strings, references, embedded classes and engine values end here; a raw transfer of
            // 0 bytes moves nothing, so these families need callbacks of their own.
            default: return 0;
        }
    }

    // Values shorter than 4 bytes: the stream is aligned after them.
    bool IsOneByteFamily(ScriptFieldFamily family)
    {
        // A char counts here although it takes two bytes. A bool field that starts at stream
        // offset 8 ends at 9, a char at 10, and both are padded to 12. Lists of these families pad
        // once at the end instead, so an array of three chars takes 6 bytes and 2 of padding.
        return family == kScriptFieldBool || family == kScriptFieldByte || family == kScriptFieldChar;
    }

    // Scratch for values read where no instance exists to receive them.
    alignas(16) char s_Scratch[64];

    // The matrix value holds column by column; the stream goes row by row.
    void MatrixToStream(const float* value, float* stream)
    {
        // Row 0, column 1 is value[4] in memory and goes to stream[1]; row 1, column 0 is value[1]
        // and goes to stream[4].
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                stream[row * 4 + column] = value[column * 4 + row];
    }

    // The exact inverse of MatrixToStream: stream[1] goes back to value[4]. The two must change
    // together, or a matrix written and read again comes back transposed.
    void MatrixFromStream(const float* stream, float* value)
    {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                value[column * 4 + row] = stream[row * 4 + column];
    }

    // Moves one plain value from the stream to address without aligning. Alignment is left to the
    // caller because a single field pads after its value, while an array pads only after its last
    // element.
    void ReadPlainValue(BinaryReadTransfer& transfer, ScriptFieldFamily family, char* address)
    {
        // The bytes must be consumed even when there is nowhere to put them, or the next field
        // would be read from the wrong position. What lands in the scratch block is not read back
        // as a value.
        if (address == nullptr)
            address = s_Scratch;
        if (family == kScriptFieldMatrix4x4)
        {
            // The matrix needs a buffer between stream and memory because its elements change
            // places, and memcpy then copies it out without assuming float alignment of address.
            float stream[16];
            transfer.ReadRaw(stream, sizeof(stream));
            float value[16];
            MatrixFromStream(stream, value);
            std::memcpy(address, value, sizeof(value));
            return;
        }
        transfer.ReadRaw(address, static_cast<size_t>(PlainValueSize(family)));
        // A managed bool holds only 0 or 1.
        if (family == kScriptFieldBool)
            *address = *address != 0 ? 1 : 0;
    }

    // The counterpart of ReadPlainValue, which also leaves alignment to the caller. A null address
    // writes zeros of the family's full size, so the stream keeps its layout whether or not an
    // instance exists.
    void WritePlainValue(BinaryWriteTransfer& transfer, ScriptFieldFamily family, const char* address)
    {
        static const char kZeros[64] = {};
        if (address == nullptr)
            address = kZeros;
        if (family == kScriptFieldMatrix4x4)
        {
            float value[16];
            std::memcpy(value, address, sizeof(value));
            float stream[16];
            MatrixToStream(value, stream);
            transfer.WriteRaw(stream, sizeof(stream));
            return;
        }
        transfer.WriteRaw(address, static_cast<size_t>(PlainValueSize(family)));
    }

    // A null managed string gives empty text, so null and empty look the same in the stream: both
    // are a byte count of 0. A field that was null before writing therefore holds an empty string
    // once it is read back.
    std::string ManagedText(MonoObject* text)
    {
        std::string out;
        if (text != nullptr)
            ManagedStringToStdString(out, reinterpret_cast<MonoString*>(text));
        return out;
    }

    // A null reference has the id 0, so the write and remap callbacks can handle set and unset
    // references alike.
    int WrapperInstanceID(MonoObject* wrapper) { return wrapper != nullptr ? ScriptingWrapperGetInstanceID(wrapper) : 0; }

    // --- single fields ---------------------------------------------------

    void ReadPlainField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        ReadPlainValue(transfer, data.family, FieldAddress(data, args));
        // The padding belongs to the field and must match what WritePlainField adds after the same
        // families.
        if (IsOneByteFamily(data.family))
            transfer.Align();
    }

    void WritePlainField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        WritePlainValue(transfer, data.family, FieldAddress(data, args));
        if (IsOneByteFamily(data.family))
            transfer.Align();
    }

    // The text and its padding are taken off the stream before the address is looked at, so a
    // missing instance still leaves the stream at the next field. The managed string is made only
    // when there is a slot to hold it.
    void ReadStringField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        std::string bytes;
        transfer.ReadStdString(bytes);
        transfer.Align();
        if (char* address = FieldAddress(data, args))
            StoreReference(address, reinterpret_cast<MonoObject*>(StringFromStoredBytes(bytes)));
    }

    void WriteStringField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        transfer.WriteStdString(ManagedText(LoadReference(FieldAddress(data, args))));
        transfer.Align();
    }

    // The id is read first in any case, then resolved to a wrapper. An object that cannot be found
    // or loaded, or whose managed class does not fit data.typeClass, leaves null in the field, so
    // the slot does not receive a reference of the wrong type.
    void ReadPPtrField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        int instanceID = 0;
        TransferPPtrRead(instanceID, transfer);
        if (char* address = FieldAddress(data, args))
            StoreReference(address, InstanceIDToScriptingWrapper(instanceID, data.typeClass, transfer.IsLoadingThread()));
    }

    void WritePPtrField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        TransferPPtrWrite(WrapperInstanceID(LoadReference(FieldAddress(data, args))), transfer);
    }

    // Passes the id of the referenced object to the transfer, which may replace it, then looks the
    // wrapper up again by the resulting id. The field's flags go along with this single reference,
    // so nothing is pushed here, unlike in RemapPPtrElements.
    void RemapPPtrField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        char* address = FieldAddress(data, args);
        int instanceID = WrapperInstanceID(LoadReference(address));
        transfer.TransferPPtr(instanceID, data.metaFlags);
        // Refreshed from its id whether or not the answer was stored.
        StoreReference(address, InstanceIDToScriptingWrapper(instanceID, data.typeClass, transfer.IsLoadingThread()));
    }

    // --- engine value wrappers --------------------------------------------

    // The native value a wrapper's first field points at.
    void* NativeValueOf(MonoObject* wrapper)
    {
        // A null wrapper gives a null native pointer, which TemporaryValue's copy methods take as
        // nothing to copy. The pointer is read right behind the object header, so this works only
        // for wrapper classes whose first instance field is that pointer.
        if (wrapper == nullptr)
            return nullptr;
        void* native = nullptr;
        std::memcpy(&native, reinterpret_cast<char*>(wrapper) + kObjectHeaderSize, sizeof(native));
        return native;
    }

    // The wrapper a slot holds; a new constructed one stored there when it
    // holds none.
    MonoObject* HeldOrNewWrapper(MonoClass* klass, void* slot, MonoArray* array = nullptr)
    {
        // Keeping the held wrapper matters to scripts that share it: they go on seeing the same
        // object. A new one is made only for a null slot, and null is returned when that fails,
        // which CopyTo accepts and ignores.
        MonoObject* wrapper = LoadReference(slot);
        if (wrapper != nullptr)
            return wrapper;
        wrapper = CreateConstructed(klass);
        if (wrapper == nullptr)
            return nullptr;
        // A slot inside an array takes the array form of the write barrier, which needs the array
        // that owns it; a field slot goes through StoreReference. Callers passing an element
        // address must therefore pass the array as well.
        if (array != nullptr)
            mono_gc_wbarrier_set_arrayref(array, slot, wrapper);
        else
            StoreReference(slot, wrapper);
        return wrapper;
    }

    // A temporary native value of the family, released with the holder.
    class TemporaryValue
    {
    public:
        // The holder owns what ops.create returned and hands it to ops.destroy of the same table,
        // so the family's table must outlive it. Copying is deleted because two holders of one
        // value would destroy it twice.
        explicit TemporaryValue(const ScriptFieldValueOps& ops) : m_Ops(ops), m_Value(ops.create()) {}
        ~TemporaryValue() { m_Ops.destroy(m_Value); }
        TemporaryValue(const TemporaryValue&) = delete;
        TemporaryValue& operator=(const TemporaryValue&) = delete;
        void* Get() const { return m_Value; }

        // From a wrapper (a null one gives the value of a fresh wrapper,
        // which is not kept).
        void CopyFrom(MonoObject* wrapper, MonoClass* klass)
        {
            // If the wrapper cannot be constructed, or has no native value, the temporary keeps
            // the state that ops.create gave it.
            if (wrapper == nullptr)
                wrapper = CreateConstructed(klass);
            if (void* native = NativeValueOf(wrapper))
                m_Ops.copy(m_Value, native);
        }
        void CopyTo(MonoObject* wrapper) const
        {
            if (void* native = NativeValueOf(wrapper))
                m_Ops.copy(native, m_Value);
        }

    private:
        const ScriptFieldValueOps& m_Ops;
        void* m_Value;
    };

    // The value is read into a temporary first, so the stream advances even without an instance,
    // and only then copied into the wrapper. A null field gets a newly constructed wrapper on the
    // way.
    void ReadValueField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.family);
        if (ops == nullptr)
            return;
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        TemporaryValue value(*ops);
        ops->read(value.Get(), transfer);
        // An existing wrapper is updated in place: every reference to it sees
        // the new value.
        if (char* address = FieldAddress(data, args))
            value.CopyTo(HeldOrNewWrapper(data.typeClass, address));
    }

    void WriteValueField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.family);
        if (ops == nullptr)
            return;
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        TemporaryValue value(*ops);
        // A null field is written as a fresh wrapper's value and stays null.
        value.CopyFrom(LoadReference(FieldAddress(data, args)), data.typeClass);
        ops->write(value.Get(), transfer);
    }

    // Copies the wrapper's value out, lets the family's remap visit the references inside it, and
    // copies the result back. Families without a remap function are left untouched. A null field
    // does not stay null here: it receives a new wrapper holding the remapped value, whereas
    // WriteValueField leaves it null.
    void RemapValueField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.family);
        char* address = FieldAddress(data, args);
        if (ops == nullptr || ops->remap == nullptr || address == nullptr)
            return;
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        TemporaryValue value(*ops);
        value.CopyFrom(LoadReference(address), data.typeClass);
        // The references inside the value are visited by the family's own code, which does not
        // know the field's flags, so the flags are set around the whole visit. Push and pop test
        // the same condition and so stay in balance.
        if (data.metaFlags != 0)
            transfer.PushMetaFlag(data.metaFlags);
        ops->remap(value.Get(), transfer);
        if (data.metaFlags != 0)
            transfer.PopMetaFlag();
        value.CopyTo(HeldOrNewWrapper(data.typeClass, address));
    }

    // --- embedded classes --------------------------------------------------


    // The record of the embedded instance a field holds; a class-typed field
    // that holds null receives a new constructed instance first.
    ScriptFieldArgs EmbeddedRecord(const ScriptFieldCommandData& data, const ScriptFieldArgs& args)
    {
        // Describes where the nested commands find their fields. A struct lies inside its owner,
        // so its record points at the owner's memory and writes take effect there directly; a
        // class is a separate object reached through the reference in the field.
        ScriptFieldArgs inner;
        inner.klass = data.typeClass;
        const bool isStruct = data.typeCode == MONO_TYPE_VALUETYPE;
        if (args.instance != nullptr)
        {
            char* address = FieldAddress(data, args);
            if (isStruct)
            {
                // Kind 0 marks data without an object header. The runtime counts field offsets
                // from the start of a boxed object, so with a 16-byte header a struct's first
                // field has offset 16 but lies at byte 0 of this address.
                inner.instanceKind = 0;
                inner.instance = address;
                return inner;
            }
            MonoObject* object = LoadReference(address);
            if (object == nullptr)
            {
                // The new object is stored in the field before its commands run, so what they read
                // ends up in the owner. This also happens while writing: a null class field of the
                // live object holds an instance afterwards.
                object = CreateConstructed(data.typeClass);
                StoreReference(address, object);
            }
            inner.instanceKind = 1;
            inner.instance = object;
            return inner;
        }
        // Without an outer instance the nested commands still have to run, because they consume or
        // produce this field's part of the stream. A struct then has no instance, while a class
        // gets an unconstructed object that no field refers to.
        inner.instanceKind = 1;
        inner.instance = isStruct ? nullptr : mono_object_new(mono_domain_get(), data.typeClass);
        return inner;
    }

    // Serves reading and writing alike, as the direction lies in the callbacks of the nested
    // commands. The sub-commands must be taken off the running cursor in every case, or the outer
    // run would go on to execute them against the outer object.
    void RunEmbedded(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        ScriptFieldArgs inner = EmbeddedRecord(data, args);
        RunScriptFieldCommands(sub, args.transfer, inner);
    }

    // The field's flags cover each reference found at any depth inside the embedded instance, so
    // they are pushed before the nested run and popped after it.
    void RemapEmbedded(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        if (data.metaFlags != 0)
            transfer.PushMetaFlag(data.metaFlags);
        RunEmbedded(data, args);
        if (data.metaFlags != 0)
            transfer.PopMetaFlag();
    }

    // --- serialization callbacks -------------------------------------------

    // Struct data is called on a boxed copy, which is then copied back (with
    // the collector's write barrier, as it may hold references), so a struct
    // that mends its values after reading keeps them.
    void InvokeSerializationCallback(const ScriptFieldCommandData& data, const ScriptFieldArgs& args)
    {
        if (args.instance == nullptr || data.method == nullptr)
            return;
        // For an object the method runs on the instance itself, so its changes need no copying
        // back.
        if (args.instanceKind == 1)
        {
            ScriptingInvocationNoArgs invocation(data.method);
            invocation.object = static_cast<MonoObject*>(args.instance);
            invocation.InvokeLogged();
            return;
        }
        if (args.klass == nullptr || !mono_class_is_valuetype(args.klass))
            return;
        // Boxing copies the struct into an object of its own, and the method changes only that
        // copy. For example, if it sets a field from 0 to 5, the owner still holds 0 until the
        // value copy below writes the whole struct back. args.klass must be the struct's exact
        // class, since it sets how many bytes are boxed and copied.
        MonoObject* boxed = mono_value_box(mono_domain_get(), args.klass, args.instance);
        if (boxed == nullptr)
            return;
        ScriptingInvocationNoArgs invocation(data.method);
        invocation.object = boxed;
        invocation.InvokeLogged();
        mono_gc_wbarrier_value_copy(args.instance, mono_object_unbox(boxed), 1, args.klass);
    }

    void ReadSerializationCallback(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        // Commands placed before the fields do nothing on a read, because the fields do not hold
        // the stored values yet.
        if (data.after != 0)
            InvokeSerializationCallback(data, args);
    }

    void WriteSerializationCallback(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        // Only a command placed before the fields matters here: what the method puts into the
        // fields is then what the following commands write.
        if (data.before != 0)
            InvokeSerializationCallback(data, args);
    }

    void RemapSerializationCallback(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        // The command before the fields runs on every remap, so that the fields are up to date
        // when their references are visited. The one after them runs only when the transfer reads
        // references back, since only then may the object have to take over changed fields.
        if (data.before != 0 || (data.after != 0 && transfer.IsReadingPPtr()))
            InvokeSerializationCallback(data, args);
    }

    // Returned below for pairs of kind and family that have no work, such as a number during a
    // remap, so the caller gets a callable function rather than null.
    void SkipCommand(const ScriptFieldCommandData&, ScriptFieldArgs&) {}

    // --- arrays and lists --------------------------------------------------

    // The array an array or List<T> field holds, and how a new one goes back.
    class ArrayOrListFieldAccessor
    {
    public:
        ArrayOrListFieldAccessor(const ScriptFieldCommandData& data, const ScriptFieldArgs& args)
            : m_Data(data), m_Address(FieldAddress(data, args))
        {
            // A plain array needs nothing beyond its address. For a List the object is loaded now,
            // or a new one made, but a new one is not yet stored in the field: only Set does that,
            // so a transfer that does not call Set leaves a null list null.
            if (!data.isList || m_Address == nullptr)
                return;
            GetListFields(data.typeClass, m_Items, m_Size);
            m_List = LoadReference(m_Address);
            if (m_List == nullptr)
                m_List = CreateConstructed(data.typeClass);
        }

        ScriptArrayView Get() const
        {
            // The default view has the count -1, and it is returned for no instance, a null array,
            // and a list without an item array. An empty array or list has the count 0, which
            // ResizeScriptArray and Set treat differently.
            ScriptArrayView view;
            if (m_Address == nullptr)
                return view;
            if (!m_Data.isList)
            {
                view.array = reinterpret_cast<MonoArray*>(LoadReference(m_Address));
                view.count = view.array != nullptr ? static_cast<int32_t>(mono_array_length(view.array)) : -1;
                return view;
            }
            if (m_List == nullptr || m_Items == nullptr)
                return view;
            MonoArray* items = nullptr;
            mono_field_get_value(m_List, m_Items, &items);
            int32_t size = 0;
            mono_field_get_value(m_List, m_Size, &size);
            if (items == nullptr)
                return view;
            // A size beyond the item array would read past it.
            const int32_t length = static_cast<int32_t>(mono_array_length(items));
            view.array = items;
            // A List usually has spare capacity, so the count comes from its size and not from the
            // array: size 3 in an item array of 8 gives 3. A size of 10 there would give 8, and a
            // negative size gives 0.
            view.count = size < 0 ? 0 : (size > length ? length : size);
            return view;
        }

        void Set(const ScriptArrayView& view) const
        {
            // A count of -1 also means that a new array could not be made; the field then keeps
            // what it held.
            if (m_Address == nullptr || view.count < 0)
                return;
            if (!m_Data.isList)
            {
                StoreReference(m_Address, reinterpret_cast<MonoObject*>(view.array));
                return;
            }
            if (m_List == nullptr || m_Items == nullptr)
                return;
            // The item array may be longer than the count when it was reused.
            mono_field_set_value(m_List, m_Items, view.array);
            // The runtime's setter takes a reference field's object itself but a pointer to the
            // value of a number field, hence the array above and the address of size here. The
            // list goes back to its own field last, which matters when the constructor of this
            // class had to create it.
            int32_t size = view.count;
            mono_field_set_value(m_List, m_Size, &size);
            StoreReference(m_Address, m_List);
        }

    private:
        const ScriptFieldCommandData& m_Data;
        char* m_Address;
        MonoObject* m_List = nullptr;
        MonoClassField* m_Items = nullptr;
        MonoClassField* m_Size = nullptr;
    };

    MonoArray* NewArray(MonoClass* elementClass, int32_t count)
    {
        // The count must not be negative: the cast to an unsigned type would turn -1 into an
        // enormous length.
        return mono_array_new(mono_domain_get(), elementClass, static_cast<uintptr_t>(count));
    }

    // Keeps the array when the count is unchanged, else a new one of count.
    void ResizeScriptArray(ScriptArrayView& view, int32_t count, MonoClass* elementClass)
    {
        // Keeping the array lets class elements and engine wrappers be updated in place. For a
        // List, count is the used part: size 3 in an item array of 8 keeps that array for a stored
        // count of 3, while a stored count of 4 gets a new array of exactly 4. A null array is
        // replaced even for count 0, so an empty stored list gives an empty array and not null.
        if (view.array != nullptr && view.count == count)
            return;
        view.array = NewArray(elementClass, count);
        view.count = view.array != nullptr ? count : -1;
    }

    // The distance between elements as the runtime lays them out: the pointer size for references,
    // the unboxed size for structs.
    int ElementSize(MonoArray* array) { return mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array))); }

    // No bounds are checked here; callers keep the index between 0 and the view's count, which
    // never exceeds the array's length.
    char* ElementAddress(MonoArray* array, int index)
    {
        const int size = ElementSize(array);
        return mono_array_addr_with_size(array, size, static_cast<uintptr_t>(index));
    }

    // References stored in arrays must go through here or HeldOrNewWrapper: a bare pointer write
    // would bypass the collector's barrier.
    void StoreElement(MonoArray* array, int index, MonoObject* value)
    {
        mono_gc_wbarrier_set_arrayref(array, ElementAddress(array, index), value);
    }

    // The frame around all array and List fields: it fetches the current array, lets the element
    // callback work on it through args.arrayView, and stores the result where the kind calls for
    // it. Reading always stores, writing never does, and a remap does so only when references are
    // read back.
    template<class Kind>
    void TransferScriptArrayField(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        ArrayOrListFieldAccessor accessor(data, args);
        ScriptArrayView view;
        if (args.instance != nullptr)
            view = accessor.Get();
        if constexpr (!std::is_same_v<Kind, BinaryReadTransfer>)
        {
            // Writing and remapping treat a null array as an empty one, so null is stored as the
            // count 0. A write does not put this empty array into the field. A read skips the step
            // because its callback makes an array for the stored count anyway.
            if (view.count == -1)
            {
                view.array = NewArray(data.elementClass, 0);
                view.count = 0;
            }
        }
        // The view lives on this stack frame while the record goes on to the next commands, so the
        // former pointer must be put back before returning.
        ScriptArrayView* outer = args.arrayView;
        args.arrayView = &view;
        data.elementCallback(data, args);
        args.arrayView = outer;
        if constexpr (std::is_same_v<Kind, BinaryReadTransfer>)
            accessor.Set(view);
        else if constexpr (std::is_same_v<Kind, PPtrRemapTransfer>)
        {
            if (static_cast<PPtrRemapTransfer*>(args.transfer)->IsReadingPPtr())
                accessor.Set(view);
        }
    }

    void ReadPlainElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        ScriptArrayView& view = *args.arrayView;
        const int valueSize = PlainValueSize(data.elementFamily);
        // The least size per element bounds the count: with 40 bytes left, a list of 12-byte
        // Vector3 values can hold at most 3.
        const int32_t count = transfer.ReadCount(static_cast<size_t>(valueSize));
        ResizeScriptArray(view, count, data.elementClass);
        if (view.array == nullptr || count == 0)
            return;
        const int elementSize = ElementSize(view.array);
        char* first = ElementAddress(view.array, 0);
        // Elements are copied in one block when memory and stream agree byte for byte. Matrices
        // are excluded because their elements change order, and bools because each must be reduced
        // to 0 or 1. Plain values hold no references, so no write barrier is needed.
        if (elementSize == valueSize && data.elementFamily != kScriptFieldMatrix4x4 && data.elementFamily != kScriptFieldBool)
            transfer.ReadRaw(first, static_cast<size_t>(count) * static_cast<size_t>(valueSize));
        else
        {
            for (int32_t i = 0; i < count; ++i)
                ReadPlainValue(transfer, data.elementFamily, first + static_cast<size_t>(i) * static_cast<size_t>(elementSize));
        }
        if (IsOneByteFamily(data.elementFamily))
            transfer.Align();
    }

    void WritePlainElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        const ScriptArrayView& view = *args.arrayView;
        // The count written must equal the number of elements that follow, so a missing array
        // counts as 0 whatever the view says.
        const int32_t count = view.array != nullptr ? view.count : 0;
        transfer.GetCursor().WriteInt(count);
        if (count > 0)
        {
            const int elementSize = ElementSize(view.array);
            const char* first = ElementAddress(view.array, 0);
            for (int32_t i = 0; i < count; ++i)
                WritePlainValue(transfer, data.elementFamily, first + static_cast<size_t>(i) * static_cast<size_t>(elementSize));
        }
        // Padding comes once, after the last element: five bytes take 4 for the count, 5 for the
        // values and 3 of padding. An empty list adds none when its count ends aligned.
        if (IsOneByteFamily(data.elementFamily))
            transfer.Align();
    }

    void ReadStringElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        ScriptArrayView& view = *args.arrayView;
        // Even an empty string takes its 4-byte length, so that is the least an element can need.
        // Unlike bytes and bools, each string is padded by itself, so Align belongs inside the
        // loop here and in WriteStringElements.
        const int32_t count = transfer.ReadCount(4);
        ResizeScriptArray(view, count, data.elementClass);
        std::string bytes;
        for (int32_t i = 0; i < count && view.array != nullptr; ++i)
        {
            transfer.ReadStdString(bytes);
            transfer.Align();
            StoreElement(view.array, i, reinterpret_cast<MonoObject*>(StringFromStoredBytes(bytes)));
        }
    }

    void WriteStringElements(const ScriptFieldCommandData&, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        const ScriptArrayView& view = *args.arrayView;
        const int32_t count = view.array != nullptr ? view.count : 0;
        transfer.GetCursor().WriteInt(count);
        for (int32_t i = 0; i < count; ++i)
        {
            transfer.WriteStdString(ManagedText(LoadReference(ElementAddress(view.array, i))));
            transfer.Align();
        }
    }

    void ReadPPtrElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        ScriptArrayView& view = *args.arrayView;
        const int32_t count = transfer.ReadCount(8);
        // All ids are read before the first is resolved, so the stream has passed the whole list
        // by the time any object is looked up or loaded. An id that yields no fitting wrapper
        // leaves null in its element, and the other elements keep their places.
        std::vector<int> ids(static_cast<size_t>(count));
        for (int& id : ids)
            TransferPPtrRead(id, transfer);
        ResizeScriptArray(view, count, data.elementClass);
        for (int32_t i = 0; i < count && view.array != nullptr; ++i)
            StoreElement(view.array, i, InstanceIDToScriptingWrapper(ids[i], data.elementClass, transfer.IsLoadingThread()));
    }

    void WritePPtrElements(const ScriptFieldCommandData&, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        const ScriptArrayView& view = *args.arrayView;
        const int32_t count = view.array != nullptr ? view.count : 0;
        transfer.GetCursor().WriteInt(count);
        // A null element is written as a reference with id 0, so the number and order of elements
        // are preserved.
        for (int32_t i = 0; i < count; ++i)
            TransferPPtrWrite(WrapperInstanceID(LoadReference(ElementAddress(view.array, i))), transfer);
    }

    void RemapPPtrElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        ScriptArrayView& view = *args.arrayView;
        if (view.array == nullptr || view.count <= 0)
            return;
        // Works in three passes: collect the ids, let the transfer visit them, then look each
        // wrapper up again. The elements are stored into the live array directly, so they are
        // refreshed even when TransferScriptArrayField does not store the array itself afterwards.
        std::vector<int> ids(static_cast<size_t>(view.count));
        for (int32_t i = 0; i < view.count; ++i)
            ids[i] = WrapperInstanceID(LoadReference(ElementAddress(view.array, i)));
        if (data.metaFlags != 0)
            transfer.PushMetaFlag(data.metaFlags);
        for (int& id : ids)
            transfer.TransferPPtr(id, kNoMetaFlags);
        if (data.metaFlags != 0)
            transfer.PopMetaFlag();
        for (int32_t i = 0; i < view.count; ++i)
            StoreElement(view.array, i, InstanceIDToScriptingWrapper(ids[i], data.elementClass, transfer.IsLoadingThread()));
    }

    void ReadValueElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.elementFamily);
        if (ops == nullptr)
            return;
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        const int32_t count = transfer.ReadCount(static_cast<size_t>(ops->minimumStreamSize));
        // The holders cannot be copied or moved, so the vector keeps pointers to them. All values
        // are read before the managed array is touched.
        std::vector<std::unique_ptr<TemporaryValue>> values;
        values.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            values.push_back(std::make_unique<TemporaryValue>(*ops));
            ops->read(values.back()->Get(), transfer);
        }
        // An array of the stored length is kept and its wrappers updated in
        // place; otherwise a new array of new wrappers.
        ScriptArrayView& view = *args.arrayView;
        ResizeScriptArray(view, count, data.elementClass);
        // When a kept array holds one wrapper in two places, both are updated in turn and the
        // later value wins: if elements 0 and 1 share a wrapper, both show the value stored for
        // element 1.
        for (int32_t i = 0; i < count && view.array != nullptr; ++i)
            values[static_cast<size_t>(i)]->CopyTo(HeldOrNewWrapper(data.elementClass, ElementAddress(view.array, i), view.array));
    }

    void WriteValueElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.elementFamily);
        if (ops == nullptr)
            return;
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        const ScriptArrayView& view = *args.arrayView;
        const int32_t count = view.array != nullptr ? view.count : 0;
        transfer.GetCursor().WriteInt(count);
        for (int32_t i = 0; i < count; ++i)
        {
            // A null element is written as the family's default value.
            TemporaryValue value(*ops);
            if (MonoObject* wrapper = LoadReference(ElementAddress(view.array, i)))
                value.CopyFrom(wrapper, data.elementClass);
            ops->write(value.Get(), transfer);
        }
    }

    void RemapValueElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        const ScriptFieldValueOps* ops = GetScriptFieldValueOps(data.elementFamily);
        ScriptArrayView& view = *args.arrayView;
        if (ops == nullptr || ops->remap == nullptr || view.array == nullptr || view.count <= 0)
            return;
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        if (data.metaFlags != 0)
            transfer.PushMetaFlag(data.metaFlags);
        // Each element goes through its own temporary. A null element starts from the family's
        // default value and afterwards holds a new wrapper with the remapped result, stored with
        // the array's barrier.
        for (int32_t i = 0; i < view.count; ++i)
        {
            char* slot = ElementAddress(view.array, i);
            TemporaryValue value(*ops);
            if (MonoObject* wrapper = LoadReference(slot))
                value.CopyFrom(wrapper, data.elementClass);
            ops->remap(value.Get(), transfer);
            value.CopyTo(HeldOrNewWrapper(data.elementClass, slot, view.array));
        }
        if (data.metaFlags != 0)
            transfer.PopMetaFlag();
    }

    // Least stream bytes one instance of the commands takes; nested arrays
    // count their count word only.
    size_t MinimumStreamSize(const ScriptFieldCommand* begin, const ScriptFieldCommand* end)
    {
        // An element with a string, a Vector3 and an int array needs at least 4 + 12 + 4 = 20
        // bytes, so 100 bytes left can hold no more than 5 of them. Padding is not counted; the
        // result must stay a lower bound, or valid lists would be refused.
        size_t total = 0;
        for (const ScriptFieldCommand* command = begin; command < end; ++command)
        {
            const ScriptFieldCommandData& data = command->data;
            if (data.elementCallback != nullptr)
            {
                total += 4;
                // Jumps over the commands of a nested element, as the nested list may be empty. An
                // embedded class adds nothing itself and is not skipped: its commands follow in
                // the queue and the loop counts them one by one. Serialization callbacks have no
                // family and add nothing.
                command += data.subCommandCount;
            }
            else if (data.family != kScriptFieldFamilyCount && data.family != kScriptFieldEmbedded)
                total += static_cast<size_t>(GetScriptFieldMinimumStreamSize(data.family));
        }
        return total;
    }

    // Elements that store no bytes at all cannot be bounded by the stream;
    // a count of them beyond this is taken as corrupt.
    constexpr int32_t kMaxEmptyElementCount = 65536;

    // The record of element index; a null class element receives a new
    // constructed instance first (on every kind).
    ScriptFieldArgs ElementRecord(const ScriptFieldCommandData& data, MonoArray* array, int index)
    {
        ScriptFieldArgs inner;
        inner.klass = data.elementClass;
        char* address = ElementAddress(array, index);
        if (mono_class_is_valuetype(data.elementClass))
        {
            // The record points into the array's own storage, so the nested commands change the
            // struct element in place, without boxing.
            inner.instanceKind = 0;
            inner.instance = address;
            return inner;
        }
        MonoObject* element = LoadReference(address);
        if (element == nullptr)
        {
            element = CreateConstructed(data.elementClass);
            // Stored at once, so that the array holds the instance the commands are about to work
            // on. If it could not be made, the element stays null and the commands run without an
            // instance.
            StoreElement(array, index, element);
        }
        inner.instanceKind = 1;
        inner.instance = element;
        return inner;
    }

    void RunPerElement(const ScriptFieldCommandData& data, ScriptFieldArgs& args, const ScriptFieldCursor& sub)
    {
        ScriptArrayView& view = *args.arrayView;
        for (int32_t i = 0; i < view.count && view.array != nullptr; ++i)
        {
            // A run uses up the cursor it is given, so each element starts from a fresh copy of
            // the same commands.
            ScriptFieldCursor element = sub;
            ScriptFieldArgs inner = ElementRecord(data, view.array, i);
            RunScriptFieldCommands(element, args.transfer, inner);
        }
    }

    void ReadEmbeddedElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryReadTransfer*>(args.transfer);
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        const size_t minimum = MinimumStreamSize(sub.first, sub.end);
        int32_t count = transfer.ReadCount(minimum);
        // A class without stored fields has a minimum of 0, and then the bytes left say nothing
        // about the count. The limit takes over in that case, and the count drops to 0 so that no
        // huge array is made.
        if (minimum == 0 && count > kMaxEmptyElementCount)
        {
            transfer.ValidateCount(-1, 1);
            count = 0;
        }
        ScriptArrayView& view = *args.arrayView;
        ResizeScriptArray(view, count, data.elementClass);
        RunPerElement(data, args, sub);
    }

    void WriteEmbeddedElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<BinaryWriteTransfer*>(args.transfer);
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        ScriptArrayView& view = *args.arrayView;
        // RunPerElement goes through the same view, so the elements written match this count; a
        // missing array writes 0 and runs nothing.
        transfer.GetCursor().WriteInt(view.array != nullptr ? view.count : 0);
        RunPerElement(data, args, sub);
    }

    void RemapEmbeddedElements(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        auto& transfer = *static_cast<PPtrRemapTransfer*>(args.transfer);
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        if (data.metaFlags != 0)
            transfer.PushMetaFlag(data.metaFlags);
        // Null class elements are filled with new instances here too, so a remap can change the
        // array even where it finds no reference.
        RunPerElement(data, args, sub);
        if (data.metaFlags != 0)
            transfer.PopMetaFlag();
    }

    ScriptFieldCallback ReadFieldCallback(ScriptFieldFamily family)
    {
        // Every family not named here falls through to the plain reader. A new family that is not
        // plain must be added here and in WriteFieldCallback, or it would transfer 0 bytes and
        // leave the fields after it out of step.
        if (IsScriptFieldValueFamily(family))
            return &ReadValueField;
        if (family == kScriptFieldString)
            return &ReadStringField;
        if (family == kScriptFieldPPtr)
            return &ReadPPtrField;
        if (family == kScriptFieldEmbedded)
            return &RunEmbedded;
        return &ReadPlainField;
    }

    ScriptFieldCallback WriteFieldCallback(ScriptFieldFamily family)
    {
        if (IsScriptFieldValueFamily(family))
            return &WriteValueField;
        if (family == kScriptFieldString)
            return &WriteStringField;
        if (family == kScriptFieldPPtr)
            return &WritePPtrField;
        if (family == kScriptFieldEmbedded)
            return &RunEmbedded;
        return &WritePlainField;
    }
}

// Defined with the type-tree callbacks.
ScriptFieldCallback GetScriptFieldTypeTreeCallback(ScriptFieldFamily family);
ScriptFieldCallback GetScriptArrayTypeTreeCallback();
ScriptFieldCallback GetScriptArrayElementTypeTreeCallback(ScriptFieldFamily family);

// Picks the function for a single value of the family; arrays and lists use the two functions
// below instead.
ScriptFieldCallback GetScriptFieldCallback(ScriptFieldKind kind, ScriptFieldFamily family)
{
    switch (kind)
    {
        case kScriptFieldKindRead: return ReadFieldCallback(family);
        case kScriptFieldKindWrite: return WriteFieldCallback(family);
        case kScriptFieldKindRemap:
            if (family == kScriptFieldPPtr)
                return &RemapPPtrField;
            if (IsScriptFieldValueFamily(family))
                return &RemapValueField;
            // Numbers and strings hold no references, so a remap passes over them, while embedded
            // classes must still be entered to reach the references inside.
            return family == kScriptFieldEmbedded ? &RemapEmbedded : &SkipCommand;
        case kScriptFieldKindTypeTree: return GetScriptFieldTypeTreeCallback(family);
    }
    // Reached only for a kind outside the enumerators, which is possible because queue keys hold
    // it as a bare byte.
    return &SkipCommand;
}

// The callbacks chosen here work on args.arrayView, so they can run only inside the array field
// callback, which sets it. They rely on data.elementClass and data.elementFamily rather than the
// field's own type.
ScriptFieldCallback GetScriptArrayElementCallback(ScriptFieldKind kind, ScriptFieldFamily family)
{
    switch (kind)
    {
        case kScriptFieldKindRead:
            if (IsScriptFieldValueFamily(family))
                return &ReadValueElements;
            if (family == kScriptFieldString)
                return &ReadStringElements;
            if (family == kScriptFieldPPtr)
                return &ReadPPtrElements;
            return family == kScriptFieldEmbedded ? &ReadEmbeddedElements : &ReadPlainElements;
        case kScriptFieldKindWrite:
            if (IsScriptFieldValueFamily(family))
                return &WriteValueElements;
            if (family == kScriptFieldString)
                return &WriteStringElements;
            if (family == kScriptFieldPPtr)
                return &WritePPtrElements;
            return family == kScriptFieldEmbedded ? &WriteEmbeddedElements : &WritePlainElements;
        case kScriptFieldKindRemap:
            if (family == kScriptFieldPPtr)
                return &RemapPPtrElements;
            if (IsScriptFieldValueFamily(family))
                return &RemapValueElements;
            return family == kScriptFieldEmbedded ? &RemapEmbeddedElements : &SkipCommand;
        case kScriptFieldKindTypeTree: return GetScriptArrayElementTypeTreeCallback(family);
    }
    return &SkipCommand;
}

ScriptFieldCallback GetScriptArrayFieldCallback(ScriptFieldKind kind)
{
    switch (kind)
    {
        // One template covers three kinds; its argument decides whether a null array is replaced
        // by an empty one and whether the result is stored in the field.
        case kScriptFieldKindRead: return &TransferScriptArrayField<BinaryReadTransfer>;
        case kScriptFieldKindWrite: return &TransferScriptArrayField<BinaryWriteTransfer>;
        case kScriptFieldKindRemap: return &TransferScriptArrayField<PPtrRemapTransfer>;
        case kScriptFieldKindTypeTree: return GetScriptArrayTypeTreeCallback();
    }
    return &SkipCommand;
}

ScriptFieldCallback GetSerializationCallbackCommand(ScriptFieldKind kind)
{
    switch (kind)
    {
        case kScriptFieldKindRead: return &ReadSerializationCallback;
        case kScriptFieldKindWrite: return &WriteSerializationCallback;
        case kScriptFieldKindRemap: return &RemapSerializationCallback;
        // A type tree describes the layout only, so no script method is called for it.
        case kScriptFieldKindTypeTree: break;
    }
    return &SkipCommand;
}

int GetScriptFieldMinimumStreamSize(ScriptFieldFamily family)
{
    // An empty string still stores its 4-byte count. These minimums leave out padding, so a bool
    // gives 1 although a single field takes 4; MinimumStreamSize adds them up to bound stored
    // counts, and none may exceed what a value really takes.
    if (family == kScriptFieldString)
        return 4;
    if (family == kScriptFieldPPtr)
        return 8;
    if (const ScriptFieldValueOps* ops = GetScriptFieldValueOps(family))
        return ops->minimumStreamSize;
    return PlainValueSize(family);
}
