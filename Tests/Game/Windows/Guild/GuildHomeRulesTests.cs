// The guild home's leaving rule: a leader with others in the guild must
// stay, a leader alone is asked to dissolve it, anyone else to leave.
using NUnit.Framework;

[TestFixture]
public class GuildHomeRulesTests
{
    [TestCase(1, 2, null, TestName = "a leader with another member may not leave")]
    [TestCase(1, 1, GuildMainJoinWindow.DissolveTextKey, TestName = "a leader alone is asked to dissolve")]
    [TestCase(2, 1, GuildMainJoinWindow.LeaveTextKey, TestName = "a vice leader is asked to leave")]
    [TestCase(4, 5, GuildMainJoinWindow.LeaveTextKey, TestName = "a member is asked to leave")]
    public void LeavingByJobAndMembers(int job, int members, string key)
    {
        Guild g = new Guild { position = job, memberCount = members };
        Assert.AreEqual(key, GuildMainJoinWindow.LeaveConfirmationKey(g));
    }
}
