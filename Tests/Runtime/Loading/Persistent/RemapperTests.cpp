// The remapper: ids handed out 2, 4, 6 ... per new location and kept per
// location, the preallocated range and its look-ups, removal by file and by
// id.
#include "Runtime/Player/Player.h"
#include "Runtime/Loading/Persistent/Remapper.h"

#include <gtest/gtest.h>

namespace RemapperTests
{
    class RemapperTest : public ::testing::Test
    {
    protected:
        void SetUp() override { InitializeRuntimeStatics(); }
    };

    TEST_F(RemapperTest, NewLocationsGetAscendingEvenIDsAndKeepThem)
    {
        Remapper remapper;
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(0, 1)), 2);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(1, 1)), 4);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(0, 7)), 6);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(0, 1)), 2);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(-1, 3)), 0);
        EXPECT_EQ(remapper.GetHighestInstanceID(), 6);

        ObjectLocation location;
        ASSERT_TRUE(remapper.InstanceIDToLocation(6, location));
        EXPECT_EQ(location, ObjectLocation(0, 7));
        EXPECT_FALSE(remapper.InstanceIDToLocation(8, location));
        EXPECT_EQ(location, ObjectLocation(-1, 0));
    }

    TEST_F(RemapperTest, PreallocatedRangeAnswersWithoutEntries)
    {
        Remapper remapper;
        remapper.GetOrCreateInstanceID(ObjectLocation(0, 1));
        const int h = remapper.GetHighestInstanceID();
        // Path IDs 1 and 5 of file 3: first = h + 2, last = first + 10.
        const int first = h + 2;
        remapper.SetHighestInstanceID(first + 10);
        remapper.SetPreallocatedRange(first, first + 10, 3);

        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(3, 1)), h + 4);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(3, 5)), h + 12);
        // Inside the range an id maps back even where no object exists.
        ObjectLocation location;
        ASSERT_TRUE(remapper.InstanceIDToLocation(h + 8, location));
        EXPECT_EQ(location, ObjectLocation(3, 3));
        EXPECT_EQ(remapper.GetMappedCount(), 1u);
        // Other files still get regular ids after the range.
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(4, 1)), h + 14);
        // A path ID beyond the range gets a mapped id, not one past its end
        // that another object will be given.
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(3, 9)), h + 16);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(3, -1)), h + 18);
        EXPECT_EQ(remapper.GetOrCreateInstanceID(ObjectLocation(3, 1 << 30)), h + 20);

        remapper.ClearPreallocatedRange();
        EXPECT_FALSE(remapper.InstanceIDToLocation(h + 4, location));
        EXPECT_FALSE(remapper.IsInPreallocatedRange(h + 4));
    }

    TEST_F(RemapperTest, RemovingAFileForgetsOnlyItsLocations)
    {
        Remapper remapper;
        const int a = remapper.GetOrCreateInstanceID(ObjectLocation(1, -5));
        const int b = remapper.GetOrCreateInstanceID(ObjectLocation(1, 2000000000));
        const int other = remapper.GetOrCreateInstanceID(ObjectLocation(2, 1));
        const int before = remapper.GetOrCreateInstanceID(ObjectLocation(0, 9));

        std::vector<int> removed;
        remapper.RemoveFileIndex(1, removed);
        EXPECT_EQ(removed, (std::vector<int> { a, b }));
        ObjectLocation location;
        EXPECT_FALSE(remapper.InstanceIDToLocation(a, location));
        EXPECT_TRUE(remapper.InstanceIDToLocation(other, location));
        EXPECT_TRUE(remapper.InstanceIDToLocation(before, location));
        // The location is new again and gets a new id.
        EXPECT_NE(remapper.GetOrCreateInstanceID(ObjectLocation(1, -5)), a);

        remapper.RemoveInstanceID(other);
        remapper.RemoveInstanceID(12345);
        EXPECT_FALSE(remapper.InstanceIDToLocation(other, location));
        EXPECT_NE(remapper.GetOrCreateInstanceID(ObjectLocation(2, 1)), other);
    }
}
