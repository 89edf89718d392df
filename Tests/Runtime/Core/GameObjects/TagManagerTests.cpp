// The tag and layer registries: the built-in names, user registrations with
// the first-one-wins rule and its messages, and the bad layer index.
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

// Checks the tag and layer registries through free functions that turn a number into a name and a
// name into a number. A name that is not registered gives -1, and a number without a name gives
// the empty string. The registries outlive a single test, so the tests that depend on their
// contents call RegisterDefaultTagsAndLayers first, which also removes earlier user entries.
TEST(TagManagerTest, BuiltInTagsAndLayersResolveBothWays)
{
    RegisterDefaultTagsAndLayers();
    const std::pair<unsigned, const char*> tags[] = {
        { 0, "Untagged" }, { 1, "Respawn" }, { 2, "Finish" }, { 3, "EditorOnly" },
        { 5, "MainCamera" }, { 6, "Player" }, { 7, "GameController" },
    };
    for (const auto& tag : tags)
    {
        EXPECT_EQ(StringToTag(tag.second), static_cast<int>(tag.first));
        EXPECT_EQ(TagToString(tag.first), tag.second);
    }
    EXPECT_EQ(TagToString(4), "");
    EXPECT_EQ(StringToTag("untagged"), -1) << "names are case-sensitive";
    EXPECT_EQ(StringToTag(""), -1);

    EXPECT_EQ(StringToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerToString(5), "UI");
    for (unsigned unnamed : { 3u, 6u, 7u, 8u, 31u })
        EXPECT_EQ(LayerToString(unnamed), "") << unnamed;
}

TEST(TagManagerTest, FirstRegistrationWinsAndRepeatsAreLogged)
{
    RegisterDefaultTagsAndLayers();
    LogCapture log;
    RegisterTag(kFirstUserTagID, "Enemy");
    // The second number still gets the name, so both numbers resolve to "Enemy", while the name
    // keeps resolving to the first number.
    RegisterTag(kFirstUserTagID + 1, "Enemy");
    EXPECT_EQ(StringToTag("Enemy"), static_cast<int>(kFirstUserTagID));
    EXPECT_EQ(TagToString(kFirstUserTagID + 1), "Enemy");
    EXPECT_TRUE(log.Contains("Default GameObject Tag: Enemy already registered"));

    RegisterLayer(8, "Ground");
    // For layers the clash is on the index: 8 is taken, so "Sky" is refused and "Ground" stays.
    RegisterLayer(8, "Sky");
    EXPECT_EQ(LayerToString(8), "Ground");
    EXPECT_TRUE(log.Contains("Default GameObject BitMask for name: Sky already registered"));

    // The defaults replace everything registered before.
    RegisterDefaultTagsAndLayers();
    EXPECT_EQ(StringToTag("Enemy"), -1);
    EXPECT_EQ(LayerToString(8), "");
}

TEST(TagManagerTest, LayerIndexOutOfBoundsLogsAndGivesTheEmptyName)
{
    LogCapture log;
    EXPECT_EQ(LayerToString(32), "");
    // The cast turns -1 into the largest unsigned value, the far end of the range that starts at
    // 32.
    EXPECT_EQ(LayerToString(static_cast<unsigned>(-1)), "");
    EXPECT_TRUE(log.Contains("Layer index out of bounds"));
}
