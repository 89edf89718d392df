// Serialization of a script object's fields. A managed class has no compiled
// transfer routine, so the first transfer of an instance of a script reflects
// over its class once per transfer kind and records which fields are stored
// and how, as a flat queue of commands; every later transfer of any instance
// of that script runs the queue over the managed object. Embedded classes and
// arrays of them are spliced into the queue as a command followed by the
// commands of one element, so a flat queue describes any nesting.
//
// The queues live in the script's MonoScriptCache (published once, shared by
// every thread); a transfer without a cache builds a queue for that call.
// Values stored into managed memory go through the collector's write
// barriers: the collector moves and scans objects concurrently.
#pragma once

#include "Runtime/Core/Transfer/TransferFlags.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <string>
#include <vector>

class BinaryReadTransfer;
class BinaryWriteTransfer;
class PPtrRemapTransfer;
class TypeTreeTransfer;
class MonoScriptCache;
struct ScriptingMethod;

// How one field (or one array element) is stored.
enum ScriptFieldFamily : uint8_t
{
    kScriptFieldBool,
    kScriptFieldByte,
    // A UTF-16 code unit (a managed char): two bytes, stored as "UInt16".
    kScriptFieldChar,
    kScriptFieldInt,
    kScriptFieldFloat,
    kScriptFieldDouble,
    kScriptFieldString,
    kScriptFieldVector3,
    kScriptFieldVector2,
    kScriptFieldVector4,
    kScriptFieldRect,
    kScriptFieldQuaternion,
    kScriptFieldMatrix4x4,
    kScriptFieldBounds,
    kScriptFieldColor,
    kScriptFieldColor32,
    kScriptFieldLayerMask,
    kScriptFieldPPtr,
    kScriptFieldEmbedded,
    // Engine value wrappers: the field holds the wrapper, the stream its
    // native value (ScriptFieldValues.h).
    kScriptFieldAnimationCurve,
    kScriptFieldGradient,
    kScriptFieldRectOffset,
    kScriptFieldGUIStyle,
    kScriptFieldFamilyCount,
};

// Transfer kinds, as the queue keys name them.
enum ScriptFieldKind : uint8_t
{
    kScriptFieldKindRead = 1,
    kScriptFieldKindWrite = 3,
    kScriptFieldKindTypeTree = 6,
    kScriptFieldKindRemap = 7,
};

struct ScriptFieldQueueKey
{
    uint8_t kind;
    uint8_t referencesOnly;
};

struct ScriptFieldArgs;
struct ScriptFieldCommandData;
typedef void (*ScriptFieldCallback)(const ScriptFieldCommandData& data, ScriptFieldArgs& args);

// One step's data; words a command does not use stay zero.
struct ScriptFieldCommandData
{
    // The runtime's field, or for a serialization-callback command its method.
    MonoClassField* field = nullptr;
    ScriptingMethod* method = nullptr;
    const char* fieldName = nullptr;
    // Short name of the field's declared class.
    const char* typeName = nullptr;
    MonoClass* typeClass = nullptr;
    int typeCode = 0;
    // As the runtime reports it: counted from the start of a managed object,
    // header included.
    int fieldOffset = 0;
    MetaFlags metaFlags = 0;
    // Array and List fields: the element's class, type code and short name.
    MonoClass* elementClass = nullptr;
    int elementTypeCode = 0;
    const char* elementTypeName = nullptr;
    ScriptFieldCallback elementCallback = nullptr;
    // Embedded classes and arrays of them: the commands of one instance that
    // follow this one.
    int subCommandCount = 0;
    ScriptFieldFamily family = kScriptFieldFamilyCount;
    ScriptFieldFamily elementFamily = kScriptFieldFamilyCount;
    bool isList = false;
    // Serialization-callback commands: placed before or after the fields.
    uint8_t before = 0;
    uint8_t after = 0;
};

struct ScriptFieldCommand
{
    ScriptFieldCallback callback = nullptr;
    ScriptFieldCommandData data;
};

typedef std::vector<ScriptFieldCommand> ScriptFieldCommandQueue;

struct ScriptFieldCursor
{
    const ScriptFieldCommand* first = nullptr;
    const ScriptFieldCommand* current = nullptr;
    const ScriptFieldCommand* end = nullptr;
    int remaining = 0;
};

// The field holds no array when count is -1.
struct ScriptArrayView
{
    MonoArray* array = nullptr;
    int32_t count = -1;
};

