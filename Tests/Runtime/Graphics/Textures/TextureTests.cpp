// The texture base: anisotropy handed to the device, the process-wide
// anisotropy and master-limit state, the user list of bindings and release.
#include "Runtime/Graphics/Textures/Texture.h"

#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <string>
#include <vector>

namespace TextureTestsDetail
{
// Checks texture settings by watching what reaches the device: a handler turns each parameter call
// into one line of text in g_DeviceCalls, and tests compare the list with the lines they expect.
// Reloads are followed in the same way through TestTexture::log. Anisotropy mode and limits, the
// active color space, the params handler and the master limit belong to the process, not to a
// texture. A test that records therefore clears the list first, installs the handler, and takes it
// out again before it ends.
std::vector<std::string> g_DeviceCalls;

void RecordTextureParams(int textureID, int dimension, int filter, int wrap, int aniso, bool hasMipMap, int colorSpace)
{
    // Texture 12 of dimension 2 with filter 1, wrap 0, anisotropy 1, mipmaps and color space 0
    // becomes "12:2 f1 w0 a1 m c0". Without mipmaps the " m" is left out.
    g_DeviceCalls.push_back(std::to_string(textureID) + ":" + std::to_string(dimension) + " f" +
        std::to_string(filter) + " w" + std::to_string(wrap) + " a" + std::to_string(aniso) + (hasMipMap ? " m" : "") +
        " c" + std::to_string(colorSpace));
}

struct AnisoCase
{
    int mode;
    int filter;
    int aniso;
    int expected;
};

class TextureAniso : public TextureObjectsTest, public testing::WithParamInterface<AnisoCase>
{
};
}
using namespace TextureTestsDetail;

TEST_P(TextureAniso, DeviceGetsTheClampedAnisotropy)
{
    const AnisoCase& c = GetParam();
    // Forced, so the case does not depend on the mode an earlier case left behind.
    Texture::SetAnisotropicFiltering(c.mode, true);
    TestTexture texture;
    texture.SetFilterMode(c.filter);
    texture.SetAnisoLevel(c.aniso);
    EXPECT_EQ(texture.GetSettings().GetDeviceAniso(), c.expected);
}

// A request of 2 is raised to 9 in mode 2, while in mode 1 a request of 4 stays 4. The upper limit
// of 16 holds in both. A level of 0 stays at 1 even in mode 2, so the minimum lifts only textures
// that asked for some anisotropy.
INSTANTIATE_TEST_SUITE_P(Texture, TextureAniso, testing::Values(
    AnisoCase{2, 0, 16, 1},   // no filtering, no anisotropy
    AnisoCase{2, 1, 2, 9},    // forced minimum
    AnisoCase{2, 1, 0, 1},    // none asked
    AnisoCase{2, 1, 30, 16},  // global maximum
    AnisoCase{1, 1, 4, 4},
    AnisoCase{1, 1, 30, 16},
    AnisoCase{0, 1, 8, 1}));  // disabled

TEST_F(TextureObjectsTest, SettersApplyOnlyOnChangeAndPassTheColorSpaceOnlyWhenLinear)
{
    g_DeviceCalls.clear();
    SetTextureParamsHandler(RecordTextureParams);
    TestTexture texture;
    // A new texture already has filter 1, so this set must not reach the device.
    texture.SetFilterMode(1);
    EXPECT_TRUE(g_DeviceCalls.empty()) << "unchanged";
    // The first recorded call comes from here: still f1 w0, and c0 because the active color space
    // is 0. The wrap change adds the second line, and the filter change, made with color space 1
    // active, adds the third with c1.
    texture.SetStoredColorSpace(1);
    texture.SetWrapMode(1);
    SetActiveColorSpace(1);
    texture.SetFilterMode(2);
    SetActiveColorSpace(0);
    SetTextureParamsHandler(nullptr);
    const std::string id = std::to_string(texture.GetTextureID());
    EXPECT_EQ(g_DeviceCalls, (std::vector<std::string>{id + ":2 f1 w0 a1 m c0", id + ":2 f1 w1 a1 m c0",
                                 id + ":2 f2 w1 a1 m c1"}));
}

TEST_F(TextureObjectsTest, AnisoModeChangeReappliesEveryLiveTextureAndLimitsOnlyWhenChanged)
{
    TestTexture* a = MakeLive();
    TestTexture* b = MakeLive();
    g_DeviceCalls.clear();
    SetTextureParamsHandler(RecordTextureParams);
    Texture::SetAnisotropicFiltering(1);
    EXPECT_TRUE(g_DeviceCalls.empty()) << "same mode, not forced";
    // -1 selects the default for either limit. Those are in force already, so nothing is applied
    // again.
    Texture::SetGlobalAnisotropicFilteringLimits(-1, -1);
    EXPECT_TRUE(g_DeviceCalls.empty()) << "the defaults again";
    // Each change costs one call per live texture: two for the mode, then two more for the limits,
    // which makes four.
    Texture::SetAnisotropicFiltering(2);
    EXPECT_EQ(g_DeviceCalls.size(), 2u);
    Texture::SetGlobalAnisotropicFilteringLimits(4, 8);
    EXPECT_EQ(g_DeviceCalls.size(), 4u);
    int minAniso = 0, maxAniso = 0;
    GLTextureSettings::GetAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(minAniso, 4);
    EXPECT_EQ(maxAniso, 8);
    SetTextureParamsHandler(nullptr);
    Destroy(a);
    Destroy(b);
}

