// Texture bindings: scale and offset, dimension checks, default textures
// and the device's binding record.
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

using TexEnvTest = TextureObjectsTest;

// Tiny deviations, such as 5e-7 in the offset, are stored as the exact default so that the
// identity mark survives them.
TEST_F(TexEnvTest, ScaleAndOffsetNearTheDefaultsSnapToThem)
{
    TexEnv env;
    env.SetScale(1.0000001f, 1.0f);
    EXPECT_EQ(env.GetScaleX(), 1.0f);
    EXPECT_TRUE(env.IsIdentity());
    env.SetOffset(0.0f, 5e-7f);
    EXPECT_EQ(env.GetOffsetY(), 0.0f);
    EXPECT_TRUE(env.IsIdentity());
    env.SetScale(2.0f, 1.0f);
    // The mark goes one way: the matrix is back at scale 1, but IsIdentity stays false after the
    // scale of 2. A false answer therefore does not prove that the matrix differs from the
    // identity.
    env.SetScale(1.0f, 1.0f);
    EXPECT_FALSE(env.IsIdentity()) << "identity is not restored";
    EXPECT_EQ(env.matrix[0], 1.0f);
    // Component 3 is the y offset. It lands in the fourth column, second row of a column-major
    // matrix: 3 * 4 + 1 = 13.
    env.SetScaleOffsetComponent(3, 0.25f);
    EXPECT_EQ(env.matrix[13], 0.25f);
}

TEST_F(TexEnvTest, DimensionMismatchIsReportedAndTheTextureStaysBound)
{
    TestTexture cube(kTexDimCube);
    LogCapture log;
    // The accepting case runs first because the same capture is expected to hold the error message
    // afterwards.
    TexEnv any(kTexDimAny, 0, "", "");
    any.SetTexture(cube.GetTextureID(), kTexDimCube, &cube, nullptr);
    EXPECT_FALSE(log.Contains("Dimensions must match"));
    TexEnv flat(kTexDim2D, 0, "", "");
    flat.SetTexture(cube.GetTextureID(), kTexDimCube, &cube, nullptr);
    EXPECT_TRUE(log.Contains("Error assigning cubemap texture to 2D texture property: Dimensions must match"));
    EXPECT_EQ(flat.GetTexture(), &cube);
    EXPECT_EQ(flat.GetEffectiveTextureID(), cube.GetTextureID());
}

// The binding's own scale of 1 is multiplied by the texture's UV scale of 0.5, giving 0.5 in
// matrix[0]; matrix[5] keeps the y scale of 1.
TEST_F(TexEnvTest, UVScaleHalvesTheMatrixColumnAndClearsIdentity)
{
    TestTexture texture;
    texture.SetUVScale(0.5f, 1.0f);
    TexEnv env(kTexDim2D, 3, "", "");
    env.SetTexture(texture.GetTextureID(), kTexDim2D, &texture, nullptr);
    TexEnvBinding binding;
    // The -1 stands for no matrix override, and no sheet is needed as this binding names no matrix
    // property.
    env.MakeBinding(3, -1, nullptr, binding);
    EXPECT_EQ(binding.textureID, texture.GetTextureID());
    EXPECT_EQ(binding.unit, 3);
    EXPECT_EQ(binding.matrix[0], 0.5f);
    EXPECT_EQ(binding.matrix[5], 1.0f);
    EXPECT_FALSE(binding.IsIdentityMatrix());
    EXPECT_EQ(binding.GetDimension(), kTexDim2D);
    EXPECT_EQ(binding.GetTexGen(), 3);

    TexEnv plain(kTexDim2D, 0, "", "");
    plain.SetTexture(77, kTexDim2D, nullptr, nullptr);
    // A bare ID brings no texture object and so no UV scale. The record still holds the previous
    // non-identity result, which MakeBinding has to overwrite.
    plain.MakeBinding(0, -1, nullptr, binding);
    EXPECT_TRUE(binding.IsIdentityMatrix());
}

// Three sources stand in for a missing texture: the builtin slot for "white", the global
// properties for another name, and the device's default for the dimension when the name is empty.
TEST_F(TexEnvTest, DefaultTextureNameGivesTheBuiltinOrGlobalTexture)
{
    device.GetBuiltinParamValues().GetWritableTexEnv(0).SetRawTexture(5, 1.0f, 1.0f);
    TexEnv white(kTexDim2D, 0, "white", "");
    white.SetTexture(0, kTexDimNone, nullptr, nullptr);
    EXPECT_EQ(white.GetEffectiveTextureID(), 5);

    Prismol::GetGlobalProperties().SetTextureFromID(FastPropertyName::Intern("_Shared"), 42, 8, 8, 0.125f, 0.125f, 1, 1);
    TexEnv shared(kTexDim2D, 0, "_Shared", "");
    shared.SetTexture(0, kTexDimNone, nullptr, nullptr);
    EXPECT_EQ(shared.GetEffectiveTextureID(), 42);

    TexEnv none(kTexDimCube, 0, "", "");
    none.SetTexture(0, kTexDimNone, nullptr, nullptr);
    // Set after SetTexture and still found, so this default is looked up when the binding is made.
    SetDefaultTextureIDForDimension(kTexDimCube, 9);
    TexEnvBinding binding;
    none.MakeBinding(0, -1, nullptr, binding);
    EXPECT_EQ(binding.textureID, 9) << "the device's default of the expected dimension";
    EXPECT_EQ(binding.GetDimension(), kTexDimCube);
    // The global properties written above outlive the test body, hence the clean-up at its end.
    Prismol::PrismolCleanup();
}