// The record every callback receives; built on the stack, never stored.
struct ScriptFieldArgs
{
    // 1: instance is a managed object (or null); 0: the raw data of a struct.
    uint8_t instanceKind = 1;
    void* instance = nullptr;
    MonoClass* klass = nullptr;
    ScriptFieldCursor* cursor = nullptr;
    void* transfer = nullptr;
    ScriptArrayView* arrayView = nullptr;
};

// The script fields of instance (of the script class klass), after the
// component's own fields. cache may be null: the queue is then built for this
// call only. A null instance transfers nothing.
void TransferScriptFields(BinaryReadTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache);
void TransferScriptFields(BinaryWriteTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache);
void TransferScriptFields(PPtrRemapTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache);
void TransferScriptFields(TypeTreeTransfer& transfer, MonoObject* instance, MonoClass* klass, MonoScriptCache* cache);

// The queue of the key held by the script's cache, built and published on
// first use; null without a cache.
const ScriptFieldCommandQueue* GetScriptFieldQueue(MonoScriptCache* cache, ScriptFieldQueueKey key);
// Appends the commands of klass for the key (depth 0 for a script class).
void BuildScriptFieldCommands(MonoClass* klass, int depth, ScriptFieldQueueKey key, ScriptFieldCommandQueue& queue,
    bool recursing);

// Runs the commands of cursor over the record's instance.
void RunScriptFieldCommands(ScriptFieldCursor& cursor, void* transfer, ScriptFieldArgs& args);

// Field and object access shared by the callbacks.
namespace ScriptFieldAccess
{
    // Address of the field's value in the record's instance; null without one.
    char* FieldAddress(const ScriptFieldCommandData& data, const ScriptFieldArgs& args);
    // Stores a managed reference into managed (or any) memory with the barrier.
    void StoreReference(void* slot, MonoObject* value);
    MonoObject* LoadReference(const void* slot);
    // A new instance of klass with its parameterless constructor run (a
    // throwing constructor is logged); null when it cannot be made.
    MonoObject* CreateConstructed(MonoClass* klass);
    // The wrapper of the object with that id, or null: none, it cannot be
    // loaded, or its managed class is not klass or derived from it.
    MonoObject* InstanceIDToScriptingWrapper(int instanceID, MonoClass* klass, bool onLoadingThread);
    // A managed string of the UTF-8 bytes up to the first NUL (empty when
    // they are not valid UTF-8).
    MonoString* StringFromStoredBytes(const std::string& bytes);
    // The runtime's List<T> item array and size fields of a list class.
    bool GetListFields(MonoClass* listClass, MonoClassField*& items, MonoClassField*& size);
    // T of a T[] or List<T> class; null for other classes.
    MonoClass* GetArrayOrListElementClass(MonoClass* klass);
    bool IsArrayOrListClass(MonoClass* klass);
    // Takes the n commands of one embedded instance (data's sub-command
    // count) off the running cursor, as a cursor of their own.
    ScriptFieldCursor TakeSubCommands(const ScriptFieldCommandData& data, ScriptFieldArgs& args);
    // The runtime's object header size (fields of an unboxed struct lie at
    // data + offset - this).
    constexpr int kObjectHeaderSize = static_cast<int>(sizeof(MonoObject));
}

// Callback tables of the kinds, indexed by family (null: nothing to do).
ScriptFieldCallback GetScriptFieldCallback(ScriptFieldKind kind, ScriptFieldFamily family);
ScriptFieldCallback GetScriptArrayElementCallback(ScriptFieldKind kind, ScriptFieldFamily family);
ScriptFieldCallback GetScriptArrayFieldCallback(ScriptFieldKind kind);
ScriptFieldCallback GetSerializationCallbackCommand(ScriptFieldKind kind);
// Minimum stream bytes of one value of the family (0 for an embedded class).
int GetScriptFieldMinimumStreamSize(ScriptFieldFamily family);

// The type-tree nodes a stored script field of a family (not an embedded
// class) adds: one value, or a T[] / List<T> of them when isArray is set.
// className names the referenced class of a reference family. The data
// build describes script fields it is told of with these.
void AddScriptFieldTypeTreeNode(TypeTreeTransfer& transfer, ScriptFieldFamily family, const char* name,
    const char* className, MetaFlags metaFlags, bool isArray);
