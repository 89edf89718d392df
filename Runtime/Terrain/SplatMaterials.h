// The materials that draw a terrain's splat layers: one pass material per
// four layers (a first pass, then additive passes) and one material showing
// the base map, with shaders taken from the terrain's material template or
// found by their fixed names. Cached until the template changes.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"

class Material;
class Shader;
class TerrainData;

// A shader of the terrain by name: through the script mapper, the loaded
// shaders, then the terrain's own in the built-in resources. Null when none.
Shader* FindTerrainShader(const char* name);
// The shader a shader names under a dependency key, found the same way.
Shader* FindTerrainShaderDependency(Shader* shader, const char* key);

class SplatMaterials
{
public:
    enum { kMaxPasses = 32 };

    explicit SplatMaterials(PPtr<TerrainData> terrain) : m_Terrain(terrain) {}
    ~SplatMaterials() { Cleanup(); }
    SplatMaterials(const SplatMaterials&) = delete;
    SplatMaterials& operator=(const SplatMaterials&) = delete;

    void Cleanup();
    void UpdateShaders(Material* materialTemplate);
    // The pass materials; the caller draws the first `count`.
    Material** GetMaterials(Material* materialTemplate, int& count);
    Material* GetBaseMapMaterial(Material* materialTemplate);
    void SetSplatTexture(Material& material, int channel, int layer, bool withNormals);

    Shader* GetFirstPassShader() const { return m_FirstPassShader; }
    Shader* GetAddPassShader() const { return m_AddPassShader; }
    Shader* GetBaseMapShader() const { return m_BaseMapShader; }

private:
    PPtr<TerrainData> m_Terrain;
    Shader* m_BaseMapShader = nullptr;
    Shader* m_FirstPassShader = nullptr;
    Shader* m_AddPassShader = nullptr;
    Material* m_Materials[kMaxPasses] = {};
    Material* m_BaseMapMaterial = nullptr;
    Material* m_Template = nullptr;
};
