// Building, caching and running the command queues of script fields: which
// fields a class stores (the filter), how each is stored (the family), and
// the flat queue layout of embedded classes. The callbacks themselves are in
// ScriptFieldTransfers.cpp and ScriptFieldTypeTrees.cpp.
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptFieldValues.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/reflection.h>

#include <cstdio>
#include <cstring>

namespace
{
    // Slots of the common-class table the rules compare with.
    enum : int
    {
        // These numbers index the table behind GetCommonScriptingClasses, so each must stay in
        // step with that table's order.
        kSlotMonoBehaviour = 0,
        kSlotScriptableObject = 2,
        kSlotVector2 = 3,
        kSlotVector3 = 4,
        kSlotVector4 = 5,
        kSlotRect = 6,
        kSlotQuaternion = 8,
        kSlotMatrix4x4 = 9,
        kSlotBounds = 10,
        kSlotColor = 13,
        kSlotColor32 = 14,
        kSlotRectOffset = 7,
        kSlotLayerMask = 21,
        kSlotSerializeField = 22,
        kSlotSystemObject = 25,
        kSlotMulticastDelegate = 30,
        kSlotEngineObject = 51,
        kSlotSerializePrivateVariables = 54,
        kSlotSerializationCallbackReceiver = 55,
        kSlotGUIStyle = 64,
        kSlotAnimationCurve = 66,
        kSlotGradient = 103,
        // Unlike the class slots, this one and the next go to GetMethod, not GetClass: they name
        // the interface methods used to look up a class's serialization callbacks.
        kSlotOnBeforeSerialize = 56,
        kSlotOnAfterDeserialize = 57,
    };

    // Depth 0 is the script class itself. Fields found at depth 8 or more are dropped if they are
    // classes, arrays or lists, which ends cycles such as A holding B holding A.
    constexpr int kMaxEmbeddingDepth = 8;
    constexpr MetaFlags kScriptFieldMetaFlags = 0x800;
    constexpr MetaFlags kBoolMetaFlags = 0x100;
    // Must be at least the number of entries in kCacheKeys, because the code that fills the cache
    // does not check the bound.
    constexpr int kCacheCapacity = 7;

    // The queues of one script class, one entry per key. It is filled completely before it is
    // published and only read afterwards, which lets callers keep pointers to its queues.
    struct ScriptFieldCommandCache
    {
        struct Entry
        {
            ScriptFieldQueueKey key { 0, 0 };
            ScriptFieldCommandQueue queue;
        };
        int count = 0;
        Entry entries[kCacheCapacity];
    };

    // Handed to the script cache together with the data, which the cache knows only as void*. The
    // cast must therefore match the type that GetScriptFieldQueue publishes.
    void DestroyCommandCache(void* data) { delete static_cast<ScriptFieldCommandCache*>(data); }

    // The keys built ahead for each class. They match the keys passed by the TransferScriptFields
    // overloads; a key not listed here is never found in the cache, and its queue is built afresh
    // on each transfer.
    const ScriptFieldQueueKey kCacheKeys[] = { { kScriptFieldKindRead, 0 }, { kScriptFieldKindWrite, 0 },
        { kScriptFieldKindTypeTree, 0 }, { kScriptFieldKindRemap, 1 } };

    MonoClass* Common(int slot) { return GetCommonScriptingClasses().GetClass(slot); }

    // True for the class itself as well as its subclasses. Interfaces are not considered, and a
    // null on either side gives false, so a class absent from the common table matches nothing.
    bool IsOrDerives(MonoClass* klass, MonoClass* base)
    {
        return klass != nullptr && base != nullptr && (klass == base || mono_class_is_subclass_of(klass, base, 0));
    }

    MonoClass* ClassOfType(MonoType* type) { return type != nullptr ? mono_class_from_mono_type(type) : nullptr; }

    // For a null class the code is 0, which equals none of the type codes the rules here test for.
    int TypeCodeOfClass(MonoClass* klass) { return klass != nullptr ? mono_type_get_type(mono_class_get_type(klass)) : 0; }

