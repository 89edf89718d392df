// The settings managers on their own: key names both ways, the derived
// level list of the build settings, quality levels clamped, switched and
// applied, the player settings' stored encodings, and input axes driven frame
// by frame from key events. Stored forms are checked by writing and reading
// the managers' bytes.
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Runtime/Core/Managers/Cursor.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Settings/KeyNames.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Utility/NumericVersion.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SettingsManagerTests
{
    using TransferTestSupport::Bytes;

    template<class Manager>
    Bytes StoredBytes(Manager& manager)
    {
        return TransferTestSupport::WriteBytes(kNoTransferFlags,
            [&](BinaryWriteTransfer& transfer) { manager.VirtualTransferWrite(transfer); });
    }

    // Reads the bytes into the manager and runs the load repair; false on a
    // read error or when bytes are left over.
    template<class Manager>
    bool ReadStored(Manager& manager, const Bytes& bytes)
    {
        TransferTestSupport::ReadResult result = TransferTestSupport::ReadBytes(bytes, kNoTransferFlags,
            [&](BinaryReadTransfer& transfer) { manager.VirtualTransferRead(transfer); });
        manager.CheckConsistency();
        return !result.error && result.consumed == bytes.size();
    }

    class SettingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override { InitializeRuntimeStatics(); }
    };

    TEST(KeyNames, MapBothWays)
    {
        struct Case
        {
            const char* name;
            int code;
        };
        const Case cases[] = {
            { "a", 97 }, { "A", 0 }, { "%", 0 }, { "Space", 0 }, { "space", 32 }, { "return", 13 },
            { "enter", 271 }, { "joystick button 0", 330 }, { "joystick 11 button 19", 569 }, { "f15", 296 },
            { "world 95", 255 }, { "[9]", 265 }, { "undo", 322 }, { "mouse 6", 329 }, { "", 0 },
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(StringToKeyCode(c.name), c.code) << c.name;
            if (c.code != 0)
            {
                EXPECT_EQ(KeyCodeToString(c.code), c.name) << c.code;
            }
        }
        for (int unnamed : { 0, 37, 65, 90, 298, 570, -1 })
            EXPECT_EQ(KeyCodeToString(unnamed), "") << unnamed;
        int named = 0;
        for (int code = 0; code < kKeyCodeCount; ++code)
            named += KeyCodeToString(code).empty() ? 0 : 1;
        EXPECT_EQ(named, 478);
    }

    // The stored build settings: levels, the flags, the version, the unread
    // string and the class hashes given as (class, hash) pairs in file order.
    Bytes BuildSettingsBytes(std::vector<std::string> levels, const std::string& version,
        const std::vector<std::pair<int32_t, uint32_t>>& hashes)
    {
        return TransferTestSupport::WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
            transfer.Transfer(levels, "levels");
            uint8_t flags[14] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1 };
            for (uint8_t& flag : flags)
                transfer.Transfer(flag, "flag");
            transfer.Align();
            std::string stored = version;
            transfer.Transfer(stored, "m_Version");
            transfer.Align();
            std::string unread;
            transfer.Transfer(unread, "unread");
            transfer.Align();
            int32_t count = static_cast<int32_t>(hashes.size());
            transfer.Transfer(count, "size");
            for (auto pair : hashes)
            {
                transfer.Transfer(pair.first, "first");
                transfer.Transfer(pair.second, "second");
            }
        });
    }

    TEST_F(SettingsTest, BuildSettingsDeriveDataFilesAndNamesFromTheStoredLevels)
    {
        BuildSettings build(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(build,
            BuildSettingsBytes({ "Scenes/A.x", "Scenes/B.x", "Scenes/C.x" }, "4.6.1f1", { { 114, 7 }, { 4, 9 }, { 1, 5 } })));
        build.AwakeFromLoad(kAwakeLoadedFromFile);
        ASSERT_EQ(build.GetLevelCount(), 3);
        EXPECT_EQ(build.GetLevelDataFileName(0), "mainData");
        EXPECT_EQ(build.GetLevelDataFileName(1), "level0");
        EXPECT_EQ(build.GetLevelDataFileName(2), "level1");
        EXPECT_EQ(build.GetLevelDataFileName(-1), "");
        EXPECT_EQ(build.GetLevelDataFileName(3), "");
        EXPECT_EQ(build.GetLevelName(2), "C");
        EXPECT_EQ(build.GetLevelIndex("b"), 1);
        EXPECT_EQ(build.GetLevelIndex("D"), -1);
        EXPECT_EQ(build.GetNumericVersion(), GetNumericVersion("4.6.1f1"));
        EXPECT_FALSE(build.isDebugBuild);
        EXPECT_TRUE(build.usesOnMouseEvents);
        // Hashes stored out of class order are still found.
        EXPECT_EQ(build.GetClassHash(1), 5u);
        EXPECT_EQ(build.GetClassHash(114), 7u);
        EXPECT_EQ(build.GetClassHash(2), 0u);
        // The stored form is what the reader took.
        EXPECT_EQ(StoredBytes(build), BuildSettingsBytes({ "Scenes/A.x", "Scenes/B.x", "Scenes/C.x" }, "4.6.1f1",
                                          { { 1, 5 }, { 4, 9 }, { 114, 7 } }));
    }

    TEST_F(SettingsTest, BuildSettingsWithoutLevelsHaveTheMainDataOnly)
    {
        BuildSettings build(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(build, BuildSettingsBytes({}, "1.6.0", {})));
        build.AwakeFromLoad(kAwakeLoadedFromFile);
        EXPECT_EQ(build.GetLevelCount(), 1);
        EXPECT_EQ(build.GetLevelDataFileName(0), "mainData");
    }

    TEST_F(SettingsTest, BuildSettingsRefuseAHashCountBeyondTheBytes)
    {
        Bytes bytes = BuildSettingsBytes({ "A.x" }, "4.6.1f1", { { 1, 5 } });
        // The count of the hash map (4 bytes before its one pair) says a billion.
        const size_t countAt = bytes.size() - 12;
        bytes[countAt + 3] = 0x40;
        BuildSettings build(kMemBaseObject, kCreateObjectDefault);
        EXPECT_FALSE(ReadStored(build, bytes));
    }

    TEST_F(SettingsTest, QualityLevelsAreClampedOnLoading)
    {
        struct Case
        {
            int antiAliasing;
            int expectedAntiAliasing;
            int cascades;
            int expectedCascades;
        };
        const Case cases[] = { { 3, 2, 3, 2 }, { 6, 4, 0, 1 }, { 16, 8, 9, 4 }, { 1, 0, 2, 2 }, { -5, 0, 4, 4 } };
        for (const Case& c : cases)
        {
            QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
            quality.Reset();
            quality.GetLevelsForTesting()[0].antiAliasing = c.antiAliasing;
            quality.GetLevelsForTesting()[0].shadowCascades = c.cascades;
            quality.GetLevelsForTesting()[0].blendWeights = c.cascades;
            quality.GetLevelsForTesting()[0].lodBias = -1.0f;
            const Bytes bytes = StoredBytes(quality);
            QualitySettings read(kMemBaseObject, kCreateObjectDefault);
            ASSERT_TRUE(ReadStored(read, bytes));
            ASSERT_EQ(read.GetLevelCount(), 6);
            EXPECT_EQ(read.GetLevelsForTesting()[0].antiAliasing, c.expectedAntiAliasing) << c.antiAliasing;
            EXPECT_EQ(read.GetLevelsForTesting()[0].shadowCascades, c.expectedCascades) << c.cascades;
            EXPECT_EQ(read.GetLevelsForTesting()[0].blendWeights, c.expectedCascades) << c.cascades;
            EXPECT_EQ(read.GetLevelsForTesting()[0].lodBias, 0.0f);
            EXPECT_EQ(read.GetQualityLevel(), 3);
        }

        // An empty list becomes one copy of "Good", and a stored index
        // beyond the list the last level.
        QualitySettings empty(kMemBaseObject, kCreateObjectDefault);
        Bytes bytes = StoredBytes(empty);
        bytes[0] = 9;
        QualitySettings read(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(read, bytes));
        ASSERT_EQ(read.GetLevelNames(), std::vector<std::string> { "Good" });
        EXPECT_EQ(read.GetQualityLevel(), 0);
    }

    namespace QualityRecord
    {
        std::vector<std::string> s_Calls;
        int s_Preference = -1;
        void Reapply() { s_Calls.push_back("screen"); }
        void SetLOD(float bias, int maximum) { s_Calls.push_back("lod " + std::to_string(bias).substr(0, 3) + " " + std::to_string(maximum)); }
        void SetPreference(const char* key, int value)
        {
            s_Calls.push_back(std::string(key) + "=" + std::to_string(value));
            s_Preference = value;
        }
        int GetPreference(const char*, int fallback) { return s_Preference < 0 ? fallback : s_Preference; }
    }

    TEST_F(SettingsTest, QualityLevelsSwitchAndApply)
    {
        QualityApplyHooks& hooks = GetQualityApplyHooks();
        const QualityApplyHooks saved = hooks;
        hooks.reapplyScreenResolution = &QualityRecord::Reapply;
        hooks.setLODSettings = &QualityRecord::SetLOD;
        hooks.setPreferenceInt = &QualityRecord::SetPreference;
        hooks.getPreferenceInt = &QualityRecord::GetPreference;
        QualityRecord::s_Calls.clear();

        QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
        quality.Reset();
        quality.SetQualityLevel(99, false);
        EXPECT_EQ(quality.GetQualityLevel(), 5);
        quality.SetQualityLevel(-4, false);
        EXPECT_EQ(quality.GetQualityLevel(), 0);
        EXPECT_EQ(QualityRecord::s_Calls,
            (std::vector<std::string> { "NuvraGraphicsQuality=5", "lod 2.0 0", "NuvraGraphicsQuality=0", "lod 0.3 0" }));

        // Anti-aliasing changes from "Good" to "Beautiful", not from there to "Fantastic".
        quality.SetQualityLevel(3, true);
        QualityRecord::s_Calls.clear();
        quality.SetQualityLevel(4, true);
        EXPECT_EQ(QualityRecord::s_Calls.back(), "screen");
        QualityRecord::s_Calls.clear();
        quality.SetQualityLevel(5, true);
        EXPECT_NE(QualityRecord::s_Calls.back(), "screen");

        // An unchanged bias applies nothing; the stripped LOD level is a floor.
        QualityRecord::s_Calls.clear();
        quality.SetLODBias(2.0f);
        EXPECT_TRUE(QualityRecord::s_Calls.empty());
        quality.SetStrippedMaximumLODLevel(2);
        quality.SetLODBias(1.0f);
        EXPECT_EQ(QualityRecord::s_Calls, (std::vector<std::string> { "lod 1.0 2" }));

        // The preference wins over the stored index when the manager loads.
        QualityRecord::s_Preference = 1;
        QualitySettings loaded(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(loaded, StoredBytes(quality)));
        loaded.AwakeFromLoad(kAwakeLoadedFromFile);
        EXPECT_EQ(loaded.GetQualityLevel(), 1);
        hooks = saved;
    }

    TEST_F(SettingsTest, PlayerSettingsConvertAndClampStoredValues)
    {
        struct Case
        {
            int storedResolution;
            int resolution;
            int storedColorSpace;
            int colorSpace;
            int storedPath;
            int path;
        };
        const Case cases[] = { { 1, 6, 5, 1, -1, 0 }, { 2, 0, -3, 0, 7, 2 }, { 3, 3, 1, 1, 1, 1 } };
        for (const Case& c : cases)
        {
            // The write stores the value in memory before it converts it.
            PlayerSettings stored(kMemBaseObject, kCreateObjectDefault);
            stored.targetResolution = c.storedResolution;
            stored.m_ActiveColorSpace = c.storedColorSpace;
            stored.m_RenderingPath = c.storedPath;
            const Bytes bytes = StoredBytes(stored);
            PlayerSettings read(kMemBaseObject, kCreateObjectDefault);
            ASSERT_TRUE(ReadStored(read, bytes));
            EXPECT_EQ(read.targetResolution, c.resolution) << c.storedResolution;
            EXPECT_EQ(read.GetDesiredColorSpace(), c.colorSpace) << c.storedColorSpace;
            EXPECT_EQ(read.m_RenderingPath, c.path) << c.storedPath;
            EXPECT_EQ(read.iPhoneBundleIdentifier, "com.Company.ProductName");
        }
        PlayerSettings settings(kMemBaseObject, kCreateObjectDefault);
        settings.allowedAutorotateToLandscapeLeft = false;
        EXPECT_TRUE(settings.GetAutoRotationAllowed(0));
        EXPECT_FALSE(settings.GetAutoRotationAllowed(3));
        LogCapture console;
        EXPECT_FALSE(settings.GetAutoRotationAllowed(4));
        EXPECT_NE(console.Text().find("orientation out of range"), std::string::npos);
    }
}

