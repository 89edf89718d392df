// The shader name map and its lookups.
#include "Runtime/Graphics/Materials/ScriptMapper.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderAliases.h"
#include "Runtime/Core/Transfer/TransferAll.h"

// Resolves a shader name through an index derived from the stored reference-to-name map, trying
// the name as given before its alias. Only the forward map is stored, so the index has to be
// rebuilt whenever that map changes.
NUVRA_IMPLEMENT_OBJECT_CLASS(ScriptMapper)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ScriptMapper)

void NameToObjectMap::RebuildIndex()
{
    nameToObject.clear();
    for (const auto& [shader, name] : objectToName)
        nameToObject.emplace(name, shader);
}

Shader* ScriptMapper::FindExactly(const std::string& name) const
{
    Shader* found = nullptr;
    auto [begin, end] = m_Shaders.nameToObject.equal_range(name);
    for (auto it = begin; it != end; ++it)
    {
        Shader* shader = it->second;
        // A stored reference may resolve to no object; it must not hide a usable shader of the
        // same name.
        if (!shader)
            continue;
        // Hidden, unsaved shaders (flags 1, 4 and 8) never replace one found
        // earlier.
        if (!found || (shader->GetHideFlags() & 13) != 13)
            found = shader;
    }
    return found;
}

Shader* ScriptMapper::FindShader(const std::string& name) const
{
    if (Shader* found = FindExactly(name))
        return found;
    const char* alias = GetShaderAlias(name);
    return alias ? FindExactly(alias) : nullptr;
}

ScriptMapper* GetScriptMapperPtr()
{
    // The cast gives null when the slot holds a manager of another class.
    return dynamic_cast<ScriptMapper*>(GetGameManagerPointerByIndex(kScriptMapperSlot));
}