    bool HasAttribute(MonoCustomAttrInfo* attributes, MonoClass* attribute)
    {
        return attributes != nullptr && attribute != nullptr && mono_custom_attrs_has_attr(attributes, attribute);
    }

    // Mono hands the attribute list to the caller, so it is freed here once the test is done. The
    // null test comes first to avoid fetching a list that could not match.
    bool FieldHasAttribute(MonoClass* declaring, MonoClassField* field, MonoClass* attribute)
    {
        if (attribute == nullptr)
            return false;
        MonoCustomAttrInfo* attributes = mono_custom_attrs_from_field(declaring, field);
        const bool found = HasAttribute(attributes, attribute);
        if (attributes != nullptr)
            mono_custom_attrs_free(attributes);
        return found;
    }

    bool ClassHasAttribute(MonoClass* klass, MonoClass* attribute)
    {
        if (attribute == nullptr)
            return false;
        MonoCustomAttrInfo* attributes = mono_custom_attrs_from_class(klass);
        const bool found = HasAttribute(attributes, attribute);
        if (attributes != nullptr)
            mono_custom_attrs_free(attributes);
        return found;
    }

    // The family of a value of class klass (type code typeCode); the family
    // count when none matches. An enum of an unsupported base type is
    // reported against the field that holds it.
    ScriptFieldFamily ChooseFamily(MonoClass* klass, int typeCode, MetaFlags& metaFlags, const char* fieldName,
        MonoClass* declaring)
    {
        // Primitive types are settled by type code alone. Enums and structs arrive as value types
        // and fall through to the class comparisons below.
        switch (typeCode)
        {
            case MONO_TYPE_BOOLEAN:
                // Added to the flags the caller passed in: a bool field that starts with 0x800
                // ends with 0x900.
                metaFlags |= kBoolMetaFlags;
                return kScriptFieldBool;
            case MONO_TYPE_U1: return kScriptFieldByte;
            case MONO_TYPE_CHAR: return kScriptFieldChar;
            case MONO_TYPE_I4: return kScriptFieldInt;
            case MONO_TYPE_R4: return kScriptFieldFloat;
            case MONO_TYPE_R8: return kScriptFieldDouble;
            case MONO_TYPE_STRING: return kScriptFieldString;
            default: break;
        }
        if (klass == nullptr)
            return kScriptFieldFamilyCount;
        struct ClassFamily
        {
            int slot;
            ScriptFieldFamily family;
        };
        // Built-in value types are matched by exact class, before the enum and reference tests, so
        // that they get their own family and are not treated as embedded structs.
        static const ClassFamily kClassFamilies[] = {
            { kSlotVector3, kScriptFieldVector3 },
            { kSlotVector2, kScriptFieldVector2 },
            { kSlotVector4, kScriptFieldVector4 },
            { kSlotRect, kScriptFieldRect },
            { kSlotQuaternion, kScriptFieldQuaternion },
            { kSlotMatrix4x4, kScriptFieldMatrix4x4 },
            { kSlotBounds, kScriptFieldBounds },
            { kSlotColor, kScriptFieldColor },
            { kSlotColor32, kScriptFieldColor32 },
            { kSlotLayerMask, kScriptFieldLayerMask },
        };
        for (const ClassFamily& entry : kClassFamilies)
        {
            if (Common(entry.slot) != nullptr && klass == Common(entry.slot))
                return entry.family;
        }
        if (mono_class_is_enum(klass))
        {
            // An enum is stored as its base type: one based on int uses the int family, one based
            // on byte the byte family. Any other base, such as long, is reported as an error.
            const int baseCode = mono_type_get_type(mono_class_enum_basetype(klass));
            if (baseCode == MONO_TYPE_I4)
                return kScriptFieldInt;
            if (baseCode == MONO_TYPE_U1)
                return kScriptFieldByte;
            char* fullName = mono_type_get_name(mono_class_get_type(klass));
            char message[512];
            std::snprintf(message, sizeof(message), "Unsupported enum type '%s' used for field '%s' in class '%s'",
                fullName != nullptr ? fullName : "", fieldName, declaring != nullptr ? mono_class_get_name(declaring) : "");
            // mono_type_get_name returns an allocated string that the caller must free. This waits
            // until the message has been formatted from it.
            mono_free(fullName);
            ErrorString(message);
            return kScriptFieldFamilyCount;
        }
        // A field typed as an engine object or a subclass is stored as a reference, not by
        // content. This is decided here so that such classes never reach the embedding path.
        if (typeCode == MONO_TYPE_CLASS && IsOrDerives(klass, Common(kSlotEngineObject)))
            return kScriptFieldPPtr;
        static const ClassFamily kWrapperFamilies[] = {
            { kSlotAnimationCurve, kScriptFieldAnimationCurve },
            { kSlotGradient, kScriptFieldGradient },
            { kSlotRectOffset, kScriptFieldRectOffset },
            { kSlotGUIStyle, kScriptFieldGUIStyle },
        };
        for (const ClassFamily& entry : kWrapperFamilies)
        {
            // A wrapper class counts as supported only if value operations exist for its family;
            // otherwise it gets the same result as an unknown class.
            if (Common(entry.slot) != nullptr && klass == Common(entry.slot))
                return GetScriptFieldValueOps(entry.family) != nullptr ? entry.family : kScriptFieldFamilyCount;
        }
        return kScriptFieldFamilyCount;
    }