namespace InputManagerTests
{
    using SettingsManagerTests::ReadStored;
    using SettingsManagerTests::StoredBytes;
    using TransferTestSupport::Bytes;

    class InputTest : public ::testing::Test
    {
    protected:
        void SetUp() override { InitializeRuntimeStatics(); }
        InputManager input { kMemBaseObject, kCreateObjectDefault };
    };

    // One frame of a scripted timeline: key events, the frame's evaluation at
    // 0.1 s, and what the default axes read before the end-of-frame clear.
    struct Frame
    {
        std::vector<std::pair<const char*, bool>> keys;
        float horizontal;
        float horizontalRaw;
        bool fireDown;
        bool fireHeld;
        bool fireUp;
    };

    TEST_F(InputTest, DefaultAxesFollowAKeyTimelineFrameByFrame)
    {
        // Horizontal: sensitivity 3, gravity 3, snap. Fire1: left ctrl or mouse 0.
        const Frame frames[] = {
            { { { "right", true } }, 0.3f, 1.0f, false, false, false },
            { {}, 0.6f, 1.0f, false, false, false },
            { { { "d", true } }, 0.9f, 1.0f, false, false, false },
            { {}, 1.0f, 1.0f, false, false, false },
            // Both directions held: the value stays.
            { { { "left", true } }, 1.0f, 0.0f, false, false, false },
            // Only left now: snap jumps to 0 first.
            { { { "right", false }, { "d", false } }, 0.0f, -1.0f, false, false, false },
            { {}, -0.3f, -1.0f, false, false, false },
            // Released: gravity brings it back without crossing 0.
            { { { "left", false } }, 0.0f, 0.0f, false, false, false },
            // Pressed and released within one frame still counts as held.
            { { { "mouse 0", true }, { "mouse 0", false } }, 0.0f, 0.0f, true, true, true },
            { { { "left ctrl", true } }, 0.0f, 0.0f, true, true, false },
            { {}, 0.0f, 0.0f, false, true, false },
            { { { "left ctrl", false } }, 0.0f, 0.0f, false, false, true },
        };
        int number = 0;
        for (const Frame& frame : frames)
        {
            for (const auto& [key, down] : frame.keys)
                input.SetKeyState(StringToKeyCode(key), down);
            input.ProcessInput(0.1f);
            EXPECT_NEAR(input.GetAxis("Horizontal"), frame.horizontal, 1e-5f) << "frame " << number;
            EXPECT_EQ(input.GetAxisRaw("Horizontal"), frame.horizontalRaw) << "frame " << number;
            EXPECT_EQ(input.GetButtonDown("Fire1"), frame.fireDown) << "frame " << number;
            EXPECT_EQ(input.GetButton("Fire1"), frame.fireHeld) << "frame " << number;
            EXPECT_EQ(input.GetButtonUp("Fire1"), frame.fireUp) << "frame " << number;
            input.ClearFrameInput();
            ++number;
        }
    }

