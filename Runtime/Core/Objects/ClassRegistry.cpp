// The class registry's tables (class map, name map, derived-class matrix,
// callback table), object production by class id and the four callback phases.
#include "Runtime/Core/Objects/ClassRegistry.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace ClassRegistryState
{
    // The persistent class table is data that stored files depend on; these
    // checks keep an edit from breaking its shape.
    constexpr bool PersistentClassTableIsWellFormed()
    {
        // Requires ids in range and strictly ascending, a base that is itself in the table, and
        // names that look up to their own record, so a name used twice fails.
        for (int i = 0; i < kPersistentClassCount; ++i)
        {
            const PersistentClassRecord& record = kPersistentClassTable[i];
            if (record.classID < 0 || record.classID >= kClassIDMatrixSize)
                return false;
            if (i > 0 && kPersistentClassTable[i - 1].classID >= record.classID)
                return false;
            if (record.classID == ClassID::Object ? record.baseClassID != -1 : FindPersistentClass(record.baseClassID) == nullptr)
                return false;
            if (FindPersistentClass(std::string_view(record.name)) != &record)
                return false;
        }
        return true;
    }
    static_assert(PersistentClassTableIsWellFormed(), "the persistent class table is malformed");

    // Records never move once inserted, so base pointers stay valid.
    typedef std::map<int, ClassInfo, std::less<int>, MemoryLabelAllocator<std::pair<const int, ClassInfo>, kMemBaseObject>> ClassMap;

    // Orders by the characters; the default order would compare addresses, and a lookup with
    // another copy of the name would fail.
    struct NameLess
    {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };
    // Keyed by the record's own copy of the name.
    typedef std::map<const char*, int, NameLess, MemoryLabelAllocator<std::pair<const char* const, int>, kMemBaseObject>> NameMap;

    // The four phase callbacks of one class; null means that the class takes no part in that
    // phase. The table is indexed by class id, with empty entries for unused ids.
    struct ClassCallbacks
    {
        ClassCallback registerClass;
        ClassCallback initialize;
        ClassCallback postInitialize;
        ClassCallback cleanup;
    };
    typedef std::vector<ClassCallbacks, MemoryLabelAllocator<ClassCallbacks, kMemBaseObject>> CallbackTable;

    ClassMap* s_Classes = nullptr;
    NameMap* s_Names = nullptr;
    // Created by the first recording and freed by the clean-up phase, independently of the two
    // maps.
    CallbackTable* s_Callbacks = nullptr;
    // Bit A set when class A is registered; built with the matrix.
    uint32_t s_RegisteredClasses[(kClassIDMatrixSize + 31) / 32];

    const std::string& EmptyName()
    {
        static const std::string s_Empty;
        return s_Empty;
    }

    // Index 37 sets bit 5 of word 1.
    void SetBit(uint32_t* bits, int index) { bits[index >> 5] |= 1u << (index & 31); }

    // Rebuilds everything from the class map, so a class registered later is unknown to the is-a
    // test until this runs again.
    void BuildMatrix()
    {
        std::memset(ClassRegistryDetail::g_DerivedClassMatrix, 0, sizeof(ClassRegistryDetail::g_DerivedClassMatrix));
        std::memset(s_RegisteredClasses, 0, sizeof(s_RegisteredClasses));
        if (s_Classes == nullptr)
            return;
        for (const auto& [classID, info] : *s_Classes)
        {
            SetBit(s_RegisteredClasses, classID);
            // Starts at the class itself, so each class also counts as derived from itself.
            for (const ClassInfo* base = &info; base != nullptr; base = base->base)
                SetBit(ClassRegistryDetail::g_DerivedClassMatrix, classID * kClassIDMatrixSize + base->classID);
        }
    }

    // Runs one phase over the callback table in ascending class id. The table
    // is re-read after every call: a callback may record further classes.
    void RunPhase(ClassCallback ClassCallbacks::*phase)
    {
        // Uses an index because a callback that records classes may reallocate the table. Entries
        // added above the current id still run in this phase; those added below it do not.
        for (size_t classID = 0; s_Callbacks != nullptr && classID < s_Callbacks->size(); ++classID)
        {
            const ClassCallback callback = (*s_Callbacks)[classID].*phase;
            if (callback != nullptr)
                callback();
        }
    }
}