    // Families whose values can hold a persistent reference.
    bool HoldsReferences(ScriptFieldFamily family) { return family == kScriptFieldPPtr || family == kScriptFieldGUIStyle; }

    // Decides whether a class may be stored by content inside its owner. It must be marked
    // serializable, be concrete, not be a bare generic parameter, and come from an assembly the
    // MonoManager knows, never from the core library.
    bool IsSerializableCustomClass(MonoClass* klass)
    {
        if (klass == nullptr)
            return false;
        const uint32_t flags = mono_class_get_flags(klass);
        if ((flags & MONO_TYPE_ATTR_SERIALIZABLE) == 0)
            return false;
        if ((flags & (MONO_TYPE_ATTR_ABSTRACT | MONO_TYPE_ATTR_INTERFACE)) != 0)
            return false;
        const int code = TypeCodeOfClass(klass);
        if (code == MONO_TYPE_VAR || code == MONO_TYPE_MVAR)
            return false;
        MonoImage* image = mono_class_get_image(klass);
        if (image == mono_get_corlib())
            return false;
        MonoManager* manager = GetMonoManagerPtr();
        return manager != nullptr && manager->GetAssemblyIndexFromImage(image) >= 0;
    }

    // What the filter and the command builders need to know about one field. The filter sets
    // metaFlags, and the choice of family may add to it; depth is the nesting level of the class
    // that declares the field.
    struct FieldDescription
    {
        MonoClassField* field;
        MonoClass* declaring;
        MonoClass* klass;
        int typeCode;
        uint32_t attributes;
        const char* name;
        MetaFlags metaFlags;
        int depth;
    };

    // The filter runs in two stages: first the exclusions, which hold even for public fields, then
    // the reasons to include. It also resets metaFlags, so it must run before a command is built
    // from the description.
    bool IsSerializableScriptField(FieldDescription& field)
    {
        field.metaFlags = kScriptFieldMetaFlags;
        // Constants are excluded here too, since a C# const field is also static.
        if ((field.attributes & (MONO_FIELD_ATTR_STATIC | MONO_FIELD_ATTR_INIT_ONLY | MONO_FIELD_ATTR_NOT_SERIALIZED)) != 0)
            return false;
        if (field.typeCode == MONO_TYPE_CLASS)
        {
            if (IsOrDerives(field.klass, Common(kSlotMulticastDelegate)))
                return false;
            // A class holding a field of its own type would embed itself without end. Engine
            // objects are exempt because they are stored as references.
            if (field.klass == field.declaring && !IsOrDerives(field.klass, Common(kSlotEngineObject)))
                return false;
        }
        // At the limit, arrays and lists go whatever their elements are, and so do references to
        // engine objects. Numbers, strings and structs are still stored.
        if (field.depth >= kMaxEmbeddingDepth
            && (field.typeCode == MONO_TYPE_CLASS || ScriptFieldAccess::IsArrayOrListClass(field.klass)))
            return false;
        if (std::strchr(field.name, '.') != nullptr)
            return false;
        if ((field.attributes & MONO_FIELD_ATTR_FIELD_ACCESS_MASK) == MONO_FIELD_ATTR_PUBLIC)
            return true;
        // Looks at the class that declares the field, so the attribute on a derived class does not
        // open up the private fields of its base.
        if (ClassHasAttribute(field.declaring, Common(kSlotSerializePrivateVariables)))
            return true;
        return FieldHasAttribute(field.declaring, field.field, Common(kSlotSerializeField));
    }

