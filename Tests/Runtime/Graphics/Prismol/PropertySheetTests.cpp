// Property sheets: values, arrays, texture entries with their companions,
// copies and lerps.
#include "Runtime/Graphics/Prismol/PropertySheet.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

using Prismol::PropertySheet;

namespace PropertySheetTestsDetail
{
// Each test starts with an empty sheet of its own. The helpers save interning names by hand; tests
// that need a second sheet create and release it themselves.
class PropertySheetTest : public TextureObjectsTest
{
protected:
    void TearDown() override
    {
        sheet->Release();
        TextureObjectsTest::TearDown();
    }
    int Id(const char* name) { return FastPropertyName::Intern(name); }
    // This dereferences what GetVector returns, so the vector must exist. For a name that may be
    // absent, call GetVector and compare with null.
    const Vector4f& Vector(const char* name) { return *sheet->GetVector(Id(name)); }

    PropertySheet* sheet = new PropertySheet();
};
}
using PropertySheetTestsDetail::PropertySheetTest;

TEST_F(PropertySheetTest, VectorComponentOfAnAbsentIDStartsFromZero)
{
    sheet->SetVectorComponent(Id("_V"), 2, 5.0f);
    // Component 2 is z; the components that were not set must read as zero rather than as leftover
    // memory.
    const Vector4f& v = Vector("_V");
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 5.0f);
    EXPECT_EQ(v.w, 0.0f);
}

TEST_F(PropertySheetTest, ArraysThatGrowAreAppendedAnew)
{
    float a[16], b[4];
    for (int i = 0; i < 16; ++i)
        a[i] = float(i);
    for (int i = 0; i < 4; ++i)
        b[i] = 100.0f + float(i);
    sheet->SetArray(Id("_M"), 16, a);
    // Four floats fit into the sixteen already there, so they overwrite the first four in place:
    // the storage now starts 100, 101, 102, 103, 4, 5.
    sheet->SetArray(Id("_M"), 4, b);
    int count = 0;
    EXPECT_EQ(sheet->GetArray(Id("_M"), count)[1], 101.0f);
    EXPECT_EQ(count, 4);
    sheet->SetArray(Id("_M"), 16, a);
    EXPECT_EQ(sheet->GetArrayData().size(), 32u) << "the shrink was remembered, so the growth appends";
    const float* values = sheet->GetArray(Id("_M"), count);
    // The new run starts behind the first 16 floats, which stay in the storage although the
    // property no longer refers to them.
    EXPECT_EQ(values, sheet->GetArrayData().data() + 16);
    EXPECT_EQ(count, 16);
    // Twenty floats read from the sheet's own storage (the first array, its
    // first four overwritten, then the third) while that storage grows.
    sheet->SetArray(Id("_M"), 20, sheet->GetArrayData().data());
    // The pointer is fetched again because the append may have moved the storage, which would
    // leave the old one dangling.
    values = sheet->GetArray(Id("_M"), count);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(values[1], 101.0f);
    // Source index 19 is element 3 of the run that starts at 16, hence 3. Index 1 is 101 from the
    // overwritten first run.
    EXPECT_EQ(values[19], 3.0f) << "an array copied from the sheet itself survives the growth";
}

