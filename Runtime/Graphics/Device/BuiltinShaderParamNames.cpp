// The five built-in parameter name tables, built from fixed lists and kept
// sorted by name so that a lookup is a binary search.
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"

#include "Runtime/Core/Memory/RuntimeStatic.h"
#include "Runtime/Core/Threads/Mutex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace BuiltinShaderParamDetail
{
// The index is the slot of the value, not the position in the table, which sorting changes. An
// alias is a further name for a slot that already has one.
struct Entry
{
    std::string name;
    int index;
    bool alias;
};

// Indexed by the Table enumerators, so the array size must follow their number.
struct Tables
{
    std::vector<Entry> tables[5];
};

// Owned by CleanupBuiltinNameTables, which the runtime clean-up calls.
RuntimeStatic<Tables> g_Tables;

// Never defined. The tag only gives this lock a type of its own, apart from other locks made by
// the same template.
struct TablesLockTag;
inline Mutex& TablesMutex() { return ImmortalLock<Mutex, TablesLockTag>(); }

// Joins prefix, number and suffix, and counts name and index up together. The prefix
// "glstate_light" with suffix "_diffuse", first 0, count 4 and start index 0 gives
// glstate_light0_diffuse at 0 up to glstate_light3_diffuse at 3.
inline void AddNumbered(std::vector<Entry>& table, const char* prefix, const char* suffix, int first, int count, int startIndex, bool alias)
{
    for (int i = 0; i < count; ++i)
        table.push_back({std::string(prefix) + std::to_string(first + i) + suffix, startIndex + i, alias});
}

// Indices follow the order of the list. A name inserted in the middle moves all later ones, which
// must still agree with the header's constants and with the start index of the next block.
inline void AddList(std::vector<Entry>& table, std::initializer_list<const char*> names, int startIndex)
{
    int index = startIndex;
    for (const char* name : names)
        table.push_back({name, index++, false});
}

inline std::unique_ptr<Tables> BuildTables()
{
    auto result = std::make_unique<Tables>();
    using BuiltinShaderParam::Table;

    std::vector<Entry>& instanceMatrices = result->tables[int(Table::InstanceMatrices)];
    // These six take 0 to 5, the eight texture matrices 6 to 13 and the normal matrix 14, which
    // fills the 15 of kInstanceMatrixCount.
    AddList(instanceMatrices, {"glstate_matrix_mvp", "glstate_matrix_modelview0", "_Object2World", "_World2Object",
                               "glstate_matrix_transpose_modelview0", "glstate_matrix_invtrans_modelview0"}, 0);
    AddNumbered(instanceMatrices, "glstate_matrix_texture", "", 0, 8, 6, false);
    instanceMatrices.push_back({"_glesNormalMatrix", 14, false});

    result->tables[int(Table::InstanceVectors)].push_back({"nuvra_Scale", 0, false});

    std::vector<Entry>& matrices = result->tables[int(Table::Matrices)];
    AddList(matrices, {"nuvra_MatrixV", "glstate_matrix_projection", "nuvra_MatrixVP", "_WorldToCamera", "_CameraToWorld",
                       "_World2Shadow", "_World2Shadow1", "_World2Shadow2", "_World2Shadow3", "nuvra_LightmapMatrix",
                       "_Projector", "_ProjectorDistance", "_ProjectorClip", "_GUIClipTextureMatrix", "_LightMatrix0"}, 0);
    // The name without a number and the one ending in 0 both stand for index 5; those ending in 1
    // to 3 stand for 6 to 8.
    matrices.push_back({"nuvra_World2Shadow", 5, true});
    AddNumbered(matrices, "nuvra_World2Shadow", "", 0, 4, 5, true);

    std::vector<Entry>& textures = result->tables[int(Table::Textures)];
    // Both spellings of grey are entries with their own index, not aliases: "gray" is 3 and "grey"
    // is 4.
    AddList(textures, {"white", "black", "red", "gray", "grey", "grayscaleRamp", "greyscaleRamp", "bump", "lightmap",
                       "nuvra_Lightmap", "nuvra_LightmapInd", "nuvra_LightmapThird", "_DitherMaskLOD", "nuvra_RandomRotation16"}, 0);

    std::vector<Entry>& vectors = result->tables[int(Table::Vectors)];
    // Each block must start where the one before ends. The four light blocks take 0 to 31, the
    // next list has ten names from 32 to 41, and so the shadow offsets start at 42. The last list
    // ends at 117, one below kVectorCount.
    AddNumbered(vectors, "nuvra_LightColor", "", 0, 8, 0, false);
    AddNumbered(vectors, "nuvra_LightPosition", "", 0, 8, 8, false);
    AddNumbered(vectors, "nuvra_SpotDirection", "", 0, 8, 16, false);
    AddNumbered(vectors, "nuvra_LightAtten", "", 0, 8, 24, false);
    AddList(vectors, {"glstate_lightmodel_ambient", "_WorldSpaceLightPos0", "_LightColor0", "_WorldSpaceCameraPos",
                      "_ProjectionParams", "_ScreenParams", "_ZBufferParams", "_LightPositionRange", "nuvra_Ambient",
                      "nuvra_LightmapFade"}, 32);
    AddNumbered(vectors, "_ShadowOffsets", "", 0, 4, 42, false);
    AddList(vectors, {"_LightShadowData", "nuvra_LightShadowBias", "_LightSplitsNear", "_LightSplitsFar"}, 46);
    AddNumbered(vectors, "nuvra_ShadowSplitSpheres", "", 0, 4, 50, false);
    AddList(vectors, {"nuvra_ShadowSplitSqRadii", "nuvra_ShadowFadeCenterAndType", "nuvra_SHAr", "nuvra_SHAg", "nuvra_SHAb",
                      "nuvra_SHBr", "nuvra_SHBg", "nuvra_SHBb", "nuvra_SHC", "_Time", "_SinTime", "_CosTime", "_PiTime",
                      "nuvra_DeltaTime", "nuvra_4LightPosX0", "nuvra_4LightPosY0", "nuvra_4LightPosZ0", "nuvra_4LightAtten0",
                      "nuvra_LightmapST", "nuvra_FogStart", "nuvra_FogEnd", "nuvra_FogDensity", "nuvra_FogColor",
                      "nuvra_ColorSpaceGrey", "nuvra_NPOTScale"}, 54);
    AddNumbered(vectors, "nuvra_CameraWorldClipPlanes", "", 0, 6, 79, false);
    AddList(vectors, {"white_TexelSize", "black_TexelSize", "red_TexelSize", "gray_TexelSize", "grey_TexelSize",
                      "grayscaleRamp_TexelSize", "greyscaleRamp_TexelSize", "bump_TexelSize", "lightmap_TexelSize",
                      "nuvra_Lightmap_TexelSize", "nuvra_LightmapInd_TexelSize", "nuvra_LightmapThird_TexelSize",
                      "_LightTextureB0_TexelSize", "_GUIClipTexture_TexelSize", "_DitherMaskLOD_TexelSize",
                      "nuvra_RandomRotation16_TexelSize", "_glesFFColor"}, 85);
    AddNumbered(vectors, "_glesTextureEnvColor", "", 0, 8, 102, false);
    AddList(vectors, {"_glesFrontMaterial.emission", "_glesFrontMaterial.ambient", "_glesFrontMaterial.diffuse",
                      "_glesFrontMaterial.specular", "_glesFrontMaterial.shininess", "_glesAlphaTestReference",
                      "_glesFogColor", "_glesFogParams"}, 110);
    // The generated fixed-function programs read the light model's ambient
    // as a struct member.
    vectors.push_back({"_glesLightModel.ambient", 32, true});
    // Aliases for the first four of the eight lights. The start indices repeat those of the blocks
    // above, so glstate_light3_attenuation gives 27, the index of nuvra_LightAtten3.
    AddNumbered(vectors, "glstate_light", "_diffuse", 0, 4, 0, true);
    AddNumbered(vectors, "glstate_light", "_position", 0, 4, 8, true);
    AddNumbered(vectors, "glstate_light", "_attenuation", 0, 4, 24, true);
    AddNumbered(vectors, "glstate_light", "_spotDirection", 0, 4, 16, true);

    // Has to come after the last name is added. The string order here and strcmp in the lookup
    // both compare unsigned bytes, so the binary search sees the order it expects.
    for (std::vector<Entry>& table : result->tables)
        std::sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return result;
}

// Builds the tables under the lock, so two threads asking first cannot both build them. The
// reference is used after the lock is released and holds only until CleanupBuiltinNameTables
// destroys the tables.
inline const Tables& GetTables()
{
    Mutex::AutoLock lock(TablesMutex());
    if (g_Tables.Peek() == nullptr)
        g_Tables.Reset(BuildTables().release());
    return *g_Tables.Peek();
}
}