// Existing maps and their records are kept, but the matrix is cleared and stays empty until the
// register phase builds it.
void InitializeClassRegistry()
{
    using namespace ClassRegistryState;
    if (s_Classes == nullptr)
        s_Classes = NUVRA_NEW(ClassMap, kMemBaseObject)();
    if (s_Names == nullptr)
        s_Names = NUVRA_NEW(NameMap, kMemBaseObject)();
    std::memset(ClassRegistryDetail::g_DerivedClassMatrix, 0, sizeof(ClassRegistryDetail::g_DerivedClassMatrix));
    std::memset(s_RegisteredClasses, 0, sizeof(s_RegisteredClasses));
}

void CleanupClassRegistry()
{
    using namespace ClassRegistryState;
    // The name map goes first, because its keys point into strings owned by the class records.
    NUVRA_DELETE(s_Names, kMemBaseObject);
    s_Names = nullptr;
    NUVRA_DELETE(s_Classes, kMemBaseObject);
    s_Classes = nullptr;
    std::memset(ClassRegistryDetail::g_DerivedClassMatrix, 0, sizeof(ClassRegistryDetail::g_DerivedClassMatrix));
    std::memset(s_RegisteredClasses, 0, sizeof(s_RegisteredClasses));
}

void RegisterClass(int classID, int baseClassID, const char* name, int size, ObjectFactory factory, bool isAbstract)
{
    using namespace ClassRegistryState;
    if (s_Classes == nullptr)
    {
        ErrorString("The class registry is not initialised");
        return;
    }
    if (classID < 0 || classID >= kClassIDMatrixSize)
    {
        char message[96];
        std::snprintf(message, sizeof(message), "ClassID: %d is outside the range of class ids", classID);
        ErrorString(message);
        return;
    }
    // Returning here keeps the existing record intact, which derived classes may already point to
    // as their base.
    if (s_Classes->count(classID) != 0)
        return;

    // The base must be registered before its derived classes; otherwise the pointer stays null and
    // the ancestor chain ends at this class.
    ClassInfo* base = nullptr;
    if (baseClassID != -1)
    {
        ClassMap::iterator found = s_Classes->find(baseClassID);
        if (found != s_Classes->end())
            base = &found->second;
    }
    ClassInfo& info = (*s_Classes)[classID];
    info.base = base;
    info.factory = factory;
    info.classID = classID;
    info.name = name;
    info.size = size;
    info.isAbstract = isAbstract;
    // The key points into the stored copy of the name, so that string must not change while the
    // entry exists. If two classes share a name, insert keeps the first.
    s_Names->insert(std::make_pair(info.name.c_str(), classID));
}

const ClassInfo* FindClassInfo(int classID)
{
    using namespace ClassRegistryState;
    if (s_Classes == nullptr)
        return nullptr;
    ClassMap::const_iterator found = s_Classes->find(classID);
    return found != s_Classes->end() ? &found->second : nullptr;
}

Object* ProduceObject(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode)
{
    const ClassInfo* info = FindClassInfo(classID);
    // Abstract classes are registered without a factory, so they end here as well.
    if (info == nullptr || info->factory == nullptr)
        return nullptr;
    Object* object = info->factory(label, mode);
    if (object == nullptr)
        return nullptr;

    if (instanceID != 0)
    {
        // The id has to be set before registration, which is handed only the object.
        object->SetInstanceID(instanceID);
        object->WriteClassIDBits();
        // Mode 1 leaves the entry to the loader's integration on the main thread.
        if (mode != kCreateObjectFromLoadingThread)
            Object::RegisterInstanceID(object);
    }
    else
    {
        // The registry lock is recursive, so mode 2 (caller holds it) takes it
        // again safely.
        Object::AllocateAndAssignInstanceID(object);
    }
    return object;
}