    TEST_F(InputTest, JoysticksCombineAndPassTheDeadZone)
    {
        input.SetJoystickPosition(1, 0, 0.5f);
        input.SetJoystickPosition(2, 0, -0.6f);
        input.SetJoystickPosition(3, 1, 0.1f);
        input.ProcessInput(0.1f);
        EXPECT_EQ(input.GetJoystickPosition(0, 0), -0.6f);
        // (0.6 - 0.19) / (1 - 0.19), negative; the vertical axis inside the dead zone.
        EXPECT_NEAR(input.GetAxis("Horizontal"), -(0.6f - 0.19f) / 0.81f, 1e-5f);
        EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
        // Outside the table: nothing read, nothing written.
        input.SetJoystickPosition(12, 0, 1.0f);
        input.SetJoystickPosition(0, -1, 1.0f);
        EXPECT_EQ(input.GetJoystickPosition(12, 0), 0.0f);
        EXPECT_EQ(input.GetJoystickPosition(1, 20), 0.0f);
    }

    TEST_F(InputTest, KeyCodesOutsideTheTableAreIgnored)
    {
        for (int key : { -1, 570, 100000, -100000 })
        {
            input.SetKeyState(key, true);
            EXPECT_FALSE(input.GetKey(key)) << key;
            EXPECT_FALSE(input.GetKeyDown(key)) << key;
        }
        EXPECT_FALSE(input.GetAnyKey());
        input.SetKeyState(569, true);
        EXPECT_TRUE(input.GetKeyDown(569));
        EXPECT_TRUE(input.GetAnyKeyDown());
    }

