// Property lookups: material sheet, global sheet, built-in values, defaults.
#include "Runtime/Graphics/Prismol/PropertyResolution.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

using namespace Prismol;

namespace PropertyResolutionTestsDetail
{
// The material sheet is made by the member initializer, before SetUp runs, and each test gets a
// fresh fixture object, so no values carry over in it. The global sheet is not a member: tests
// reach it through GetGlobalProperties().
class PropertyResolutionTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from here at once, so the next line does not
        // touch a device that failed to start.
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        // Four different numbers show which component a lookup read: the float test expects 7, the
        // x of this vector, and the vector test expects 10 at index 3.
        device.GetBuiltinParamValues().SetVector(73, Vector4f(7, 8, 9, 10));
    }
    void TearDown() override
    {
        // The sheet goes first, while the base fixture still stands. GoogleTest calls TearDown
        // even after a failed SetUp, and the pointer is valid then too because the initializer has
        // already run.
        material->Release();
        PrismolCleanup();
        TextureObjectsTest::TearDown();
    }
    static int Id(const char* name) { return FastPropertyName::Intern(name); }

    PropertySheet* material = new PropertySheet();
};

struct FloatCase
{
    const char* name;
    // Interned in the test; null takes rawID.
    const char* property;
    // Read only when property is null; the rows that give a name put 0 here and it is ignored.
    int rawID;
    // A material entry is written as 1 and a global one as 2, so the returned value alone tells
    // which sheet answered.
    bool inMaterial;
    bool inGlobal;
    int source;
    float value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FloatCase.
void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << c.name;
}

class FloatResolution : public PropertyResolutionTest, public testing::WithParamInterface<FloatCase>
{
};
}
using namespace PropertyResolutionTestsDetail;

TEST_P(FloatResolution, FindsTheValueAndItsSource)
{
    const FloatCase& c = GetParam();
    const int id = c.property ? Id(c.property) : c.rawID;
    if (c.inMaterial)
        material->SetFloat(id, 1.0f);
    if (c.inGlobal)
        GetGlobalProperties().SetFloat(id, 2.0f);
    int source = -1;
    const float* value = ResolvePropertyFloat(material, id, source);
    EXPECT_EQ(source, c.source);
    // The pointer is dereferenced without a null check: even an absent or unnamed property must
    // yield an address that holds 0.
    EXPECT_EQ(*value, c.value);
}

// In BuiltinBeforeEverySheet both sheets are filled under the same ID, 1 and 2, and the result
// must still be the 7 from SetUp. The last two rows are IDs that yield no built-in float and must
// end at the default instead.
INSTANTIATE_TEST_SUITE_P(PropertyResolution, FloatResolution, testing::Values(
    FloatCase{"GlobalOnly", "_G", 0, false, true, kSourceGlobal, 2.0f},
    FloatCase{"MaterialBeforeGlobal", "_G", 0, true, true, kSourceMaterial, 1.0f},
    FloatCase{"BuiltinBeforeEverySheet", "nuvra_FogStart", 0, true, true, kSourceBuiltin, 7.0f},
    FloatCase{"Unnamed", nullptr, -1, false, false, kSourceUnnamed, 0.0f},
    FloatCase{"Absent", "_Nowhere", 0, false, false, kSourceDefault, 0.0f},
    FloatCase{"BuiltinIndexPastTheTable", nullptr, int(0x40000000u | 500u), false, false, kSourceDefault, 0.0f},
    FloatCase{"BuiltinTextureIsNoFloat", "white", 0, false, false, kSourceDefault, 0.0f}));

TEST_F(PropertyResolutionTest, VectorLookupReturnsTheWholeBuiltinVector)
{
    int source = -1;
    const float* value = ResolvePropertyVector(material, Id("nuvra_FogStart"), source);
    EXPECT_EQ(source, kSourceBuiltin);
    EXPECT_EQ(value[3], 10.0f);
    material->SetVector(Id("_V"), 1, 2, 3, 4);
    EXPECT_EQ(ResolvePropertyVector(material, Id("_V"), source)[2], 3.0f);
    EXPECT_EQ(source, kSourceMaterial);
    // A null material is accepted. The _V set above is then out of reach and the global sheet has
    // none, so the zero default answers.
    EXPECT_EQ(ResolvePropertyVector(nullptr, Id("_V"), source)[2], 0.0f);
    EXPECT_EQ(source, kSourceDefault);
}