    // The element entries start as copies of the field's own class and type code. The array path
    // overwrites them with those of the real element; for other fields they stay equal.
    ScriptFieldCommandData DescribeField(const FieldDescription& field)
    {
        ScriptFieldCommandData data;
        data.field = field.field;
        data.fieldName = field.name;
        data.typeName = field.klass != nullptr ? mono_class_get_name(field.klass) : "";
        data.typeClass = field.klass;
        data.typeCode = field.typeCode;
        data.fieldOffset = static_cast<int>(mono_field_get_offset(field.field));
        data.metaFlags = field.metaFlags;
        data.elementClass = field.klass;
        data.elementTypeCode = field.typeCode;
        return data;
    }

    // Adds one command that calls the class's implementation of a callback method. It adds nothing
    // if the class does not implement the receiver interface, is abstract, or if any lookup fails.
    void AddSerializationCallbackCommand(MonoClass* klass, int methodSlot, bool before, ScriptFieldQueueKey key,
        ScriptFieldCommandQueue& queue)
    {
        MonoClass* receiver = Common(kSlotSerializationCallbackReceiver);
        MonoMethod* interfaceMethod = GetCommonScriptingClasses().GetMethod(methodSlot);
        if (receiver == nullptr || interfaceMethod == nullptr || !mono_class_is_subclass_of(klass, receiver, 1))
            return;
        if ((mono_class_get_flags(klass) & (MONO_TYPE_ATTR_ABSTRACT | MONO_TYPE_ATTR_INTERFACE)) != 0)
            return;
        // Mono resolves an interface method to its implementation through an object, so a bare
        // instance is allocated for the lookup. Its constructor is not run, and nothing here keeps
        // the instance afterwards.
        MonoObject* probe = mono_object_new(mono_domain_get(), klass);
        if (probe == nullptr)
            return;
        MonoMethod* implementation = mono_object_get_virtual_method(probe, interfaceMethod);
        MonoManager* manager = GetMonoManagerPtr();
        if (implementation == nullptr || manager == nullptr)
            return;
        ScriptingMethod* method = manager->GetScriptingMethodRegistry().GetMethod(implementation);
        if (method == nullptr)
            return;
        ScriptFieldCommand command;
        command.callback = GetSerializationCallbackCommand(static_cast<ScriptFieldKind>(key.kind));
        command.data.method = method;
        command.data.before = before ? 1 : 0;
        command.data.after = before ? 0 : 1;
        queue.push_back(command);
    }

    // An embedded class (or each element of an array of one): the command,
    // then the commands of one instance, built one level deeper.
    void AddEmbeddedCommands(ScriptFieldCommand command, MonoClass* embedded, int depth, ScriptFieldQueueKey key,
        ScriptFieldCommandQueue& queue)
    {
        if (!IsSerializableCustomClass(embedded))
            return;
        ScriptFieldCommandQueue inner;
        // The inner queue is built apart because its length has to be known before the command in
        // front of it is added. Passing false for recursing gives the embedded class its own
        // callback commands.
        BuildScriptFieldCommands(embedded, depth + 1, key, inner, false);
        // When only references are wanted, a class that yields no commands is left out entirely.
        // Otherwise the command is kept even with a count of 0.
        if (key.referencesOnly != 0 && inner.empty())
            return;
        // Counts nested commands too. If a class holds an int, an embedded class of two ints and
        // another int, its count is 5: three fields plus the two inner ones.
        command.data.subCommandCount = static_cast<int>(inner.size());
        queue.push_back(command);
        queue.insert(queue.end(), inner.begin(), inner.end());
    }

