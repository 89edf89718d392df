// The guild's member rules: leaving (a leader with others in the guild must
// stay, a leader alone is asked to dissolve it, anyone else to leave), the
// management buttons by the player's job and the member's.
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

    // own job, a vice leader exists, the member is it, the member has job 3
    // -> transfer, vice button, its appoint label, expel (-1 as built),
    // give-job-3 label.
    [TestCase(1, true, true, false, true, true, false, 1, true, TestName = "the leader on the vice leader: dismiss")]
    [TestCase(1, true, false, true, true, false, true, 1, false, TestName = "the leader on another while a vice leader exists: no vice button; an elder is unmade")]
    [TestCase(1, false, false, false, true, true, true, 1, true, TestName = "the leader with no vice leader: appoint")]
    [TestCase(2, false, false, false, false, false, true, 1, true, TestName = "a vice leader: no transfer, no vice button, the expel")]
    [TestCase(4, false, false, false, false, false, true, -1, true, TestName = "a member: the expel as built")]
    public void ManagementButtonsByJob(int own, bool hasVice, bool isVice, bool hasJob3,
        bool transfer, bool vice, bool appoint, int expel, bool give)
    {
        GuildManagerWindow.Buttons b = GuildManagerWindow.For(own, hasVice, isVice, hasJob3);
        Assert.AreEqual(new object[] { transfer, vice, give, expel < 0 ? (bool?)null : expel == 1 },
            new object[] { b.transfer, b.vice, b.giveJob3, b.expel });
        if (vice) Assert.AreEqual(appoint, b.appoint);
    }

    // The invitations' sort values -> the guilds' order: the highest first,
    // equal values in the order they came.
    [TestCase(new[] { 1, 3, 2 }, "b,c,a", TestName = "the highest sort value first")]
    [TestCase(new[] { 2, 5, 2, 5 }, "b,d,a,c", TestName = "equal values keep their order")]
    [TestCase(new int[0], "", TestName = "no invitation, no row")]
    public void InvitingGuildsBySortValue(int[] values, string order)
    {
        System.Collections.Generic.List<GuildRankInfo> held = new System.Collections.Generic.List<GuildRankInfo>();
        for (int i = 0; i < values.Length; i++) held.Add(new GuildRankInfo { guildId = ((char)('a' + i)).ToString(), value6 = values[i] });
        Assert.AreEqual(order, string.Join(",", GuildJoinList.Sorted(held).ConvertAll(g => g.guildId).ToArray()));
        Assert.IsNull(GuildJoinList.Sorted(null), "no list held, none to show");
    }

    // A ranking's values -> the rows of a ten-row board they fill.
    [TestCase(new[] { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }, 10, new[] { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, TestName = "of twelve entries the board's ten rows fill")]
    [TestCase(new[] { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 }, 8, new[] { 0, 1, 2, 3, 4, 5, 6, 7 }, TestName = "of eleven entries as many as the rows")]
    [TestCase(new[] { 5, 0, 4, 0 }, 10, new[] { 0, 2 }, TestName = "an entry at 0 leaves its row")]
    [TestCase(new[] { 5, 4, 3 }, 2, new[] { 0, 1 }, TestName = "a short list never fills past the rows")]
    [TestCase(new int[0], 10, new int[0], TestName = "no entry, no row")]
    public void ARankingFillsTheBoardsRows(int[] values, int rows, int[] filled)
    {
        System.Collections.Generic.List<GuildRankBoard.Entry> ranking = new System.Collections.Generic.List<GuildRankBoard.Entry>();
        foreach (int v in values) ranking.Add(new GuildRankBoard.Entry { value = v });
        Assert.AreEqual(filled, GuildRankBoard.FilledRows(ranking, rows).ToArray());
    }

    [TestCase("  ", "", TestName = "spaces only are no name")]
    [TestCase(" An n ", "Ann", TestName = "the spaces inside a name are dropped")]
    public void InviteSearchDropsSpaces(string typed, string searched)
    {
        Assert.AreEqual(searched, GuildInviteMinWindow.SearchText(typed));
    }

    // A written notice shows to everyone; an empty one invites the leader and
    // the vice leader to write it and shows nothing to the others.
    [TestCase("Raid at nine", 1, "Raid at nine", TestName = "a notice shows to the leader")]
    [TestCase("Raid at nine", 4, "Raid at nine", TestName = "a notice shows to a member")]
    [TestCase("", 1, "write one", TestName = "an empty notice invites the leader")]
    [TestCase("", 2, "write one", TestName = "an empty notice invites the vice leader")]
    [TestCase("", 3, "", TestName = "an empty notice shows nothing to an elder")]
    [TestCase("", 4, "", TestName = "an empty notice shows nothing to a member")]
    public void AnEmptyNoticeInvitesOnlyItsEditors(string notice, int position, string shown)
    {
        TextTableManager.GetInstance().SetText(GuildMainJoinWindow.EmptyNoticeTextKey, "write one");
        Assert.AreEqual(shown, GuildMainJoinWindow.ShownNotice(notice, position));
    }

    // A message's text -> its one-line parts: never throws; missing parts
    // are empty and the third keeps the rest of the text.
    [TestCase("12:30 Ann joined", "12:30|Ann|joined", TestName = "three parts")]
    [TestCase("12:30 Ann gave 300 funds", "12:30|Ann|gave 300 funds", TestName = "the rest stays in the third part")]
    [TestCase("hello", "hello||", TestName = "one part, two empty")]
    [TestCase("", "||", TestName = "no text, three empty parts")]
    [TestCase(null, "||", TestName = "no message text at all")]
    public void AGuildMessageSplitsIntoThreeParts(string text, string parts)
    {
        Assert.AreEqual(parts, string.Join("|", GuildMessageLine.Parts(text)));
    }

    [TestCase(1, true, TestName = "the leader manages")]
    [TestCase(2, true, TestName = "the vice leader manages")]
    [TestCase(3, false, TestName = "an elder does not")]
    [TestCase(4, false, TestName = "a member does not")]
    public void TheInfoPanelsManagingButtonIsTheManagers(int position, bool shown)
    {
        Assert.AreEqual(shown, GuildMainInfoView.ShowsPostButton(position));
    }

    // The third building's marker: the part of the level's picture number
    // less one, held within the parts; nothing placed for no parts or a part
    // that does not read.
    [TestCase("-60,60#-40,64#-20,68", 0, true, -60f, 60f, TestName = "the first picture's place")]
    [TestCase("-60,60#-40,64#-20,68", 2, true, -20f, 68f, TestName = "the last picture's place")]
    [TestCase("-60,60#-40,64#-20,68", -1, true, -60f, 60f, TestName = "level 0's picture before the first: the first")]
    [TestCase("-60,60#-40,64#-20,68", 9, true, -20f, 68f, TestName = "past the last: the last")]
    [TestCase("5,7", 3, true, 5f, 7f, TestName = "one place for every picture")]
    [TestCase("", 0, false, 0f, 0f, TestName = "no places: nothing placed")]
    [TestCase("-60,60#oops", 1, false, 0f, 0f, TestName = "a part that does not read: nothing placed")]
    [TestCase("12", 0, false, 0f, 0f, TestName = "a part without its second number: nothing placed")]
    public void TheLevelMarkerIsPlacedByThePictureOfTheLevel(string positions, int index, bool placed, float x, float y)
    {
        RecordingSink sink = new RecordingSink();
        EngineLog.Sink = sink;
        try
        {
            NuvraEngine.Vector3 at;
            Assert.AreEqual(placed, GuildMainWindow.MarkerPosition(positions, index, out at));
            Assert.AreEqual(new[] { x, y, 0f }, new[] { at.x, at.y, at.z });
            Assert.AreEqual(placed || positions == "" ? 0 : 1, sink.lines.FindAll(l => l.StartsWith("warn:")).Count,
                "a part that does not read is told in the log");
        }
        finally
        {
            EngineLog.Sink = null;
        }
    }
    // A building's next level: the hall's level it needs and the funds it
    // costs; the action is shut with the first want the guild has.
    [TestCase(1, 1000, 1, 500, null, TestName = "a hall at the level and funds enough build")]
    [TestCase(1, 1000, 2, 500, "The main hall must reach level 2 first.", TestName = "a hall below the level shuts the action")]
    [TestCase(2, 499, 2, 500, "The guild needs more funds.", TestName = "funds one short shut the action")]
    [TestCase(0, 100, 1, 500, "The main hall must reach level 1 first.", TestName = "the hall's want is told before the funds'")]
    public void ABuildingsActionStandsShutWhileTheGuildCannotTakeIt(int hall, int funds, int needed, int cost, string why)
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        GuildManager m = GuildManager.GetInstance();
        m.guild = new Guild { funds = funds };
        m.SetBuildingLevel(GuildManager.HallKey, hall);
        GuildSample shop = new GuildSample { name = "Shop", maxLevel = 5, levelValues = new[] { cost, 900 },
                                             levelRequirements = new System.Collections.Generic.List<int> { needed, 3 } };
        try { Assert.AreEqual(why, GuildBuildLevelUpWindow.Refusal(m, shop, 0)); }
        finally { m.guild = null; ConfigFixture.Cleanup(); }
    }
}
