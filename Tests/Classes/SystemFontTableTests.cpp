// The system font table: queries over the rows, and every row checked
// against the font library's own answers for the installed font files.
#include "Classes/ShellState.h"
#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/SystemFontTable.h"
#include "PlatformKit/App/Device.h"
#include "Tests/Classes/Support/ShellDelegateScope.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

struct SystemFonts : ::testing::Test
{
    // The flags are computed from the system version that the shell's delegate answers. The
    // members are constructed before SetUp runs, so the delegate is in place by then. Each test
    // gets a new fixture and thus an empty table.
    void SetUp() override { ComputeOSVersionFlags(); }
    ShellDelegateScope shell;
    SystemFontTable table;
};

TEST_F(SystemFonts, QueriesAnswerListedFoundAndFaceCount)
{
    // The first query on an empty table fills it; no test here has to do so beforehand.
    SystemFontQuery q = GetSystemFontInfo(table, "wqy-microhei", 1);
    EXPECT_TRUE(q.listed);
    EXPECT_TRUE(q.found);
    EXPECT_EQ(q.faceCount, 2);
    EXPECT_STREQ(q.info.familyName, "WenQuanYi Micro Hei Mono");
    EXPECT_EQ(q.info.faceFlags & 1, 1); // scalable

    q = GetSystemFontInfo(table, "wqy-microhei", 5);
    // A known file with a missing face is still listed and reports its face count, so a caller can
    // tell a bad index from an unknown file.
    EXPECT_TRUE(q.listed);
    EXPECT_FALSE(q.found);
    EXPECT_EQ(q.faceCount, 2);

    q = GetSystemFontInfo(table, "DejaVuSerif-BoldItalic", 0);
    EXPECT_STREQ(q.info.styleName, "Bold Italic");
    // The style flags add up as in FreeType: 1 for italic and 2 for bold.
    EXPECT_EQ(q.info.styleFlags, 3);

    EXPECT_FALSE(GetSystemFontInfo(table, "NotAFont", 0).listed);
    EXPECT_FALSE(GetSystemFontInfo(table, "dejavusans", 0).listed); // keys compare byte by byte

    const size_t files = table.size();
    GetSystemFontInfo(table, "DejaVuSans", 0);
    EXPECT_EQ(table.size(), files); // a second query adds nothing
}

TEST_F(SystemFonts, AFilledTableIsLeftAloneAndOldSystemsGetNoRows)
{
    AddSystemFont(table, "Mine", 0, "Mine", "Regular", 0, 1);
    AddSystemFont(table, "Mine", 0, "Mine", "Bold", 2, 1); // replaces the row
    // Filling does nothing to a table that has rows, so the single row from above must survive.
    FillSystemFontTable(table);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_STREQ(table["Mine"][0].styleName, "Bold");

    plat::Device& device = plat::Device::current();
    // The device object is shared by the whole process, so the version is saved here and put back
    // at the end, or later tests would run as an old system.
    const std::string version = device.systemVersion();
    device.setSystemVersion("4.1");
    // The flags do not follow the version by themselves and are computed again after each change,
    // also after the restore.
    ComputeOSVersionFlags();
    SystemFontTable old;
    EXPECT_FALSE(GetSystemFontInfo(old, "DejaVuSans", 0).listed);
    device.setSystemVersion(version);
    ComputeOSVersionFlags();
}

TEST(SystemFontFileKey, IsTheNameWithoutFolderAndExtension)
{
    EXPECT_EQ(SystemFontFileKey("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), "DejaVuSans-Bold");
    // Just the last extension is cut, so earlier dots stay part of the key.
    EXPECT_EQ(SystemFontFileKey("a.b.ttc"), "a.b");
    EXPECT_EQ(SystemFontFileKey("/x/NoExtension"), "NoExtension");
}

TEST_F(SystemFonts, RowsMatchTheFontLibraryForEveryInstalledFile)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    int checked = 0;
    for (const std::string& folder : GetSystemFontFolders())
    {
        std::error_code ec;
        // With an error code a folder that does not exist ends the loop instead of throwing.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        {
            const std::string path = it->path().string();
            const SystemFontQuery listed = GetSystemFontInfo(table, SystemFontFileKey(path), 0);
            if (!listed.listed)
                continue;
            FT_Face face = nullptr;
            // Index -1 asks FreeType for the number of faces without choosing one.
            ASSERT_EQ(FT_New_Face(library, path.c_str(), -1, &face), 0) << path;
            const long faces = face->num_faces;
            FT_Done_Face(face);
            EXPECT_EQ(listed.faceCount, faces) << path;
            for (long index = 0; index < faces; ++index)
            {
                ASSERT_EQ(FT_New_Face(library, path.c_str(), index, &face), 0);
                const SystemFontQuery q = GetSystemFontInfo(table, SystemFontFileKey(path), static_cast<int32_t>(index));
                ASSERT_TRUE(q.found) << path << " face " << index;
                // Two families answer under the names game fonts ask for.
                std::string family = face->family_name;
                if (family == "Liberation Sans")
                    family = "Arial";
                else if (family == "WenQuanYi Micro Hei")
                    family = "Microsoft YaHei";
                // The family is a std::string, so this compares text; the style names are both
                // plain C strings and need STREQ.
                EXPECT_EQ(q.info.familyName, family) << path;
                EXPECT_STREQ(q.info.styleName, face->style_name) << path;
                // FreeType keeps the count of named instances in the high half of style_flags, so
                // the low 16 bits alone are compared.
                EXPECT_EQ(q.info.styleFlags, static_cast<int32_t>(face->style_flags & 0xFFFF)) << path;
                EXPECT_EQ(q.info.faceFlags, static_cast<int32_t>(face->face_flags)) << path;
                FT_Done_Face(face);
                // Counts faces, not files: wqy-microhei alone adds two.
                ++checked;
            }
        }
    }
    FT_Done_FreeType(library);
    // A machine without these fonts skips the test, since no row was compared.
    if (checked == 0)
        GTEST_SKIP() << "none of the listed font packages is installed";
    // The bootstrap installs DejaVu and WenQuanYi Micro Hei.
    EXPECT_GE(checked, 3);
}
