// Property blocks: appended entries, first-match lookups by shape, setters
// that overwrite only an entry of their own shape, and colours through the
// linear colour space.
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"

#include "Runtime/Graphics/Textures/Texture.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

namespace MaterialPropertyBlockTestsDetail
{
// Looked for as a substring of the captured log, so it must stay in step with the wording a
// refused setter logs.
const char* const kShapeError = "The material property is different from already stored property.";

TEST(MaterialPropertyBlock, LookupsTakeTheFirstEntryOfTheirShape)
{
    MaterialPropertyBlock block;
    block.AddFloat(1, 2.0f);
    block.AddFloat(1, 3.0f);
    // Name 1 now has two floats and a texture, because the Add calls append without looking for an
    // existing entry. With the matrix under name 2 that makes the four entries counted below.
    block.AddTexture(1, 2, 77);
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    block.AddMatrix(2, m);
    ASSERT_EQ(block.GetProperties().size(), 4u);
    ASSERT_NE(block.GetFloat(1), nullptr);
    EXPECT_EQ(*block.GetFloat(1), 2.0f);
    EXPECT_EQ(block.GetVector(1), nullptr) << "the name exists only as a float";
    EXPECT_EQ(block.GetTexture(1), 77) << "earlier float entries of the name are passed over";
    ASSERT_NE(block.GetMatrix(2), nullptr);
    // The sixteen floats come back in the order they went in: index 13 is 6, while a transposed
    // copy would give the 0 from index 7.
    EXPECT_EQ(block.GetMatrix(2)[13], 6.0f);
    EXPECT_EQ(block.GetTexture(2), 0);
}

TEST(MaterialPropertyBlock, SettersOverwriteTheirShapeAppendNewNamesAndRefuseOthers)
{
    MaterialPropertyBlock block;
    // The arguments are name, value, component count and component index. Name 1 has no entry yet,
    // so a vector is appended with the other components at zero. The second call finds that vector
    // and changes only component 0.
    block.SetComponent(1, 0.5f, 4, 2);
    ASSERT_NE(block.GetVector(1), nullptr);
    EXPECT_EQ(std::vector<float>(block.GetVector(1), block.GetVector(1) + 4), (std::vector<float>{0, 0, 0.5f, 0}));
    block.SetComponent(1, 0.25f, 4, 0);
    EXPECT_EQ(block.GetVector(1)[0], 0.25f);
    EXPECT_EQ(block.GetVector(1)[2], 0.5f);

    block.SetFloat(2, 1.0f);
    block.SetFloat(2, 4.0f);
    EXPECT_EQ(*block.GetFloat(2), 4.0f);
    block.SetTexture(3, 2, 11);
    // A different dimension does not count as a different shape: the entry takes the new dimension
    // along with the new texture.
    block.SetTexture(3, 3, 12);
    EXPECT_EQ(block.GetTexture(3), 12);
    EXPECT_EQ(block.GetProperties().back().textureDimension, 3);
    const size_t entries = block.GetProperties().size();
    EXPECT_EQ(entries, 3u);

    const float v[4] = {9, 9, 9, 9};
    LogCapture log;
    block.SetVector(2, v);
    EXPECT_TRUE(log.Contains(kShapeError));
    EXPECT_EQ(*block.GetFloat(2), 4.0f);
    // Without this the message from SetVector would still be there and satisfy the next check.
    log.Clear();
    block.SetFloat(1, 3.0f);
    EXPECT_TRUE(log.Contains(kShapeError));
    EXPECT_EQ(block.GetProperties().size(), entries) << "nothing is appended for a name of another shape";
    EXPECT_EQ(block.GetVector(1)[0], 0.25f);
}

TEST(MaterialPropertyBlock, ColoursAreLinearInsideWhileTheColourSpaceIsLinear)
{
    // The colour space is global state shared with other tests, so the loop's changes are undone
    // at the end.
    const int saved = GetActiveColorSpace();
    const float grey[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    float back[4] = {};
    for (int space : {0, 1})
    {
        SetActiveColorSpace(space);
        MaterialPropertyBlock block;
        block.AddColor(1, grey);
        // The sRGB curve takes 0.5 to ((0.5 + 0.055) / 1.055)^2.4, about 0.214. In space 0 the
        // value is stored as given.
        const float stored = space == 1 ? 0.214f : 0.5f;
        EXPECT_NEAR(block.GetVector(1)[0], stored, 1e-3f) << space;
        EXPECT_EQ(block.GetVector(1)[3], 0.5f) << "alpha is never converted";
        ASSERT_TRUE(block.GetColor(1, back));
        EXPECT_NEAR(back[2], 0.5f, 1e-4f) << space;
        EXPECT_EQ(back[3], 0.5f);
        // Component 3 is the alpha that AddColor left alone. Set singly it goes through the curve
        // too, so in linear space 0.5 is stored as 0.214.
        block.SetColorComponent(1, 0.5f, 4, 3);
        EXPECT_NEAR(block.GetVector(1)[3], stored, 1e-3f) << "a component is converted whichever it is";
        EXPECT_FALSE(block.GetColor(2, back));
    }
    SetActiveColorSpace(saved);
}
}