namespace BuiltinShaderParam
{
void InitializeBuiltinNameTables()
{
    // The result is dropped; the call is made only for the building.
    BuiltinShaderParamDetail::GetTables();
}

void CleanupBuiltinNameTables()
{
    Mutex::AutoLock lock(BuiltinShaderParamDetail::TablesMutex());
    BuiltinShaderParamDetail::g_Tables.Destroy();
}

int FindBuiltinIndex(Table table, const char* name)
{
    if (name == nullptr)
        return -1;
    const auto& entries = BuiltinShaderParamDetail::GetTables().tables[int(table)];
    auto it = std::lower_bound(entries.begin(), entries.end(), name,
        [](const BuiltinShaderParamDetail::Entry& e, const char* n) { return std::strcmp(e.name.c_str(), n) < 0; });
    // The search returns the first name not below the wanted one, which may be a different, later
    // name, so equality is tested as well.
    if (it == entries.end() || it->name != name)
        return -1;
    return it->index;
}

const char* GetBuiltinName(Table table, int index)
{
    if (table == Table::InstanceVectors)
        return nullptr;
    // The order is by name, so finding an index takes a walk through the table. Aliases must be
    // skipped: for vector 32, "_glesLightModel.ambient" sorts before "glstate_lightmodel_ambient"
    // and would be returned instead. The text belongs to the table and lasts until the clean-up.
    for (const auto& entry : BuiltinShaderParamDetail::GetTables().tables[int(table)])
        if (!entry.alias && entry.index == index)
            return entry.name.c_str();
    return nullptr;
}
}
