// The project's shader name map: the settings manager (manager-context slot
// 4) that finds Shader assets by the name their text declares. It is filled
// from its stored data only; a table of former shader names lets lookups by
// an old name still succeed.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <map>
#include <string>

class Shader;

// Shader references to names (the stored part) and the names' index.
struct NameToObjectMap
{
    static const char* GetTypeString() { return "NameToObjectMap"; }

    // Ordered by instance ID; a reference stored twice keeps its first name.
    std::map<PPtr<Shader>, std::string> objectToName;
    // Rebuilt from objectToName after every read; equal names keep the
    // order of objectToName.
    std::multimap<std::string, PPtr<Shader>> nameToObject;

    void RebuildIndex();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(objectToName, "m_ObjectToName");
        if constexpr (TransferFunction::IsReading())
            RebuildIndex();
    }
};

class ScriptMapper : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(ScriptMapper, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ScriptMapper(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

    // The last ordinary shader stored under `name` (hidden, unsaved ones
    // only when no ordinary one has it), else the same for the name's
    // current form when it is a former name; null when none resolves.
    Shader* FindShader(const std::string& name) const;
    bool IgnoredByUnusedAssetScan() const override { return true; }

    const NameToObjectMap& GetShaders() const { return m_Shaders; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Shaders, "m_Shaders");
    }

private:
    Shader* FindExactly(const std::string& name) const;

    NameToObjectMap m_Shaders;
};

// The instance in manager-context slot 4, or null.
ScriptMapper* GetScriptMapperPtr();

void RecordClassCallbacks_ScriptMapper();
