// The class registry: one ClassInfo per engine class under its persistent
// class id, the factories that produce objects by id, the derived-class
// matrix behind every is-a test, and the per-class callbacks that start-up and
// shutdown run in four phases.
//
// Start-up: RegisterAllClasses records every class's callbacks,
// CallRegisterClassCallbacks registers the classes and builds the matrix,
// CallInitializeClassCallbacks and (once graphics exist)
// CallPostInitializeClassCallbacks follow; shutdown calls
// CallCleanupClassCallbacks. Every phase walks the classes in ascending id.
//
// The registry is written on the main thread during start-up, before other
// engine threads exist, and is read-only afterwards, so look-ups, ProduceObject
// and the is-a test may be called from any thread.
//
// Adding a class: put NUVRA_OBJECT_CLASS(Name, Base) first in its body, give
// it a constructor (MemoryLabel, ObjectCreationMode), write
// NUVRA_IMPLEMENT_OBJECT_CLASS(Name) (or the _CALLBACKS form) in its .cpp, and
// add one line to CoreClassList.h (core classes) or to its module's class
// recording step. Id, name, base, abstract flag and the set of phase callbacks
// are checked against the persistent class table at compile time.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"

#include <cstdint>
#include <string>
#include <vector>

typedef Object* (*ObjectFactory)(MemoryLabel label, ObjectCreationMode mode);
typedef void (*ClassCallback)();

struct ClassInfo
{
    ClassInfo* base;        // null for Object
    ObjectFactory factory;  // null for abstract classes
    int classID;
    std::string name;
    int size;
    bool isAbstract;
};

// Records a class. A second registration of an id is ignored (the first
// wins); ids outside [0, kClassIDMatrixSize) are refused with an error, since
// the registry could not relate them. baseClassID is -1 for Object only.
void RegisterClass(int classID, int baseClassID, const char* name, int size, ObjectFactory factory, bool isAbstract);

// Null for an unregistered id.
const ClassInfo* FindClassInfo(int classID);

// A new object of the class, or null when the class is unregistered or
// abstract. instanceID 0 gives it a runtime id; otherwise the object takes the
// given id and is entered in the map in modes 0 and 2 only (mode 1 leaves it to
// the loader). The object is neither reset nor awakened.
Object* ProduceObject(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);

// The class name; a shared empty string for an unregistered id.
const std::string& ClassIDToString(int classID);
// -1 when no class has exactly that name.
int StringToClassID(const char* name);
int StringToClassID(const std::string& name);

// The base class's id; 0 when the base is Object and for Object itself; -1
// for an unregistered id.
int GetSuperClassID(int classID);

// Appends, in ascending id, every registered class that is classID or derives
// from it; with onlyConcrete abstract classes are skipped.
void FindAllDerivedClasses(int classID, std::vector<int>& out, bool onlyConcrete);

namespace ClassRegistryDetail
{
    inline constexpr int kMatrixBits = kClassIDMatrixSize * kClassIDMatrixSize;
    // Bit (A x kClassIDMatrixSize + B) is set when A and B are registered and B
    // is A or one of its bases. Built by CallRegisterClassCallbacks.
    inline uint32_t g_DerivedClassMatrix[(kMatrixBits + 31) / 32];
}

// Whether class a is class b or derives from it. Valid once
// CallRegisterClassCallbacks has built the matrix. Ids come from files too (a
// 12-bit field), so anything outside the matrix answers false.
inline bool IsDerivedFromClassID(int a, int b)
{
    if (static_cast<unsigned>(a) >= static_cast<unsigned>(kClassIDMatrixSize) ||
        static_cast<unsigned>(b) >= static_cast<unsigned>(kClassIDMatrixSize))
        return false;
    const int bit = a * kClassIDMatrixSize + b;
    return (ClassRegistryDetail::g_DerivedClassMatrix[bit >> 5] >> (bit & 31)) & 1u;
}

// Stores a class's four callbacks (each may be null) under its id. A second
// recording for an id that already has callbacks logs
// "ClassID: %d is already registered. ClassID's have to be unique"; the new
// callbacks replace the old ones all the same.
void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initialize,
    ClassCallback postInitialize, ClassCallback cleanup);