TEST_F(TexEnvTest, MatrixPropertyOrOverrideReplacesTheOwnMatrix)
{
    Prismol::PropertySheet* sheet = new Prismol::PropertySheet();
    float values[16] = {};
    // Each element equals its index, which exposes a change of order: a transposed copy would have
    // 13 in matrix[7].
    for (int i = 0; i < 16; ++i)
        values[i] = float(i);
    sheet->SetArray(FastPropertyName::Intern("_Rot"), 16, values);
    TexEnv env(kTexDim2D, 0, "", "_Rot");
    // Naming a matrix property clears the identity mark at construction, before any value has been
    // looked up.
    EXPECT_FALSE(env.IsIdentity());
    TexEnvBinding binding;
    env.MakeBinding(0, -1, sheet, binding);
    EXPECT_EQ(binding.matrix[7], 7.0f);
    EXPECT_FALSE(binding.IsIdentityMatrix());
    TexEnv own(kTexDim2D, 0, "", "");
    // The override is passed as a property ID. Even when it resolves to identity values the
    // binding is not marked as identity.
    own.MakeBinding(0, FastPropertyName::Intern("_Missing"), sheet, binding);
    EXPECT_EQ(binding.matrix[0], 1.0f) << "an absent override resolves to the identity";
    EXPECT_FALSE(binding.IsIdentityMatrix());
    sheet->Release();
    Prismol::PrismolCleanup();
}

TEST_F(TexEnvTest, UnbindingDropsTheTextureLink)
{
    TestTexture texture;
    TexEnv env;
    env.SetTexture(texture.GetTextureID(), kTexDim2D, &texture, nullptr);
    env.SetTexture(0, kTexDimNone, nullptr, nullptr);
    EXPECT_EQ(texture.GetTexEnvUserCount(), 0);
    // Changed after unbinding on purpose; a link left behind would carry the 2.0 into the binding.
    texture.SetMipMapBias(2.0f);
    EXPECT_EQ(env.GetMipBias(), 0.0f) << "the former texture no longer feeds the binding";
}

TEST_F(TexEnvTest, TexelScaleChangeUpdatesTheScaleOffsetCompanion)
{
    TestTexture texture;
    // The binding keeps this pointer and writes through it later, so the array is declared first
    // and outlives env.
    float companion[4] = {};
    TexEnv env;
    env.SetTexture(texture.GetTextureID(), kTexDim2D, &texture, companion);
    env.SetScale(2.0f, 3.0f);
    // No call on env follows: the texture notifies its registered users, and the companion becomes
    // 2 * 0.5 = 1 and 3 * 0.5 = 1.5. The mip bias below travels the same way.
    texture.SetUVScale(0.5f, 0.5f);
    EXPECT_EQ(companion[0], 1.0f);
    EXPECT_EQ(companion[1], 1.5f);
    texture.SetMipMapBias(-1.0f);
    EXPECT_EQ(env.GetMipBias(), -1.0f);
}

// Copying adds a second user to the texture, and the end of the inner scope must take it away
// again, or the texture would go on notifying a destroyed binding.
TEST_F(TexEnvTest, CopyRegistersWithTheSameTexture)
{
    TestTexture texture;
    TexEnv env;
    env.SetTexture(texture.GetTextureID(), kTexDim2D, &texture, nullptr);
    {
        TexEnv copy(env);
        EXPECT_EQ(copy.GetTexture(), &texture);
        EXPECT_EQ(texture.GetTexEnvUserCount(), 2);
        EXPECT_EQ(copy.GetScaleOffsetValue(), nullptr);
    }
    EXPECT_EQ(texture.GetTexEnvUserCount(), 1);
}

// The vector holds 1/width, 1/height, width, height: 1/16, 1/8, 16 and 8 for this texture. The
// same values go to the caller's array and to the builtin vector of the given index.
TEST_F(TexEnvTest, TexelSizeGoesToTheOutputAndTheBuiltinVector)
{
    TestTexture texture(kTexDim2D, 16, 8);
    float out[4] = {};
    TexEnv env;
    env.SetTextureWithTexelSize(&texture, out, 37);
    EXPECT_EQ(out[0], 1.0f / 16);
    EXPECT_EQ(out[3], 8.0f);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVector(37).z, 16.0f);
    // An index of -1 leaves the builtin vectors alone; a null texture unbinds.
    env.SetTextureWithTexelSize(nullptr, out, -1);
    EXPECT_EQ(env.GetTexture(), nullptr);
    EXPECT_EQ(env.GetEffectiveTextureID(), 0);
}