    void AddScriptArrayFieldCommand(FieldDescription& field, ScriptFieldQueueKey key, ScriptFieldCommandQueue& queue)
    {
        const ScriptFieldKind kind = static_cast<ScriptFieldKind>(key.kind);
        MonoClass* element = ScriptFieldAccess::GetArrayOrListElementClass(field.klass);
        if (element == nullptr)
            return;
        ScriptFieldCommand command;
        command.callback = GetScriptArrayFieldCallback(kind);
        command.data = DescribeField(field);
        // Only arrays and List classes get this far, so anything that is not a plain array is a
        // list.
        command.data.isList = TypeCodeOfClass(field.klass) != MONO_TYPE_SZARRAY;
        command.data.elementClass = element;
        command.data.elementTypeCode = TypeCodeOfClass(element);
        // The family is chosen for the element, not the array, and so are its flags: a bool array
        // carries the bool flag on its single command.
        MetaFlags elementFlags = field.metaFlags;
        const ScriptFieldFamily family =
            ChooseFamily(element, command.data.elementTypeCode, elementFlags, field.name, field.declaring);
        command.data.metaFlags = elementFlags;
        if (family != kScriptFieldFamilyCount)
        {
            // A remap pass has nothing to do for an int array, so no command is made for it.
            if (key.referencesOnly != 0 && !HoldsReferences(family))
                return;
            command.data.elementFamily = family;
            command.data.elementTypeName = mono_class_get_name(element);
            command.data.elementCallback = GetScriptArrayElementCallback(kind, family);
            queue.push_back(command);
            return;
        }
        const int code = command.data.elementTypeCode;
        // Rules out elements that are themselves arrays or lists: their type codes are neither of
        // these two, so nested arrays are not stored.
        if (code != MONO_TYPE_VALUETYPE && code != MONO_TYPE_CLASS)
            return;
        command.data.elementFamily = kScriptFieldEmbedded;
        command.data.elementTypeName = mono_class_get_name(element);
        command.data.elementCallback = GetScriptArrayElementCallback(kind, kScriptFieldEmbedded);
        // An array uses up two levels: one is added here and one in AddEmbeddedCommands. The
        // element fields of an array at depth 0 are thus at depth 2, while those of a directly
        // embedded class are at depth 1.
        AddEmbeddedCommands(command, element, field.depth + 1, key, queue);
    }

    void AddScriptFieldCommand(FieldDescription& field, ScriptFieldQueueKey key, ScriptFieldCommandQueue& queue)
    {
        if (ScriptFieldAccess::IsArrayOrListClass(field.klass))
        {
            AddScriptArrayFieldCommand(field, key, queue);
            return;
        }
        const ScriptFieldKind kind = static_cast<ScriptFieldKind>(key.kind);
        MetaFlags metaFlags = field.metaFlags;
        const ScriptFieldFamily family = ChooseFamily(field.klass, field.typeCode, metaFlags, field.name, field.declaring);
        // Written back before DescribeField runs, because that copies the flags from the
        // description into the command.
        field.metaFlags = metaFlags;
        ScriptFieldCommand command;
        command.data = DescribeField(field);
        if (family != kScriptFieldFamilyCount)
        {
            if (key.referencesOnly != 0 && !HoldsReferences(family))
                return;
            command.data.family = family;
            command.callback = GetScriptFieldCallback(kind, family);
            queue.push_back(command);
            return;
        }
        // A field without a family can only be embedded if it is a plain struct or class.
        // Instances of generic types have another type code and are dropped here.
        if (field.typeCode != MONO_TYPE_VALUETYPE && field.typeCode != MONO_TYPE_CLASS)
            return;
        command.data.family = kScriptFieldEmbedded;
        command.callback = GetScriptFieldCallback(kind, kScriptFieldEmbedded);
        AddEmbeddedCommands(command, field.klass, field.depth, key, queue);
    }

