// MonoScript: the asset that names a script class (class name, namespace,
// assembly) and the execution order of its behaviours. It holds one
// reference of the shared per-class cache (MonoScriptCache.h), built when the
// asset is awoken and when its class changes. Stored form after the
// NamedObject part (the text-asset text is not stored): m_ExecutionOrder,
// m_PropertiesHash, the three names (each aligned to 4), m_IsEditorScript.
#pragma once

#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/TextAsset.h"

#include <mono/metadata/class.h>

#include <cstdint>
#include <string>

class MonoScript : public TextAsset
{
    NUVRA_OBJECT_CLASS(MonoScript, TextAsset)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Meta flags of the stored script fields (not shown for editing).
    static constexpr MetaFlags kStoredFieldFlags = 16;

    MonoScript(MemoryLabel label, ObjectCreationMode mode) : TextAsset(label, mode) {}
    // Releases the cache.
    ~MonoScript() override;

    // TextAsset's awake, then Rebuild unless the object was finished off the
    // main thread (mode flag 2), where AwakeFromLoadThreaded already built it.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AwakeFromLoadThreaded() override;
    // Script assets are never unloaded by the unused-asset scan.
    bool IgnoredByUnusedAssetScan() const override { return true; }
    const std::string& GetScriptClassName() const override { return m_ClassName; }

    // Finds the class by assembly, namespace and name, then SetClass with it
    // (null when none).
    void Rebuild();
    // Releases the old cache and holds the class's cache.
    void SetClass(MonoClass* klass);

    // The cache's class; null without cache.
    MonoClass* GetClass() const { return m_Cache != nullptr ? m_Cache->GetClass() : nullptr; }
    // The cache's script type; -1 without cache.
    int GetScriptType() const { return m_Cache != nullptr ? m_Cache->GetScriptType() : kScriptTypeNotInitialized; }
    // Null without cache.
    MonoScriptCache* GetScriptCache() const { return m_Cache; }
    uint32_t GetPropertiesHash() const { return m_PropertiesHash; }
    int GetExecutionOrder() const { return m_ExecutionOrder; }
    void SetExecutionOrder(int order) { m_ExecutionOrder = order; }
    const std::string& GetNameSpace() const { return m_Namespace; }
    const std::string& GetAssemblyName() const { return m_AssemblyName; }
    bool IsEditorScript() const { return m_IsEditorScript; }
    // The class name, prefixed by the namespace and "." when there is one.
    std::string GetScriptFullClassName() const;

    // Sets the text, the three names, a zero properties hash and the editor
    // flag, and enters the script in the scripting manager's script set.
    void Init(const std::string& scriptText, const std::string& className, const std::string& nameSpace,
        const std::string& assemblyName, bool isEditorScript);
    // Init with an empty text, the class's name and namespace and its image
    // name with ".dll" appended.
    void InitFromClass(MonoClass* klass);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        // The NamedObject part only: the script text is not stored.
        NamedObject::Transfer(transfer);
        transfer.SetVersion(4);
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_ExecutionOrder, "m_ExecutionOrder", kStoredFieldFlags);
            transfer.Transfer(m_PropertiesHash, "m_PropertiesHash", kStoredFieldFlags);
            transfer.Transfer(m_ClassName, "m_ClassName", kStoredFieldFlags);
            transfer.Align();
            transfer.Transfer(m_Namespace, "m_Namespace", kStoredFieldFlags);
            transfer.Align();
            transfer.Transfer(m_AssemblyName, "m_AssemblyName", kStoredFieldFlags);
            transfer.Align();
            transfer.Transfer(m_IsEditorScript, "m_IsEditorScript", kMetaSimpleField);
        }
    }

private:
    int m_ExecutionOrder = 0;
    uint32_t m_PropertiesHash = 0;
    MonoScriptCache* m_Cache = nullptr;
    std::string m_ClassName;
    std::string m_Namespace;
    std::string m_AssemblyName;
    bool m_IsEditorScript = false;
};

// A new registered script asset for a managed class, reset, initialised from
// the class and awoken as made from code. Null for a null class.
MonoScript* CreateMonoScriptFromClass(MonoClass* klass);

// Records the class with the class registry (the script host module's
// class-recording step).
void RecordClassCallbacks_MonoScript();