    TEST_F(InputTest, StoredAxesNameTheirKeysAndReplaceTheList)
    {
        std::vector<InputAxis> axes;
        axes.push_back(InputAxis::MakeKeyAxis("Turn", StringToKeyCode("e"), StringToKeyCode("q"), 0, 0));
        axes.push_back(InputAxis::MakeButtonAxis("Shout", StringToKeyCode("joystick 3 button 4"), 0));
        input.SetAxes(axes);
        const Bytes bytes = StoredBytes(input);
        // Key names are in the bytes, not codes.
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_NE(text.find("joystick 3 button 4"), std::string::npos);

        InputManager read(kMemBaseObject, kCreateObjectDefault);
        ASSERT_EQ(read.GetAxes().size(), 18u);
        read.SetKeyState(StringToKeyCode("e"), true);
        ASSERT_TRUE(ReadStored(read, bytes));
        ASSERT_EQ(read.GetAxes().size(), 2u);
        EXPECT_EQ(read.GetAxes()[0].positiveButton, StringToKeyCode("e"));
        EXPECT_EQ(read.GetAxes()[0].negativeButton, StringToKeyCode("q"));
        EXPECT_EQ(read.GetAxes()[1].positiveButton, 330 + 20 * 3 + 4);
        EXPECT_EQ(read.GetAxes()[0].gravity, 3.0f);
        EXPECT_TRUE(read.GetAxes()[0].snap);
        // Loading clears the input state.
        EXPECT_FALSE(read.GetAnyKey());

        // An unknown key name reads as no key.
        std::string edited = text;
        edited.replace(edited.find("joystick 3 button 4"), 19, "joystick 3 button X");
        InputManager unknown(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(unknown, Bytes(edited.begin(), edited.end())));
        EXPECT_EQ(unknown.GetAxes()[1].positiveButton, 0);
    }

