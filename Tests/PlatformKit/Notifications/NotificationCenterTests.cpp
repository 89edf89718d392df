// The notification centre: name and sender filters, user info, removal and
// registration while a post runs.
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The expected list fixes the order as well as the content: observers hear a post in the order
// they were added. A null sender or an empty name leaves that filter open, and an observer that
// sets both must match both.
TEST(NotificationCenter, MatchesByNameAndSenderWithUserInfo)
{
    plat::NotificationCenter center;
    int sender1 = 0, sender2 = 0, observer = 0;
    std::vector<std::string> heard;
    center.addObserver(&observer, "kNuvraOnOpenURL", nullptr, [&](const plat::Notification& n) {
        // The second post carries no user info, so the missing "url" must read as empty text and
        // leave just "any:".
        heard.push_back("any:" + n.userInfo["url"].asString());
    });
    center.addObserver(&observer, "kNuvraOnOpenURL", &sender1, [&](const plat::Notification& n) {
        EXPECT_EQ(n.object, &sender1);
        heard.push_back("s1");
    });
    center.addObserver(&observer, "", nullptr, [&](const plat::Notification& n) { heard.push_back("all:" + n.name); });

    plat::Value info;
    info.set("url", "nuvra://x");
    center.post("kNuvraOnOpenURL", &sender1, info);
    center.post("kNuvraOnOpenURL", &sender2);
    center.post("other", nullptr);
    // The first post reaches three observers. The second comes from sender2, so "s1" is skipped,
    // and "other" reaches just the observer with the empty name.
    EXPECT_EQ(heard, (std::vector<std::string>{"any:nuvra://x", "s1", "all:kNuvraOnOpenURL", "any:", "all:kNuvraOnOpenURL", "all:other"}));
}

TEST(NotificationCenter, RemovesByIdObserverAndName)
{
    plat::NotificationCenter center;
    int a = 0, b = 0, calls = 0;
    auto count = [&](const plat::Notification&) { ++calls; };
    plat::ObserverId id = center.addObserver(&a, "x", nullptr, count);
    center.addObserver(&a, "y", nullptr, count);
    center.addObserver(&b, "x", nullptr, count);
    // Takes away a's registration for "y" and leaves its "x" one for the removal by id below.
    center.removeObserver(&a, "y");
    center.post("y");
    EXPECT_EQ(calls, 0);
    center.removeObserver(id);
    // With the id gone, b is the one observer left on "x", so calls goes from 0 to 1; a failed
    // removal would give 2.
    center.post("x");
    EXPECT_EQ(calls, 1);
    center.removeObserver(&b);
    center.post("x");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST(NotificationCenter, ChangesDuringAPostApplyToLaterObserversOnly)
{
    plat::NotificationCenter center;
    int owner = 0;
    std::vector<std::string> heard;
    // Captured by reference because the id does not exist until the second registration returns;
    // the first observer reads it when the post runs.
    plat::ObserverId second = 0;
    center.addObserver(&owner, "n", nullptr, [&](const plat::Notification&) {
        heard.push_back("first");
        center.removeObserver(second);
        center.addObserver(&owner, "n", nullptr, [&](const plat::Notification&) { heard.push_back("late"); });
    });
    second = center.addObserver(&owner, "n", nullptr, [&](const plat::Notification&) { heard.push_back("second"); });
    center.post("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // A nested post from an observer is delivered in full.
    heard.clear();
    int nestedOwner = 0;
    // Also drops the "late" observer, which was registered under the same owner.
    center.removeObserver(&owner);
    center.addObserver(&nestedOwner, "outer", nullptr, [&](const plat::Notification&) { center.post("inner"); });
    center.addObserver(&nestedOwner, "inner", nullptr, [&](const plat::Notification&) { heard.push_back("inner"); });
    center.post("outer");
    EXPECT_EQ(heard, (std::vector<std::string>{"inner"}));
}