    // Shared by the four overloads. The transfer is passed on as void*, so the key's kind has to
    // select callbacks that expect this same TransferFunction. The cache must belong to klass,
    // because a cached queue is built from the cache's class and not from this argument.
    template<class TransferFunction>
    void TransferScriptFieldsOfKind(TransferFunction& transfer, ScriptFieldQueueKey key, MonoObject* instance,
        MonoClass* klass, MonoScriptCache* cache)
    {
        if (instance == nullptr || klass == nullptr)
            return;
        const ScriptFieldCommandQueue* queue = GetScriptFieldQueue(cache, key);
        // Declared outside the branch because the cursor points into it until the run has ended.
        ScriptFieldCommandQueue temporary;
        if (queue == nullptr)
        {
            BuildScriptFieldCommands(klass, 0, key, temporary, false);
            queue = &temporary;
        }
        ScriptFieldCursor cursor;
        cursor.first = queue->data();
        cursor.current = cursor.first;
        cursor.end = cursor.first + queue->size();
        ScriptFieldArgs args;
        // Kind 1 marks a whole managed object, whose field offsets count from the start of its
        // header; FieldAddress depends on this.
        args.instanceKind = 1;
        args.instance = instance;
        args.klass = klass;
        RunScriptFieldCommands(cursor, &transfer, args);
    }
}

// Queue order is transfer order: the before callback, the fields of base classes from the topmost
// down, the class's own fields, then the after callback. For C deriving from B deriving from
// MonoBehaviour, that is before, B's fields, C's fields, after. Reordering changes the layout of
// stored data.
void BuildScriptFieldCommands(MonoClass* klass, int depth, ScriptFieldQueueKey key, ScriptFieldCommandQueue& queue,
    bool recursing)
{
    if (klass == nullptr)
        return;
    // Skipped for base classes. The lookup on the most derived class already finds the final
    // implementation, so each callback gets one command per instance.
    if (!recursing)
        AddSerializationCallbackCommand(klass, kSlotOnBeforeSerialize, true, key, queue);
    MonoClass* parent = mono_class_get_parent(klass);
    // The climb ends at the engine's script base classes and at System.Object, whose own fields
    // are not script data. Depth stays the same, since a base class is part of the same instance.
    if (parent != nullptr && parent != Common(kSlotMonoBehaviour) && parent != Common(kSlotScriptableObject)
        && parent != Common(kSlotSystemObject) && parent != mono_get_object_class())
        BuildScriptFieldCommands(parent, depth, key, queue, true);
    void* iterator = nullptr;
    while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
    {
        MonoType* type = mono_field_get_type(field);
        FieldDescription description;
        description.field = field;
        description.declaring = klass;
        description.klass = ClassOfType(type);
        description.typeCode = mono_type_get_type(type);
        description.attributes = mono_field_get_flags(field);
        description.name = mono_field_get_name(field);
        description.metaFlags = 0;
        description.depth = depth;
        if (IsSerializableScriptField(description))
            AddScriptFieldCommand(description, key, queue);
    }
    if (!recursing)
        AddSerializationCallbackCommand(klass, kSlotOnAfterDeserialize, false, key, queue);
}

// Returns a queue owned by the cache, or null if there is no cache, no class or no entry for the
// key; the caller then builds its own. The first call builds the queues for every key in
// kCacheKeys.
const ScriptFieldCommandQueue* GetScriptFieldQueue(MonoScriptCache* cache, ScriptFieldQueueKey key)
{
    if (cache == nullptr || cache->GetClass() == nullptr)
        return nullptr;
    for (;;)
    {
        if (auto* published = static_cast<ScriptFieldCommandCache*>(cache->GetSerializationData()))
        {
            for (int i = 0; i < published->count; ++i)
            {
                const ScriptFieldCommandCache::Entry& entry = published->entries[i];
                if (entry.key.kind == key.kind && entry.key.referencesOnly == key.referencesOnly)
                    return &entry.queue;
            }
            return nullptr;
        }
        auto* built = new ScriptFieldCommandCache();
        for (const ScriptFieldQueueKey& entryKey : kCacheKeys)
        {
            ScriptFieldCommandCache::Entry& entry = built->entries[built->count++];
            entry.key = entryKey;
            BuildScriptFieldCommands(cache->GetClass(), 0, entryKey, entry.queue, false);
        }
        // Once published, the data belongs to the cache. If publishing is refused, this copy is
        // still ours to delete, and the loop goes round to use the data already there.
        if (!cache->PublishSerializationData(built, &DestroyCommandCache))
            delete built;
    }
}

