// Field-name conversions: the renamings of serialized fields that classes
// declare at class initialisation, so that data stored under an old field name
// can still be recognised. One registry exists for the process; it maps
// {class name, current field name} to the set of old names accepted for it.
//
// Lifetime: the registry is created by the runtime initialisation table
// (before any class is initialised), filled by class initialise callbacks on
// the main thread during start-up, read-only afterwards, destroyed by the
// table's clean-up. It takes no lock.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstring>
#include <map>
#include <set>

// Byte-wise C-string order.
struct FieldNameLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

// {class name, current (new) field name}; both point to strings that outlive
// the registry, or to the registry's own copies when it owns strings.
struct FieldNameConversionKey
{
    const char* className;
    const char* newName;
};

// Ordered by class name, then by new field name.
struct FieldNameConversionKeyLess
{
    bool operator()(const FieldNameConversionKey& a, const FieldNameConversionKey& b) const
    {
        int byClass = std::strcmp(a.className, b.className);
        if (byClass != 0)
            return byClass < 0;
        return std::strcmp(a.newName, b.newName) < 0;
    }
};

typedef std::set<const char*, FieldNameLess, MemoryLabelAllocator<const char*, kMemSerialization>> FieldNameSet;

class FieldNameConversionRegistry
{
public:
    typedef std::map<FieldNameConversionKey, FieldNameSet, FieldNameConversionKeyLess,
        MemoryLabelAllocator<std::pair<const FieldNameConversionKey, FieldNameSet>, kMemSerialization>>
        ConversionMap;

    // ownsStrings false: the registry keeps the callers' pointers, which must
    // stay valid while it lives (constant strings). true: every string is
    // copied into memory of the registry's label and freed with it.
    explicit FieldNameConversionRegistry(bool ownsStrings);
    ~FieldNameConversionRegistry();
    FieldNameConversionRegistry(const FieldNameConversionRegistry&) = delete;
    FieldNameConversionRegistry& operator=(const FieldNameConversionRegistry&) = delete;

    // Adds oldName to the set of {className, newName}, creating the key with
    // an empty set first. A name already in the set is not added again. Null
    // names are refused with an error.
    static void Add(FieldNameConversionRegistry& registry, const char* className, const char* oldName, const char* newName);

    // The static-initialisation and clean-up callbacks of the global registry.
    // Create makes a registry that does not own strings (a second Create does
    // nothing); Destroy frees every set and the registry.
    static void Create();
    static void Destroy();

    // The old names accepted for {className, newName}, or null when none.
    const FieldNameSet* Find(const char* className, const char* newName) const;

    const ConversionMap& GetConversions() const { return m_Conversions; }
    bool OwnsStrings() const { return m_OwnsStrings; }

private:
    const char* StoreString(const char* text);

    ConversionMap m_Conversions;
    bool m_OwnsStrings;
};

// The process's registry: null before the runtime statics are initialised and
// after they are cleaned up.
FieldNameConversionRegistry* GetFieldNameConversionRegistry();

// Adds a renaming to the global registry (see FieldNameConversionRegistry::Add).
// The names must be constant strings. Without a registry the call reports an
// error and does nothing.
void RegisterFieldNameConversion(const char* className, const char* oldName, const char* newName);

// True when storedName is an old name registered for {className, newName} in
// the global registry. This is the look-up a reader that matches stored field
// names against current ones would use (accepting equal names itself first).
bool IsConvertedFieldName(const char* className, const char* newName, const char* storedName);

// One renaming of the engine's own classes.
struct FieldNameConversion
{
    const char* className;
    const char* oldName;
    const char* newName;
};

// The renamings the engine's classes declare, in declaration order.
const FieldNameConversion* GetSystemFieldNameConversions(int& count);

// Registers the rows of the table above whose class is className: each engine
// class's initialise callback calls it with its own name. Returns the number
// of rows registered.
int RegisterSystemFieldNameConversionsOfClass(const char* className);
