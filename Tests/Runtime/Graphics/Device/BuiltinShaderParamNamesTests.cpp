// Lookups in the built-in shader parameter name tables: indices by name
// (aliases included), names by index (aliases never), and which table a name
// belongs to.
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"

#include <gtest/gtest.h>

#include <string>

namespace BuiltinShaderParamNamesTestsDetail
{
using BuiltinShaderParam::Table;

// One lookup and its answer: the index expected in that table, or -1 for a name the table does not
// hold. The name may be null.
struct NameCase
{
    Table table;
    const char* name;
    int index;
};

class BuiltinNameLookup : public ::testing::TestWithParam<NameCase> {};

TEST_P(BuiltinNameLookup, FindsIndexOfNameOrAlias)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(BuiltinShaderParam::FindBuiltinIndex(c.table, c.name), c.index) << c.name;
}

// Several spellings may share one index: nuvra_World2Shadow0, nuvra_World2Shadow and _World2Shadow
// all give 5, and nuvra_World2Shadow3 gives 5 + 3 = 8. An index means something only together with
// its table: nuvra_Scale is 0 among the instance vectors but -1 among the vectors. Null and empty
// names give -1 too.
INSTANTIATE_TEST_SUITE_P(Tables, BuiltinNameLookup, ::testing::Values(
    NameCase{Table::Matrices, "nuvra_World2Shadow0", 5},
    NameCase{Table::Matrices, "nuvra_World2Shadow", 5},
    NameCase{Table::Matrices, "_World2Shadow", 5},
    NameCase{Table::Matrices, "nuvra_World2Shadow3", 8},
    NameCase{Table::Matrices, "_LightMatrix0", 14},
    NameCase{Table::Vectors, "glstate_light2_position", 10},
    NameCase{Table::Vectors, "glstate_light3_spotDirection", 19},
    NameCase{Table::Vectors, "glstate_light1_attenuation", 25},
    NameCase{Table::Vectors, "glstate_light0_diffuse", 0},
    NameCase{Table::Vectors, "_glesFogParams", 117},
    NameCase{Table::Vectors, "_glesFFColor", 101},
    NameCase{Table::Vectors, "nuvra_RandomRotation16_TexelSize", 100},
    NameCase{Table::Vectors, "nuvra_CameraWorldClipPlanes5", 84},
    NameCase{Table::Vectors, "_glesFrontMaterial.shininess", 114},
    NameCase{Table::InstanceVectors, "nuvra_Scale", 0},
    NameCase{Table::Vectors, "nuvra_Scale", -1},
    NameCase{Table::InstanceMatrices, "glstate_matrix_texture7", 13},
    NameCase{Table::InstanceMatrices, "_glesNormalMatrix", 14},
    NameCase{Table::Textures, "nuvra_RandomRotation16", 13},
    NameCase{Table::Textures, "grey", 4},
    NameCase{Table::Textures, "nuvra_Lightmap_TexelSize", -1},
    NameCase{Table::Matrices, "glstate_matrix_mvp", -1},
    NameCase{Table::Vectors, "", -1},
    NameCase{Table::Vectors, nullptr, -1}));

TEST(BuiltinShaderParamNames, NameByIndexNeverGivesAnAlias)
{
    EXPECT_STREQ(BuiltinShaderParam::GetBuiltinName(Table::Matrices, 5), "_World2Shadow");
    EXPECT_STREQ(BuiltinShaderParam::GetBuiltinName(Table::Vectors, 10), "nuvra_LightPosition2");
    // The count is one past the last valid index, so this and the -1 below try both ends of the
    // range; outside it the answer is null.
    EXPECT_EQ(BuiltinShaderParam::GetBuiltinName(Table::Vectors, BuiltinShaderParam::kVectorCount), nullptr);
    EXPECT_EQ(BuiltinShaderParam::GetBuiltinName(Table::Textures, -1), nullptr);
}

// The round trip also shows that names are unique within each table walked: if two indices shared
// a name, the lookup could answer only one of them and the other would fail.
TEST(BuiltinShaderParamNames, EveryIndexHasOneNameThatFindsIt)
{
    const struct { Table table; int count; } tables[] = {
        {Table::InstanceMatrices, BuiltinShaderParam::kInstanceMatrixCount},
        {Table::Matrices, BuiltinShaderParam::kMatrixCount},
        {Table::Vectors, BuiltinShaderParam::kVectorCount},
        {Table::Textures, BuiltinShaderParam::kTextureCount},
    };
    for (const auto& t : tables)
    {
        for (int i = 0; i < t.count; ++i)
        {
            const char* name = BuiltinShaderParam::GetBuiltinName(t.table, i);
            // An assertion that ends the test, so a null name never reaches the lookup below.
            ASSERT_NE(name, nullptr) << "table " << int(t.table) << " index " << i;
            EXPECT_EQ(BuiltinShaderParam::FindBuiltinIndex(t.table, name), i) << name;
        }
    }
}

TEST(BuiltinShaderParamNames, TablesAreRebuiltAfterCleanup)
{
    // Built explicitly so that the cleanup has tables to drop. No second initialise call follows,
    // so the lookup itself has to bring them back.
    BuiltinShaderParam::InitializeBuiltinNameTables();
    BuiltinShaderParam::CleanupBuiltinNameTables();
    EXPECT_EQ(BuiltinShaderParam::FindBuiltinIndex(Table::Vectors, "_Time"), BuiltinShaderParam::kVectorTime);
}
}
