// Script assets: class resolution, the held cache and creation from a class.
#include "Runtime/Mono/MonoScript.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/MonoManager.h"

#include <mono/metadata/image.h>

NUVRA_IMPLEMENT_OBJECT_CLASS(MonoScript)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MonoScript)

MonoScript::~MonoScript()
{
    if (m_Cache != nullptr)
        m_Cache->Release();
    m_Cache = nullptr;
}

void MonoScript::AwakeFromLoad(AwakeFromLoadMode mode)
{
    TextAsset::AwakeFromLoad(mode);
    if ((mode & kAwakeOffMainThread) == 0)
        Rebuild();
}

void MonoScript::AwakeFromLoadThreaded()
{
    TextAsset::AwakeFromLoadThreaded();
    Rebuild();
}

void MonoScript::Rebuild()
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* klass = manager != nullptr
        ? manager->FindClassInAssembly(m_ClassName.c_str(), m_Namespace.c_str(), m_AssemblyName.c_str())
        : nullptr;
    SetClass(klass);
}

void MonoScript::SetClass(MonoClass* klass)
{
    if (m_Cache != nullptr)
        m_Cache->Release();
    // Build hands back a cache with this script's reference already taken.
    m_Cache = MonoScriptCache::Build(klass, this);
}

std::string MonoScript::GetScriptFullClassName() const
{
    return m_Namespace.empty() ? m_ClassName : m_Namespace + "." + m_ClassName;
}

void MonoScript::Init(const std::string& scriptText, const std::string& className, const std::string& nameSpace,
    const std::string& assemblyName, bool isEditorScript)
{
    SetScript(scriptText);
    m_ClassName = className;
    m_Namespace = nameSpace;
    m_AssemblyName = assemblyName;
    m_PropertiesHash = 0;
    m_IsEditorScript = isEditorScript;
    if (ScriptingManager* manager = GetScriptingManagerPointer())
        manager->RegisterScript(this);
}

void MonoScript::InitFromClass(MonoClass* klass)
{
    if (klass == nullptr)
        return;
    MonoImage* image = mono_class_get_image(klass);
    const char* imageName = image != nullptr ? mono_image_get_name(image) : nullptr;
    std::string assembly = imageName != nullptr ? imageName : "";
    if (!assembly.empty())
        assembly += ".dll";
    Init(std::string(), mono_class_get_name(klass), mono_class_get_namespace(klass), assembly, false);
}

MonoScript* CreateMonoScriptFromClass(MonoClass* klass)
{
    if (klass == nullptr)
        return nullptr;
    MonoScript* script = static_cast<MonoScript*>(ProduceObject(ClassID::MonoScript, 0, kMemScriptManager, kCreateObjectDefault));
    if (script == nullptr)
        return nullptr;
    script->Reset();
    script->InitFromClass(klass);
    script->AwakeFromLoad(kAwakeCreatedFromCode);
    return script;
}