TEST_F(PropertySheetTest, TextureEntryMakesCompanionsAndKeepsAnExistingOne)
{
    sheet->SetVector(Id("_MainTex_ST"), 2, 2, 0.5f, 0.5f);
    // Assigning even a null texture creates the entry and its companions. The _ST vector set
    // beforehand is overwritten: its x goes from 2 to 1.
    sheet->SetTexture(Id("_MainTex"), nullptr);
    EXPECT_EQ(Vector("_MainTex_TexelSize").x, 1.0f);
    EXPECT_EQ(Vector("_MainTex_TexelSize").w, 1.0f);
    EXPECT_EQ(Vector("_MainTex_ST").x, 1.0f) << "recomputed from the binding's own scale";
    sheet->SetTextureScale(Id("_MainTex"), 3, 4);
    sheet->SetTextureOffset(Id("_MainTex"), 0.25f, 0.75f);
    // Scale fills x and y of the companion and offset fills z and w, giving (3, 4, 0.25, 0.75).
    EXPECT_EQ(Vector("_MainTex_ST").y, 4.0f);
    EXPECT_EQ(Vector("_MainTex_ST").w, 0.75f);

    PropertySheet* fresh = new PropertySheet();
    fresh->SetVector(Id("_Other_ST"), 7, 7, 7, 7);
    // Unlike SetTexture above, a zero offset on a name that has no entry yet leaves the 7 in
    // place.
    fresh->SetTextureOffset(Id("_Other"), 0, 0);
    EXPECT_EQ(fresh->GetVector(Id("_Other_ST"))->x, 7.0f) << "an existing companion keeps its value";
    fresh->Release();
}

TEST_F(PropertySheetTest, SetTextureFillsTexelSizeAndScaleOffset)
{
    TestTexture texture(kTexDim2D, 64, 32);
    texture.SetUVScale(0.5f, 1.0f);
    // The texture's UV scale multiplies the given scale: x is 2 * 0.5 = 1 and y is 2 * 1 = 2. The
    // offset's 0.1 arrives unchanged. In the texel size, x is 1 / width and w is the height.
    sheet->SetTextureWithScaleAndOffset(Id("_T"), &texture, 2, 2, 0.1f, 0.2f);
    EXPECT_EQ(Vector("_T_TexelSize").x, 1.0f / 64);
    EXPECT_EQ(Vector("_T_TexelSize").w, 32.0f);
    EXPECT_EQ(Vector("_T_ST").x, 1.0f);
    EXPECT_EQ(Vector("_T_ST").y, 2.0f);
    EXPECT_EQ(Vector("_T_ST").z, 0.1f);
    EXPECT_EQ(sheet->FindTexture(Id("_T"))->GetTexture(), &texture);
    sheet->SetTexture(Id("_T"), nullptr);
    EXPECT_EQ(Vector("_T_TexelSize").x, 1.0f);
    EXPECT_EQ(Vector("_T_ST").y, 2.0f) << "the scale stays";
    // Clearing the binding must also take it off the texture's user count.
    EXPECT_EQ(texture.GetTexEnvUserCount(), 0);
}

TEST_F(PropertySheetTest, DimensionMismatchIsReportedOnceWithThePropertyName)
{
    TestTexture cube(kTexDimCube);
    sheet->AddTextureEntry(Id("_Flat"), TexEnv(kTexDim2D, 0, "", ""));
    // An entry declared with kTexDimAny takes the cube silently, which makes the 2D entry the one
    // source of the message below.
    sheet->AddTextureEntry(Id("_Any"), TexEnv(kTexDimAny, 0, "", ""));
    LogCapture log;
    sheet->SetTexture(Id("_Any"), &cube);
    EXPECT_FALSE(log.Contains("Dimensions must match"));
    sheet->SetTexture(Id("_Flat"), &cube);
    const std::string text = log.Text();
    const std::string message = "Error assigning cubemap texture to 2D texture property '_Flat': Dimensions must match";
    EXPECT_NE(text.find(message), std::string::npos) << text;
    // Equal first and last positions mean a single occurrence. They would also be equal if the
    // text were missing, so the check above is needed too.
    EXPECT_EQ(text.find("Dimensions must match"), text.rfind("Dimensions must match")) << "reported once";
    // The mismatch is reported but the texture is bound all the same.
    EXPECT_EQ(sheet->FindTexture(Id("_Flat"))->GetTexture(), &cube);
}