// Records the callbacks of every core class, then runs each engine module's
// class-recording step through the module table. No ClassInfo exists yet.
void RegisterAllClasses();
// Runs every register callback in ascending id, then builds the matrix.
void CallRegisterClassCallbacks();
void CallInitializeClassCallbacks();
void CallPostInitializeClassCallbacks();
// Runs every clean-up callback in ascending id, then frees the callback
// table; without a table (already cleaned up) it does nothing.
void CallCleanupClassCallbacks();

// Creates and frees the class map, the name map and the matrix; called by the
// object registry's runtime initialisation and clean-up.
void InitializeClassRegistry();
void CleanupClassRegistry();

// Helpers behind the class macros.
namespace ClassRegistryDetail
{
    template<class T>
    Object* ProduceInstance(MemoryLabel label, ObjectCreationMode mode)
    {
        void* memory = AllocateWithLabel(sizeof(T), alignof(T), label, kAllocateOptionNone, __FILE__, __LINE__);
        if (memory == nullptr)
            return nullptr;
        return new (memory) T(label, mode);
    }

    // Registers T's base first when it has no record yet, then T.
    template<class T>
    void RegisterObjectClass()
    {
        if (FindClassInfo(T::Super::kClassID) == nullptr)
            T::Super::RegisterClassCallback();
        ObjectFactory factory = nullptr;
        if constexpr (!T::kIsAbstract)
            factory = &ProduceInstance<T>;
        RegisterClass(T::kClassID, T::Super::kClassID, T::GetClassStringStatic(), static_cast<int>(sizeof(T)),
            factory, T::kIsAbstract);
    }

    constexpr const PersistentClassRecord& RequirePersistentClass(const char* name)
    {
        const PersistentClassRecord* record = FindPersistentClass(name);
        // Not a constant expression when the name is missing: the class
        // macro then fails to compile.
        return record ? *record : throw "class is not in the persistent class table";
    }

    constexpr int CallbackFlags(bool initialize, bool postInitialize, bool cleanup)
    {
        return (initialize ? kHasInitialize : 0) | (postInitialize ? kHasPostInitialize : 0) | (cleanup ? kHasCleanup : 0);
    }
}

// First in the body of every class derived from Object. Declares the class's
// id, name and base, its GetClassIDVirtual and its register callback. Leaves
// the access private.
#define NUVRA_OBJECT_CLASS(ClassName, BaseName)                                                         \
public:                                                                                                 \
    using Super = BaseName;                                                                             \
    static constexpr int kClassID = ClassRegistryDetail::RequirePersistentClass(#ClassName).classID;    \
    static constexpr bool kIsAbstract = ClassRegistryDetail::RequirePersistentClass(#ClassName).isAbstract; \
    static const char* GetClassStringStatic() { return #ClassName; }                                    \
    int GetClassIDVirtual() const override { return kClassID; }                                         \
    static void RegisterClassCallback();                                                                \
                                                                                                        \
private:

// In the class's .cpp: its register callback and its callback-recording step
// RecordClassCallbacks_<ClassName>, which the class list calls.
#define NUVRA_IMPLEMENT_OBJECT_CLASS(ClassName) NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ClassName, nullptr, nullptr, nullptr)

// The same with the class's initialise, post-initialise and clean-up callbacks
// (each a function without arguments, or nullptr).
#define NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ClassName, Initialize, PostInitialize, Cleanup)           \
    static_assert(ClassName::Super::kClassID ==                                                         \
            ClassRegistryDetail::RequirePersistentClass(#ClassName).baseClassID,                        \
        "the base of " #ClassName " differs from the persistent class table");                          \
    static_assert(ClassRegistryDetail::CallbackFlags((Initialize) != nullptr, (PostInitialize) != nullptr, \
                      (Cleanup) != nullptr) == ClassRegistryDetail::RequirePersistentClass(#ClassName).callbacks, \
        "the phase callbacks of " #ClassName " differ from the persistent class table");                \
    void ClassName::RegisterClassCallback() { ClassRegistryDetail::RegisterObjectClass<ClassName>(); }  \
    void RecordClassCallbacks_##ClassName()                                                             \
    {                                                                                                   \
        RegisterClassCallbacks(ClassName::kClassID, &ClassName::RegisterClassCallback, (Initialize),   \
            (PostInitialize), (Cleanup));                                                               \
    }
