/*
 * Finds the terrain shaders, makes materials from them on first need and fills in the layer
 * textures. Both material getters start with UpdateShaders, which drops the cached materials when
 * the template differs from the last one, so a pointer handed out earlier is dead after such a
 * change. They then create what is missing and copy the template's properties before setting the
 * terrain's own textures, an order that lets the terrain's values win. The layers, alphamaps and
 * base map are read from the terrain's SplatDatabase on each call, and a terrain that doesn't
 * resolve counts as one without layers.
 */
#include "Runtime/Terrain/SplatMaterials.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/ScriptMapper.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Terrain/TerrainData.h"

#include <string>

namespace SplatMaterialsDetail
{
// The terrain's own shaders live in the built-in resource file, at these
// local identifiers.
struct BuiltinTerrainShader
{
    const char* name;
    int localIdentifier;
};
const BuiltinTerrainShader kBuiltinTerrainShaders[] = {
    { "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", 12100 },
    { "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass", 12101 },
    { "Hidden/TerrainEngine/Splatmap/BaseMap", 12102 },
    { "Hidden/TerrainEngine/Details/BillboardWavingDoublePass", 12103 },
    { "Hidden/TerrainEngine/Details/Vertexlit", 12104 },
    { "Hidden/TerrainEngine/Details/WavingDoublePass", 12105 },
    { "Hidden/TerrainEngine/BillboardTree", 12106 },
    { "Nature/Terrain Tree", 12107 },
    { "Hidden/TerrainEngine/Tree Imposter", 12108 },
};

// Tries the script mapper, then Shader::Find, then the built-in table, and stops at the first hit.
// A shader known to the first two therefore takes precedence over the built-in one of the same
// name.
Shader* FindShaderNamed(const std::string& name)
{
    if (ScriptMapper* mapper = GetScriptMapperPtr())
        if (Shader* shader = mapper->FindShader(name))
            return shader;
    if (Shader* shader = Shader::Find(name))
        return shader;
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
        return nullptr;
    for (const BuiltinTerrainShader& builtin : kBuiltinTerrainShaders)
        if (name == builtin.name)
        {
            // The table gives only a local identifier, which the persistent manager turns into an
            // instance ID. The type is checked before the cast, so an object of another class at
            // that identifier gives null.
            Object* object = InstanceIDToObjectThreadSafe(
                manager->GetInstanceIDFromPathAndFileID(kBuiltinResourcesPath, builtin.localIdentifier));
            return object != nullptr && object->IsDerivedFrom<Shader>() ? static_cast<Shader*>(object) : nullptr;
        }
    return nullptr;
}

// Null passes through: without a shader, a runtime shader or an entry under the key the result is
// null. UpdateShaders relies on this when it passes a first-pass shader that may not have been
// found.
Shader* DependencyOf(Shader* shader, const char* key)
{
    if (shader == nullptr || shader->GetRuntimeShader() == nullptr)
        return nullptr;
    const std::string* name = shader->GetRuntimeShader()->FindDependency(key);
    return name != nullptr ? FindShaderNamed(*name) : nullptr;
}

int Property(const char* name) { return FastPropertyName::Intern(name); }

// A material of the shader, of the error shader when none was found; null
// only when not even that exists.
Material* MaterialOf(Shader* shader)
{
    if (shader == nullptr)
        shader = Shader::GetErrorShader();
    return shader != nullptr ? Material::CreateFromShader(shader, 13) : nullptr;
}
}

Shader* FindTerrainShader(const char* name) { return SplatMaterialsDetail::FindShaderNamed(name); }

Shader* FindTerrainShaderDependency(Shader* shader, const char* key) { return SplatMaterialsDetail::DependencyOf(shader, key); }

void SplatMaterials::Cleanup()
{
    // The shaders are only forgotten, while the materials are destroyed, being made here. A null
    // base-map shader also makes the next UpdateShaders search again, even for the same template.
    m_BaseMapShader = m_FirstPassShader = m_AddPassShader = nullptr;
    for (Material*& material : m_Materials)
    {
        DestroyObjectNow(material);
        material = nullptr;
    }
    DestroyObjectNow(m_BaseMapMaterial);
    m_BaseMapMaterial = nullptr;
    m_Template = nullptr;
}