// Runs commands until the cursor reaches its end. Embedded callbacks call this again with a
// sub-cursor, so the nesting of the data becomes nesting of these calls.
void RunScriptFieldCommands(ScriptFieldCursor& cursor, void* transfer, ScriptFieldArgs& args)
{
    args.cursor = &cursor;
    args.transfer = transfer;
    while (cursor.current != cursor.end)
    {
        const ScriptFieldCommand& command = *cursor.current;
        // Moved on before the callback runs, because TakeSubCommands expects the cursor to stand
        // on the first command after the current one.
        ++cursor.current;
        // Includes the sub-commands of the current command: in a queue of 5, the first callback
        // sees 4.
        cursor.remaining = static_cast<int>(cursor.end - cursor.current);
        command.callback(command.data, args);
        // A callback may have run a nested queue with the same record.
        args.cursor = &cursor;
        args.transfer = transfer;
    }
}

void TransferScriptFields(BinaryReadTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache)
{
    TransferScriptFieldsOfKind(transfer, { kScriptFieldKindRead, 0 }, instance, klass, cache);
}

void TransferScriptFields(BinaryWriteTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache)
{
    TransferScriptFieldsOfKind(transfer, { kScriptFieldKindWrite, 0 }, instance, klass, cache);
}

// The only overload that asks for references only, so fields that cannot hold one cost nothing
// during a remap.
void TransferScriptFields(PPtrRemapTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache)
{
    TransferScriptFieldsOfKind(transfer, { kScriptFieldKindRemap, 1 }, instance, klass, cache);
}

void TransferScriptFields(TypeTreeTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache)
{
    TransferScriptFieldsOfKind(transfer, { kScriptFieldKindTypeTree, 0 }, instance, klass, cache);
}

namespace ScriptFieldAccess
{
    // Mono's field offsets include the object header even for structs. For data without a header
    // the size is taken off again: with a 16-byte header, offset 24 in an object becomes offset 8
    // in a bare struct.
    char* FieldAddress(const ScriptFieldCommandData& data, const ScriptFieldArgs& args)
    {
        if (args.instance == nullptr)
            return nullptr;
        char* base = static_cast<char*>(args.instance);
        return args.instanceKind == 1 ? base + data.fieldOffset : base + data.fieldOffset - kObjectHeaderSize;
    }

    // Splits off the commands of one embedded instance and moves the outer cursor past them. For a
    // command at index 2 with a count of 3, the sub-cursor covers 3 to 5 and the outer run resumes
    // at 6. Without this step the outer loop would run them against the wrong instance.
    ScriptFieldCursor TakeSubCommands(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        ScriptFieldCursor sub;
        sub.first = args.cursor->current;
        sub.current = sub.first;
        sub.end = sub.first + data.subCommandCount;
        args.cursor->current = sub.end;
        args.cursor->remaining = static_cast<int>(args.cursor->end - args.cursor->current);
        return sub;
    }

    // The garbage collector has to be told about references written into managed memory, so a
    // plain assignment to the slot will not do.
    void StoreReference(void* slot, MonoObject* value)
    {
        if (slot != nullptr)
            mono_gc_wbarrier_generic_store(slot, value);
    }

    MonoObject* LoadReference(const void* slot)
    {
        MonoObject* value = nullptr;
        if (slot != nullptr)
            std::memcpy(&value, slot, sizeof(value));
        return value;
    }