    TEST_F(InputTest, NameQueriesTakeTheLargestMagnitudeAndTheFirstOnTies)
    {
        std::vector<InputAxis> axes(2, InputAxis::MakeKeyAxis("Horizontal", 0, 0, 0, 0));
        axes[0].value = 0.3f;
        axes[1].value = -0.7f;
        input.SetAxes(axes);
        EXPECT_EQ(input.GetAxis("Horizontal"), -0.7f);
        axes[0].value = 0.5f;
        axes[1].value = -0.5f;
        input.SetAxes(axes);
        EXPECT_EQ(input.GetAxis("Horizontal"), 0.5f);
        EXPECT_EQ(input.GetAxis("horizontal"), 0.0f);
    }
}

namespace TagManagerTests
{
    using SettingsManagerTests::ReadStored;
    using SettingsManagerTests::StoredBytes;
    using TransferTestSupport::Bytes;

    // The stored tag settings: a tag list, 32 layer names and no sorting layers.
    Bytes TagSettingsBytes(const std::vector<std::string>& tags, const std::vector<std::pair<int, std::string>>& layers)
    {
        return TransferTestSupport::WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
            std::vector<std::string> list = tags;
            transfer.Transfer(list, "tags");
            for (int index = 0; index < 32; ++index)
            {
                std::string name;
                for (const auto& layer : layers)
                {
                    if (layer.first == index)
                        name = layer.second;
                }
                transfer.Transfer(name, "layer");
                transfer.Align();
            }
            int32_t sortingLayers = 0;
            transfer.Transfer(sortingLayers, "size");
        });
    }

    class TagTest : public ::testing::Test
    {
    protected:
        void SetUp() override { InitializeRuntimeStatics(); }
        void TearDown() override { RegisterDefaultTagsAndLayers(); }
    };

    TEST_F(TagTest, StoredTagsAndLayersRegisterAndWriteBack)
    {
        TagManager tags(kMemBaseObject, kCreateObjectDefault);
        const Bytes stored = TagSettingsBytes({ "Enemy", "Pickup", "" }, { { 0, "Renamed" }, { 8, "Characters" }, { 31, "Last" } });
        ASSERT_TRUE(ReadStored(tags, stored));
        EXPECT_EQ(StringToTag("Enemy"), 20000);
        EXPECT_EQ(TagToString(20001), "Pickup");
        EXPECT_EQ(StringToTag("Player"), 6);
        // Built-in layer names cannot be changed by data.
        EXPECT_EQ(LayerToString(0), "Default");
        EXPECT_EQ(StringToLayer("Renamed"), -1);
        EXPECT_EQ(StringToLayer("Last"), 31);
        // A sorting layer list without a default gets one.
        ASSERT_EQ(tags.GetSortingLayerCount(), 1);
        EXPECT_EQ(tags.GetSortingLayer(0).name, "Default");

        // Written back, the registries give the same settings (the built-in
        // layers under their engine names), and reading them again changes nothing.
        const Bytes written = StoredBytes(tags);
        TagManager again(kMemBaseObject, kCreateObjectDefault);
        ASSERT_TRUE(ReadStored(again, written));
        EXPECT_EQ(StoredBytes(again), written);
        EXPECT_EQ(TagToString(20001), "Pickup");
        EXPECT_EQ(StringToLayer("Characters"), 8);
    }

    TEST_F(TagTest, UserTagsBeyondTheTagFieldAreNotRegistered)
    {
        // Tag ids are stored in 16 bits; the list is cut where the ids the
        // settings write back end.
        std::vector<std::string> many;
        for (int i = 0; i < 50000; ++i)
            many.push_back("tag" + std::to_string(i));
        TagManager tags(kMemBaseObject, kCreateObjectDefault);
        LogCapture console;
        ASSERT_TRUE(ReadStored(tags, TagSettingsBytes(many, {})));
        EXPECT_NE(console.Text().find("only the first 10001 are registered"), std::string::npos) << console.Text();
        EXPECT_EQ(StringToTag("tag10000"), 30000);
        EXPECT_EQ(StringToTag("tag10001"), -1);
        EXPECT_EQ(StringToTag("tag45535"), -1);
    }
}