// Fills the three shader slots in order of preference: the template's shader and its dependencies,
// then fixed names, then "Diffuse" for the passes. Later steps fill only slots that are still
// null.
void SplatMaterials::UpdateShaders(Material* materialTemplate)
{
    using namespace SplatMaterialsDetail;
    // The base-map shader doubles as the "already looked up" mark. While none can be found, the
    // search is repeated on each call.
    if (m_BaseMapShader != nullptr && materialTemplate == m_Template)
        return;
    if (materialTemplate != m_Template)
    {
        // Materials made from the old template's shaders must go before new ones are chosen. The
        // template is stored after Cleanup because Cleanup sets m_Template to null.
        Cleanup();
        m_Template = materialTemplate;
    }
    if (materialTemplate != nullptr)
    {
        m_FirstPassShader = materialTemplate->GetShaderOrDefault();
        m_AddPassShader = DependencyOf(m_FirstPassShader, "AddPassShader");
        m_BaseMapShader = DependencyOf(m_FirstPassShader, "BaseMapShader");
    }
    if (m_BaseMapShader == nullptr)
        m_BaseMapShader = FindShaderNamed("Diffuse");
    // This has to be settled before the base-map fallback below, which asks the first-pass shader
    // for its dependency.
    if (m_FirstPassShader == nullptr)
        m_FirstPassShader = FindShaderNamed("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
    // A player without "Diffuse" draws far terrain with the first pass's own
    // base-map shader rather than with none.
    if (m_BaseMapShader == nullptr)
        m_BaseMapShader = DependencyOf(m_FirstPassShader, "BaseMapShader");
    if (m_AddPassShader == nullptr)
        m_AddPassShader = FindShaderNamed("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    // Last resort: a pass without its own shader gets "Diffuse". The message is logged once per
    // run, not once per terrain, because the flag is static.
    if (m_FirstPassShader == nullptr || m_AddPassShader == nullptr)
    {
        if (m_FirstPassShader == nullptr)
            m_FirstPassShader = FindShaderNamed("Diffuse");
        if (m_AddPassShader == nullptr)
            m_AddPassShader = FindShaderNamed("Diffuse");
        static bool reported = false;
        if (!reported)
        {
            reported = true;
            ErrorString("Unable to find shaders used for the terrain engine. Please include Nature/Terrain/Diffuse "
                        "shader in Graphics settings.");
        }
    }
}

// Walks the layers in order and opens a new pass at every fourth one. With 6 layers, i = 0 and i =
// 4 open passes 0 and 1, layers 4 and 5 go to channels 0 and 1 of pass 1, and count ends as 2. The
// returned array is this object's own cache; entries at or past count may be null or left from an
// earlier call with more layers.
Material** SplatMaterials::GetMaterials(Material* materialTemplate, int& count)
{
    using namespace SplatMaterialsDetail;
    UpdateShaders(materialTemplate);
    TerrainData* terrain = m_Terrain.Dereference();
    SplatDatabase* splats = terrain != nullptr ? &terrain->GetSplatDatabase() : nullptr;
    const int n = splats != nullptr ? int(splats->GetSplatPrototypes().size()) : 0;
    // At least one round runs, so a terrain without layers still gets its first-pass material. The
    // upper bound of 32 * 4 = 128 layers keeps pass inside m_Materials.
    const int total = std::min(std::max(n, 1), int(kMaxPasses) * 4);
    const int mainTex = Property("_MainTex"), control = Property("_Control");
    count = 0;
    for (int i = 0; i < total; ++i)
    {
        const int pass = i / 4;
        // A reference into the cache, so the material created below is stored for later calls.
        Material*& material = m_Materials[pass];
        if (i % 4 == 0)
        {
            if (material == nullptr)
            {
                material = MaterialOf(pass == 0 ? m_FirstPassShader : m_AddPassShader);
                // Leaving here keeps count at the number of passes completed so far, 0 if the
                // first one failed.
                if (material == nullptr)
                    break;
                // Raises the queue by the pass number so that additive passes sort after the first
                // pass. It is done only at creation; repeating it on a cached material would raise
                // the queue with every call.
                material->SetCustomRenderQueue(material->GetRenderQueue() + pass);
            }
            if (materialTemplate != nullptr)
            {
                // Copied on every call, so edits to the template show up without a new material.
                // The textures are set afterwards because the copy could replace them.
                material->CopyPropertiesFromMaterial(*materialTemplate);
                material->SetShaderKeywords(materialTemplate->GetShaderKeywords());
            }
            if (material->HasProperty(mainTex) && splats != nullptr)
                material->SetTexture(mainTex, splats->GetBasemap());
            count = pass + 1;
            // A shader that doesn't declare four splats per pass gets no control or splat textures
            // and ends the loop. With such a first pass, count stays 1 however many layers there
            // are.
            if (material->GetTag("SplatCount", false, "") != "4")
                break;
        }
        if (material->HasProperty(control))
            material->SetTexture(control, splats != nullptr ? splats->GetAlphamapTexture(pass) : nullptr);
        SetSplatTexture(*material, i % 4, i, true);
    }
    return m_Materials;
}

Material* SplatMaterials::GetBaseMapMaterial(Material* materialTemplate)
{
    using namespace SplatMaterialsDetail;
    UpdateShaders(materialTemplate);
    TerrainData* terrain = m_Terrain.Dereference();
    Texture2D* basemap = terrain != nullptr ? terrain->GetSplatDatabase().GetBasemap() : nullptr;
    const int mainTex = Property("_MainTex");
    // Without a template the texture is set only at creation, so a material made before the base
    // map existed would stay without it. One whose _MainTex is null is thrown away and remade with
    // the current base map.
    if (m_BaseMapMaterial != nullptr && m_BaseMapMaterial->GetTexture(mainTex) == nullptr)
    {
        DestroyObjectNow(m_BaseMapMaterial);
        m_BaseMapMaterial = nullptr;
    }
    if (m_BaseMapMaterial == nullptr)
    {
        m_BaseMapMaterial = MaterialOf(m_BaseMapShader);
        if (m_BaseMapMaterial == nullptr)
            return nullptr;
        m_BaseMapMaterial->SetTexture(mainTex, basemap);
    }
    if (materialTemplate != nullptr)
    {
        m_BaseMapMaterial->CopyPropertiesFromMaterial(*materialTemplate);
        m_BaseMapMaterial->SetShaderKeywords(materialTemplate->GetShaderKeywords());
        // Set again because the copy above may have brought in the template's own _MainTex.
        m_BaseMapMaterial->SetTexture(mainTex, basemap);
    }
    return m_BaseMapMaterial;
}

// Puts one layer into one channel's properties: layer 5 as channel 1 goes to _Splat1 and _Normal1.
// Properties the shader lacks are skipped, and withNormals = false leaves the normal map
// untouched.
void SplatMaterials::SetSplatTexture(Material& material, int channel, int layer, bool withNormals)
{
    using namespace SplatMaterialsDetail;
    const std::string suffix = std::to_string(channel);
    const int splat = Property(("_Splat" + suffix).c_str());
    const int normal = Property(("_Normal" + suffix).c_str());
    const bool hasSplat = material.HasProperty(splat);
    const bool hasNormal = withNormals && material.HasProperty(normal);
    TerrainData* terrain = m_Terrain.Dereference();
    const std::vector<SplatPrototype>* layers =
        terrain != nullptr ? &terrain->GetSplatDatabase().GetSplatPrototypes() : nullptr;
    if (layers != nullptr && layer >= 0 && size_t(layer) < layers->size())
    {
        const SplatPrototype& prototype = (*layers)[size_t(layer)];
        const Vector3f size = terrain->GetHeightmap().GetSize();
        // The scale is the number of repeats across the terrain: 600 units with a tile size of 15
        // give 40. The tile's y runs along the terrain's z, since the layers lie on the ground
        // plane.
        const float scaleX = size.x / prototype.tileSize.x, scaleY = size.z / prototype.tileSize.y;
        if (hasSplat)
        {
            material.SetTexture(splat, prototype.texture.Dereference());
            material.SetTextureScale(splat, scaleX, scaleY);
            // The terrain size cancels out, leaving the offset in tiles: 7.5 units with a tile
            // size of 15 give 0.5.
            material.SetTextureOffset(splat, (prototype.tileOffset.x / size.x) * scaleX, (prototype.tileOffset.y / size.z) * scaleY);
        }
        if (hasNormal)
            material.SetTexture(normal, prototype.normalMap.Dereference());
        return;
    }
    // No such layer, as when GetMaterials runs its single round for a terrain without layers.
    // Clearing the textures keeps a cached material from showing a layer that has been removed.
    if (hasSplat)
        material.SetTexture(splat, nullptr);
    if (hasNormal)
        material.SetTexture(normal, nullptr);
}