    // Without a parameterless constructor the object is returned with its fields zeroed. If the
    // constructor throws, the exception is reported and the object is still returned.
    MonoObject* CreateConstructed(MonoClass* klass)
    {
        if (klass == nullptr)
            return nullptr;
        MonoObject* object = mono_object_new(mono_domain_get(), klass);
        if (object == nullptr)
            return nullptr;
        if (MonoMethod* constructor = mono_class_get_method_from_name(klass, ".ctor", 0))
        {
            MonoObject* exception = nullptr;
            mono_runtime_invoke(constructor, object, nullptr, &exception);
            if (exception != nullptr)
                ReportManagedException(exception, 0, "");
        }
        return object;
    }

    // Turns a stored instance ID into a managed object; ID 0 means no reference. On the loading
    // thread an object not yet in the registry is loaded first.
    MonoObject* InstanceIDToScriptingWrapper(int instanceID, MonoClass* klass, bool onLoadingThread)
    {
        if (instanceID == 0)
            return nullptr;
        MonoObject* wrapper = nullptr;
        if (!onLoadingThread)
            wrapper = GetManagedObjectForInstanceID(instanceID);
        else
        {
            Object* object = nullptr;
            LockObjectRegistry();
            object = InstanceIDToObjectLocked(instanceID);
            // The lock covers the lookup alone and is released before the load below starts.
            UnlockObjectRegistry();
            if (object == nullptr)
            {
                if (LoadingServices* loading = GetLoadingServices())
                    object = loading->LoadObjectThreaded(instanceID);
            }
            wrapper = object != nullptr ? GetOrCreateManagedObject(object) : nullptr;
        }
        // A stored reference may name an object of any class; a field only
        // ever holds what its declared class allows.
        if (wrapper != nullptr && klass != nullptr && mono_object_isinst(wrapper, klass) == nullptr)
            return nullptr;
        return wrapper;
    }

    // The text ends at the first NUL, so the five bytes 'ab', NUL, 'cd' give "ab". Invalid UTF-8
    // gives an empty string, not null.
    MonoString* StringFromStoredBytes(const std::string& bytes)
    {
        const size_t nul = bytes.find('\0');
        const size_t length = nul == std::string::npos ? bytes.size() : nul;
        if (!IsValidUTF8(bytes.data(), length))
            return mono_string_new_len(mono_domain_get(), "", 0);
        return mono_string_new_len(mono_domain_get(), bytes.data(), static_cast<unsigned>(length));
    }

    bool IsArrayOrListClass(MonoClass* klass)
    {
        if (klass == nullptr)
            return false;
        const int code = TypeCodeOfClass(klass);
        if (code == MONO_TYPE_SZARRAY)
            return true;
        // The image is compared as well as the name, so a class called List in a user assembly is
        // not taken for the library's.
        return code == MONO_TYPE_GENERICINST && mono_class_get_image(klass) == mono_get_corlib()
            && std::strcmp(mono_class_get_name(klass), "List`1") == 0
            && std::strcmp(mono_class_get_namespace(klass), "System.Collections.Generic") == 0;
    }

    // Reaches into the list's private fields by name. The result is true only if both exist, and
    // callers must test it before using either.
    bool GetListFields(MonoClass* listClass, MonoClassField*& items, MonoClassField*& size)
    {
        items = listClass != nullptr ? mono_class_get_field_from_name(listClass, "_items") : nullptr;
        size = listClass != nullptr ? mono_class_get_field_from_name(listClass, "_size") : nullptr;
        return items != nullptr && size != nullptr;
    }

    MonoClass* GetArrayOrListElementClass(MonoClass* klass)
    {
        if (!IsArrayOrListClass(klass))
            return nullptr;
        if (TypeCodeOfClass(klass) == MONO_TYPE_SZARRAY)
            return mono_class_get_element_class(klass);
        MonoClassField* items = nullptr;
        MonoClassField* size = nullptr;
        if (!GetListFields(klass, items, size))
            return nullptr;
        // The backing field of a list of T is an array of T, so its element class is the list's
        // element class.
        MonoClass* arrayClass = ClassOfType(mono_field_get_type(items));
        return arrayClass != nullptr ? mono_class_get_element_class(arrayClass) : nullptr;
    }
}