TEST_F(PropertyResolutionTest, MatrixNeedsEnoughFloatsUpTo16)
{
    float twelve[12] = {};
    twelve[0] = 5.0f;
    material->SetArray(Id("_M"), 12, twelve);
    int count = 0, source = -1;
    // With 12 floats stored, asking for 16 is refused and gives the default matrix with count 16.
    // Asking for 20 accepts the same array with count 12, and asking for 8 accepts it with the
    // count cut to 8.
    const float* value = ResolvePropertyMatrix(material, Id("_M"), 16, count, source);
    EXPECT_EQ(source, kSourceDefault);
    EXPECT_EQ(count, 16);
    // Index 5 is on the diagonal of a 4x4 matrix in row or column order, so 1 here tells identity
    // from zeros.
    EXPECT_EQ(value[5], 1.0f) << "identity";
    value = ResolvePropertyMatrix(material, Id("_M"), 20, count, source);
    EXPECT_EQ(source, kSourceMaterial);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(value[0], 5.0f);
    ResolvePropertyMatrix(material, Id("_M"), 8, count, source);
    EXPECT_EQ(source, kSourceMaterial);
    EXPECT_EQ(count, 8);
    ResolvePropertyMatrix(material, Id("nuvra_MatrixV"), 16, count, source);
    EXPECT_EQ(source, kSourceBuiltin);
}

TEST_F(PropertyResolutionTest, TextureOfTheWrongDimensionFallsThroughToTheDefaultRecord)
{
    TestTexture cube(kTexDimCube);
    material->SetTexture(Id("_Env"), &cube);
    int source = -1;
    EXPECT_EQ(ResolvePropertyTexture(material, Id("_Env"), kTexDimCube, source)->GetTexture(), &cube);
    EXPECT_EQ(source, kSourceMaterial);
    const TexEnv* found = ResolvePropertyTexture(material, Id("_Env"), kTexDim2D, source);
    EXPECT_EQ(source, kSourceDefault);
    // Comparing addresses shows that the shared default record itself is returned.
    EXPECT_EQ(found, &GetDefaultTexEnv(kTexDim2D));
    EXPECT_EQ(found->GetDimension(), kTexDim2D);

    TestTexture flat(kTexDim2D);
    GetGlobalProperties().SetTexture(Id("_Env"), &flat);
    // The material's cube entry does not end the search: it is passed over and the global 2D
    // texture is found.
    EXPECT_EQ(ResolvePropertyTexture(material, Id("_Env"), kTexDim2D, source)->GetTexture(), &flat);
    EXPECT_EQ(source, kSourceGlobal);
    // Any dimension lets the cube match again, so the material regains its precedence over the
    // global sheet.
    EXPECT_EQ(ResolvePropertyTexture(material, Id("_Env"), kTexDimAny, source)->GetTexture(), &cube);
    EXPECT_EQ(source, kSourceMaterial);
}

TEST_F(PropertyResolutionTest, EmptyEntryTriesItsDefaultTexture)
{
    // The test relies on the name "white" leading to built-in texture 0. The dimension is set to
    // agree with the 2D lookup below.
    device.GetBuiltinParamValues().GetWritableTexEnv(0).SetRawTexture(5, 1, 1);
    device.GetBuiltinParamValues().GetWritableTexEnv(0).dimension = kTexDim2D;
    material->AddTextureEntry(Id("_MainTex"), TexEnv(kTexDim2D, 0, "white", ""));
    int source = -1;
    const TexEnv* found = ResolvePropertyTexture(material, Id("_MainTex"), kTexDim2D, source);
    // The source names the place where the default texture was found, not the material sheet that
    // holds the empty entry.
    EXPECT_EQ(source, kSourceBuiltin);
    EXPECT_EQ(found->GetEffectiveTextureID(), 5);

    TestTexture shared(kTexDim2D);
    GetGlobalProperties().SetTexture(Id("_SharedTex"), &shared);
    // A default name may also be an ordinary property, here one that exists in the global sheet.
    material->AddTextureEntry(Id("_Detail"), TexEnv(kTexDim2D, 0, "_SharedTex", ""));
    EXPECT_EQ(ResolvePropertyTexture(material, Id("_Detail"), kTexDim2D, source)->GetTexture(), &shared);
    EXPECT_EQ(source, kSourceGlobal);

    int dimension = 0, texGen = 0;
    ResolvePropertyTextureInfo(material, Id("_Detail"), dimension, texGen);
    EXPECT_EQ(dimension, kTexDim2D);
    ResolvePropertyTextureInfo(material, Id("_None"), dimension, texGen);
    // An unknown property overwrites both outputs with -1, so the 2D left by the previous call
    // does not linger.
    EXPECT_EQ(dimension, -1);
    EXPECT_EQ(texGen, -1);
}

TEST_F(PropertyResolutionTest, BuffersAndGlobals)
{
    int source = -1;
    EXPECT_EQ(*ResolvePropertyBuffer(material, Id("_Buf"), source), 0);
    EXPECT_EQ(source, kSourceDefault);
    GetGlobalProperties().SetBuffer(Id("_Buf"), 4);
    EXPECT_EQ(*ResolvePropertyBuffer(material, Id("_Buf"), source), 4);
    EXPECT_EQ(source, kSourceGlobal);
    EXPECT_EQ(GetGlobalMaximumLOD(), 0x7FFFFFFF);
    // The bound is inclusive, so kTexDimAny needs a default record as well.
    for (int d = 0; d <= kTexDimAny; ++d)
        EXPECT_EQ(GetDefaultTexEnv(d).GetDimension(), d);
}