namespace CursorTests
{
    TEST(CursorState, CachesOneEntryPerTextureAndFallsBackToTheDefault)
    {
        Cursor::Cleanup();
        Cursor& cursor = Cursor::Get();
        // No default yet: null gives the all-zero cursor.
        cursor.SetCursor(0, 0, 1.0f, 1.0f, 0);
        EXPECT_EQ(cursor.GetCurrent().textureInstanceID, 0);
        cursor.SetDefaultCursor(0, 3.0f, 3.0f);
        EXPECT_FALSE(cursor.IsDefaultSet());

        cursor.SetCursor(100, 7, 2.0f, 2.0f, 0);
        cursor.SetCursor(100, 7, 2.0f + 1e-7f, 2.0f, 0);
        EXPECT_EQ(cursor.GetCurrent().hotspotX, 2.0f);
        EXPECT_EQ(cursor.GetCacheSize(), 1u);
        cursor.SetCursor(100, 7, 5.0f, 6.0f, 0);
        EXPECT_EQ(cursor.GetCacheSize(), 1u);
        EXPECT_EQ(cursor.GetCurrent().hotspotY, 6.0f);

        cursor.SetDefaultCursor(200, 1.0f, 2.0f);
        cursor.SetCursor(100, 7, 5.0f, 6.0f, 0);
        cursor.SetCursor(0, 0, 0.0f, 0.0f, 0);
        EXPECT_EQ(cursor.GetCurrent().textureInstanceID, 200);
        EXPECT_EQ(cursor.GetCurrent().hotspotY, 2.0f);
        Cursor::Cleanup();
    }
}