TEST_F(TextureObjectsTest, AnisoLimitsOutOfRangeAreReportedAndKept)
{
    LogCapture log;
    // Both values lie just outside 1 to 16. Each gets its own message, and both are stored as
    // given rather than clamped.
    GLTextureSettings::SetAnisoLimits(0, 17);
    EXPECT_TRUE(log.Contains("gUserMinAniso < 1"));
    EXPECT_TRUE(log.Contains("gUserMaxAniso > 16"));
    int minAniso = 0, maxAniso = 0;
    GLTextureSettings::GetAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(minAniso, 0);
    EXPECT_EQ(maxAniso, 17);
}

TEST_F(TextureObjectsTest, MasterLimitReloadsOnlyWhenAskedAndChanged)
{
    TestTexture* texture = MakeLive();
    const std::string id = std::to_string(texture->GetTextureID());
    TestTexture::log.clear();
    // The second argument asks for a reload. Without it the limit is stored and the texture is
    // left alone, which is why the next call, with the same 2, finds no change to act on.
    Texture::SetMasterTextureLimit(2, false);
    EXPECT_EQ(Texture::GetMasterTextureLimit(), 2);
    EXPECT_EQ(TestTexture::log, "");
    Texture::SetMasterTextureLimit(2, true);
    EXPECT_EQ(TestTexture::log, "") << "unchanged limit";
    Texture::SetMasterTextureLimit(1, true);
    EXPECT_EQ(TestTexture::log, "U" + id + "L" + id);
    Destroy(texture);
}

TEST_F(TextureObjectsTest, ReloadAllUnloadsDetachingUsersThenLoads)
{
    TestTexture* texture = MakeLive();
    TexEnv user;
    user.SetTexture(texture->GetTextureID(), kTexDim2D, texture, nullptr);
    TestTexture::log.clear();
    // The flags select the unload and the load pass. Unloading clears both sides of the link: the
    // user's texture pointer and the texture's user count.
    Texture::ReloadAll(true, false);
    EXPECT_EQ(user.GetTexture(), nullptr);
    EXPECT_EQ(texture->GetTexEnvUserCount(), 0);
    Texture::ReloadAll(false, true);
    // The ID is read after both passes and still matches both log entries, so a reload keeps it.
    const std::string id = std::to_string(texture->GetTextureID());
    EXPECT_EQ(TestTexture::log, "U" + id + "L" + id);
    Destroy(texture);
}

TEST_F(TextureObjectsTest, UserListKeepsIndicesWhenUsersLeave)
{
    TestTexture texture;
    TexEnv a, b, c;
    for (TexEnv* env : {&a, &b, &c})
        env->SetTexture(texture.GetTextureID(), kTexDim2D, &texture, nullptr);
    ASSERT_EQ(texture.GetTexEnvUserCount(), 3);
    // The users sit at 0, 1 and 2. Removing index 0 moves c from 2 to 0 and must update the index
    // c stores, or the removal of c below would use a stale place. An index of 0 does not prove
    // membership: a, now detached, reports 0 too.
    texture.RemoveTexEnvUser(&a, a.GetUserIndex());
    EXPECT_EQ(a.GetTexture(), nullptr);
    EXPECT_EQ(a.GetUserIndex(), 0);
    EXPECT_EQ(c.GetUserIndex(), 0) << "the last user moved into the freed place";
    EXPECT_EQ(b.GetUserIndex(), 1);
    texture.RemoveTexEnvUser(&c, c.GetUserIndex());
    texture.RemoveTexEnvUser(&b, b.GetUserIndex());
    EXPECT_EQ(texture.GetTexEnvUserCount(), 0);
    EXPECT_EQ(b.GetTexture(), nullptr);
}

TEST_F(TextureObjectsTest, ReleaseReturnsTheIDAndDetachesUsers)
{
    TestTexture* texture = MakeLive();
    EXPECT_GT(texture->GetTextureID(), 10) << "IDs come from the device";
    Texture::RegisterTextureID(texture->GetTextureID(), texture);
    // Kept in a local because the release sets the texture's own ID to 0, and the lookup below
    // needs the old one.
    const int id = texture->GetTextureID();
    TexEnv user;
    user.SetTexture(id, kTexDim2D, texture, nullptr);
    EXPECT_EQ(Texture::FindTextureByID(id), texture);
    EXPECT_TRUE(texture->ReleaseMainThreadResources());
    EXPECT_EQ(texture->GetTextureID(), 0);
    EXPECT_EQ(user.GetTexture(), nullptr);
    EXPECT_EQ(Texture::FindTextureByID(id), nullptr);
    Destroy(texture);
}

TEST_F(TextureObjectsTest, DestroyingTheUserFirstLeavesTheListClean)
{
    TestTexture texture;
    {
        // The inner scope ends the user before the texture, so the user's destructor has to take
        // it off the list.
        TexEnv user;
        user.SetTexture(texture.GetTextureID(), kTexDim2D, &texture, nullptr);
        EXPECT_EQ(texture.GetTexEnvUserCount(), 1);
    }
    EXPECT_EQ(texture.GetTexEnvUserCount(), 0);
}

TEST(GLTextureSettings, CheckConsistencyClampsFilterAndWrap)
{
    GLTextureSettings settings;
    // One value lies above its range and one below: 7 comes down to 2, and -3 goes up to 0.
    settings.m_FilterMode = 7;
    settings.m_WrapMode = -3;
    settings.CheckConsistency();
    EXPECT_EQ(settings.m_FilterMode, 2);
    EXPECT_EQ(settings.m_WrapMode, 0);
}