// The reference points into the class record and remains valid until CleanupClassRegistry deletes
// the map.
const std::string& ClassIDToString(int classID)
{
    const ClassInfo* info = FindClassInfo(classID);
    return info != nullptr ? info->name : ClassRegistryState::EmptyName();
}

int StringToClassID(const char* name)
{
    using namespace ClassRegistryState;
    if (s_Names == nullptr || name == nullptr)
        return -1;
    NameMap::const_iterator found = s_Names->find(name);
    return found != s_Names->end() ? found->second : -1;
}

int StringToClassID(const std::string& name)
{
    // The lookup stops at the first null character, so anything after one inside the string is
    // ignored.
    return StringToClassID(name.c_str());
}

int GetSuperClassID(int classID)
{
    const ClassInfo* info = FindClassInfo(classID);
    if (info == nullptr)
        return -1;
    // A missing base reads as Object, which covers Object itself and the classes directly under it
    // alike.
    return info->base != nullptr ? info->base->classID : ClassID::Object;
}

// Appends without clearing out. Ancestry comes from the matrix, so nothing is found before the
// register phase has built it.
void FindAllDerivedClasses(int classID, std::vector<int>& out, bool onlyConcrete)
{
    using namespace ClassRegistryState;
    if (s_Classes == nullptr)
        return;
    for (const auto& [derivedID, info] : *s_Classes)
    {
        if (IsDerivedFromClassID(derivedID, classID) && !(onlyConcrete && info.isAbstract))
            out.push_back(derivedID);
    }
}

void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initialize,
    ClassCallback postInitialize, ClassCallback cleanup)
{
    using namespace ClassRegistryState;
    if (classID < 0 || classID >= kClassIDMatrixSize)
    {
        char message[96];
        std::snprintf(message, sizeof(message), "ClassID: %d is outside the range of class ids", classID);
        ErrorString(message);
        return;
    }
    // Created on demand, so recording does not depend on InitializeClassRegistry having run.
    if (s_Callbacks == nullptr)
        s_Callbacks = NUVRA_NEW(CallbackTable, kMemBaseObject)();
    // Grows just far enough: id 100 needs 101 entries, and the gaps are filled with null callbacks
    // that every phase skips.
    if (s_Callbacks->size() < static_cast<size_t>(classID) + 1)
        s_Callbacks->resize(classID + 1, ClassCallbacks {});

    ClassCallbacks& entry = (*s_Callbacks)[classID];
    // An earlier recording shows only if at least one of its callbacks was set.
    if (entry.registerClass || entry.initialize || entry.postInitialize || entry.cleanup)
    {
        char message[128];
        std::snprintf(message, sizeof(message), "ClassID: %d is already registered. ClassID's have to be unique", classID);
        ErrorString(message);
    }
    entry = ClassCallbacks { registerClass, initialize, postInitialize, cleanup };
}

void CallRegisterClassCallbacks()
{
    ClassRegistryState::RunPhase(&ClassRegistryState::ClassCallbacks::registerClass);
    // Must follow the phase, since the register callbacks are what fill the class map the matrix
    // is built from.
    ClassRegistryState::BuildMatrix();
}

void CallInitializeClassCallbacks()
{
    ClassRegistryState::RunPhase(&ClassRegistryState::ClassCallbacks::initialize);
}

void CallPostInitializeClassCallbacks()
{
    ClassRegistryState::RunPhase(&ClassRegistryState::ClassCallbacks::postInitialize);
}

void CallCleanupClassCallbacks()
{
    using namespace ClassRegistryState;
    if (s_Callbacks == nullptr)
        return;
    RunPhase(&ClassCallbacks::cleanup);
    // Dropping the table turns a second clean-up into a no-op; a later recording would start a new
    // one.
    NUVRA_DELETE(s_Callbacks, kMemBaseObject);
    s_Callbacks = nullptr;
}