TEST_F(PropertySheetTest, CopyHasItsOwnBindings)
{
    TestTexture texture;
    sheet->SetFloat(Id("_F"), 1.5f);
    sheet->SetTexture(Id("_T"), &texture);
    sheet->SetTextureScale(Id("_T"), 2, 2);
    PropertySheet* copy = new PropertySheet(*sheet);
    EXPECT_EQ(*copy->GetFloat(Id("_F")), 1.5f);
    EXPECT_NE(copy->FindTexture(Id("_T")), sheet->FindTexture(Id("_T")));
    // One user for each sheet's binding: the copy registers itself with the texture instead of
    // sharing the original's record.
    EXPECT_EQ(texture.GetTexEnvUserCount(), 2);
    copy->SetTextureScale(Id("_T"), 5, 5);
    EXPECT_EQ(Vector("_T_ST").x, 2.0f);
    EXPECT_EQ(copy->GetVector(Id("_T_ST"))->x, 5.0f);
    // The entry holds a pointer to its companion vector. In a copy it must point at the copy's own
    // vector, or a new scale would be written into the original sheet.
    EXPECT_EQ(copy->FindTextureEntry(Id("_T"))->scaleOffset, &copy->GetVector(Id("_T_ST"))->x);
    copy->Release();
    EXPECT_EQ(texture.GetTexEnvUserCount(), 1);
}

TEST_F(PropertySheetTest, QueriesOfAbsentValues)
{
    sheet->MarkAsColor(Id("_C"));
    EXPECT_TRUE(sheet->IsColor(Id("_C")));
    EXPECT_FALSE(sheet->HasProperty(Id("_C"))) << "the colour set alone does not count";
    // An absent buffer reads as 0, while an absent float gives a null pointer.
    EXPECT_EQ(sheet->GetBuffer(Id("_B")), 0);
    EXPECT_EQ(sheet->GetFloat(Id("_F")), nullptr);
    sheet->SetBuffer(Id("_B"), 3);
    EXPECT_TRUE(sheet->HasProperty(Id("_B")));
}

TEST_F(PropertySheetTest, LerpCountsMissingValuesAsZeroAndKeepsTheRest)
{
    PropertySheet* a = new PropertySheet();
    PropertySheet* b = new PropertySheet();
    a->SetFloat(Id("_F"), 4.0f);
    a->SetVector(Id("_V"), 2, 2, 2, 2);
    b->SetVector(Id("_V"), 4, 0, 0, 0);
    sheet->SetFloat(Id("_Kept"), 9.0f);
    // At 0.5, _F is halfway between 4 and a missing value taken as 0, so 2. _V.x is (2 + 4) / 2 =
    // 3 and _V.y is (2 + 0) / 2 = 1. The target is not cleared first, so _Kept survives.
    PropertySheet::Lerp(*sheet, *a, *b, 0.5f);
    EXPECT_EQ(*sheet->GetFloat(Id("_F")), 2.0f);
    EXPECT_EQ(Vector("_V").x, 3.0f);
    EXPECT_EQ(Vector("_V").y, 1.0f);
    EXPECT_EQ(*sheet->GetFloat(Id("_Kept")), 9.0f);
    a->Release();
    b->Release();
}

TEST_F(PropertySheetTest, BuiltinCompanionNamesPointAtTheDeviceValue)
{
    // "_LightTextureB0_TexelSize" is a built-in vector: the texel size of a
    // texture property of that name lands in the device's value.
    const int id = Id("_LightTextureB0");
    TestTexture texture(kTexDim2D, 16, 4);
    sheet->SetTexture(id, &texture);
    // Masking the interned ID leaves the index into the device's built-in vectors.
    const int builtin = int(unsigned(Id("_LightTextureB0_TexelSize")) & FastPropertyName::kBuiltinIndexMask);
    // The entry points straight into the device's table, so assigning the texture changes a value
    // that lives outside this sheet. The z component read below is the texture's width.
    EXPECT_EQ(sheet->FindTextureEntry(id)->texelSize, &device.GetBuiltinParamValues().GetWritableVector(builtin).x);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVector(builtin).z, 16.0f);
    EXPECT_NE(sheet->GetVector(Id("_LightTextureB0_ST")), nullptr) << "the other companion is an ordinary vector";
}
