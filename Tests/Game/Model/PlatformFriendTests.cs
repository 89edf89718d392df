using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PlatformFriendTests
{
    private PlatformFriendManager m;
    private Player p;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        Prepare();
    }

    // The login of a session makes a new player and text table: each
    // session's body prepares them again.
    private void Prepare()
    {
        m = PlatformFriendManager.GetInstance();
        p = PlayerManager.GetInstance().player;
        p.staminaMax = 100;
        p.stamina = 50;
        p.SetStaminaNextIn(100000000);
        TextTableManager t = TextTableManager.GetInstance();
        foreach (string key in new[] { PlatformFriendManager.ReceiveLimitTextKey, PlatformFriendManager.StaminaFullTextKey, PlatformFriendManager.GiveLimitTextKey,
            PlatformFriendManager.SuccessTextKey, PlatformFriendManager.FailureTextKey, PlatformFriendManager.InviteFailedTextKey, PlatformFriendManager.InviteSentTextKey,
            PlatformFriendManager.GiveFailedTextKey, PlatformFriend.DefaultNameTextKey })
            t.SetText(key, key);
    }

    private static PlatformFriend Friend(string uid, int kind) { return new PlatformFriend { uid = uid, kind = kind, name = "n" + uid }; }

    [Test]
    public void TheListReplyCompletesTheFriendsAndSetsTheDaysCounters()
    {
        m.friends = new[] { Friend("a", 0), Friend("b", 0), Friend("c", 0), Friend("d", 0), Friend("e", 0) };
        m.friends[0].canGive = true;
        ErlArray given = A(S("a"), S("x1"), S("x2"), S("x3"), S("x4"));
        ErlArray records = A(
            A(S("a"), S("Al"), N(4), N(9), N(2), N(1), N(PlatformFriend.GiftWaiting)),
            A(S("b"), S(PlatformFriendManager.Placeholder), N(0), N(0), N(0), N(0), N(0)),
            A(S("c"), S("Cy"), N(0), N(0), N(1), N(0), N(PlatformFriend.GiftWaiting)),
            A(S("d"), S(""), N(0), N(0), N(1), N(0), N(PlatformFriend.GiftWaiting)),
            A(S("e"), S("Ed"), N(0), N(0), N(1), N(0), N(PlatformFriend.GiftReceived)),
            A(S("zz"), S("Nobody"), N(0), N(0), N(1), N(0), N(PlatformFriend.GiftWaiting)));
        bool changed = false;
        m.onChanged = delegate { changed = true; };
        m.OnListReply(A(N(20), N(3), given, records));
        Assert.IsTrue(changed);
        Assert.AreEqual(new[] { "a", "c", "d", "e" }, Array.ConvertAll(m.friends, f => f.uid), "the placeholder name drops its friend");
        Assert.AreEqual(new[] { 3, 3, 1 }, new[] { m.givenToday, m.pendingGifts, m.receivedToday }, "five given uids with a limit of 3; three waiting, one received");
        PlatformFriend a = m.friends[0];
        Assert.AreEqual(new object[] { "Al", 4, 9, PlatformFriend.KindGameMarked, 1, false }, new object[] { a.name, a.serverValueA, a.serverValueB, a.kind, a.inviteState, a.canGive });
        Assert.AreEqual(PlatformFriend.KindGame, m.friends[1].kind);
        Assert.AreEqual(PlatformFriend.DefaultNameTextKey, m.friends[2].GetName(), "an empty name shows the default");
        m.OnListReply(A());
        Assert.AreEqual(4, m.friends.Length, "an empty reply keeps the list");
    }

    private static string Ok(string command, string key, string value)
    {
        return "{expect, '" + command + "', [{'" + key + "', \"" + value + "\"}]}.\n{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n";
    }

    [Test]
    public void RefusalsAreMessageLinesAndSendNothing()
    {
        PlatformFriend f = Friend("a", PlatformFriend.KindGameMarked);
        PortSession.Run("{expect_silence, 400}.\n" + Ok("PlatformFriendReceiveCommand", "PlatformFriendNameKey", "na"), delegate(NetHarness net)
        {
            Prepare();
            m.receivedToday = 20;
            m.ReceiveStamina(f, null);
            m.receivedToday = 0;
            p.stamina = 99;
            m.ReceiveStamina(f, null);
            m.givenToday = 3;
            m.GiveStamina(f, null);
            Assert.AreEqual(new[] { PlatformFriendManager.ReceiveLimitTextKey, PlatformFriendManager.StaminaFullTextKey, PlatformFriendManager.GiveLimitTextKey }, TestWorld.Lines().ToArray());
            // Past the server's silence even when it began late.
            net.PumpUntil(delegate { return false; }, 2000);
            p.stamina = 98;
            bool done = false;
            m.ReceiveStamina(f, delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "98 + 2 fits");
            Assert.AreEqual(100, p.stamina);
        });
    }

    [Test]
    public void SuccessfulActionsCountAndFailuresChangeNothing()
    {
        PlatformFriend f = Friend("a", PlatformFriend.KindGameMarked);
        string steps = Ok("PlatformFriendReceiveCommand", "PlatformFriendNameKey", "na")
            + "{expect, 'PlatformFriendGiveCommand', [{'PlatformFriendUidKey', \"a\"}]}.\n{reply, [{'CommonReplyKey', \"busy\"}]}.\n"
            + "{expect, 'PlatformFriendInviteCommand', [{'PlatformFriendNameKey', \"na\"}]}.\n{reply, [{'CommonReplyKey', {1, 2}}]}.\n"
            + Ok("PlatformFriendInviteCommand", "PlatformFriendNameKey", "na");
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Prepare();
            m.pendingGifts = 0;
            int done = 0;
            m.ReceiveStamina(f, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }));
            Assert.AreEqual(new[] { 1, 0, 52 }, new[] { m.receivedToday, m.pendingGifts, p.stamina }, "the waiting count stays at 0");
            m.GiveStamina(f, delegate { done++; });
            m.Invite(f, delegate { done++; });
            m.Invite(f, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "the replies reach their own requests in order");
            Assert.AreEqual(new[] { 0, 1 }, new[] { m.givenToday, f.inviteState }, "a refused give changes nothing; a reply of the wrong shape calls nothing");
            Assert.AreEqual(new[] { PlatformFriendManager.SuccessTextKey, PlatformFriendManager.GiveFailedTextKey, PlatformFriendManager.InviteSentTextKey }, TestWorld.Lines().ToArray());
        });
    }

    [Test]
    public void ImportedRecordsAskOnlyForTheFriendsWithAGameRecord()
    {
        string steps = "{expect_exact, 'PlatformFriendListCommand', []}.\n{reply, [{'CommonReplyKey', {}}]}.\n"
            + "{expect_exact, 'PlatformFriendListCommand', [{'PlatformFriendUidsKey', \"b,d\"}]}.\n{reply, [{'CommonReplyKey', {20, 3, {}, {}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Prepare();
            int listed = 0;
            m.ImportFriends(new List<Dictionary<string, string>>(), delegate { listed++; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed == 1; }), "no friends: no uid text at all");
            m.ImportFriends(new List<Dictionary<string, string>>
            {
                new Dictionary<string, string> { { PlatformFriendManager.UidKey, "a" }, { PlatformFriendManager.GameKey, "0" }, { PlatformFriendManager.BadgeKey, PlatformFriendManager.Placeholder } },
                new Dictionary<string, string> { { PlatformFriendManager.UidKey, "b" }, { PlatformFriendManager.GameKey, "1" }, { PlatformFriendManager.LevelKey, "7" } },
                new Dictionary<string, string> { { PlatformFriendManager.UidKey, "c" }, { PlatformFriendManager.GameKey, "x" } },
                new Dictionary<string, string> { { PlatformFriendManager.UidKey, "d" }, { PlatformFriendManager.GameKey, "2" } },
            }, delegate { listed++; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed == 2; }));
            Assert.AreEqual(new object[] { PlatformFriendManager.PlainBadge, PlatformFriendManager.GameBadge, 7, true, false },
                new object[] { m.friends[0].badgeSprite, m.friends[1].badgeSprite, m.friends[1].platformLevel, m.friends[2].canGive, m.friends[1].canGive });
        });
    }
}

[TestFixture]
public class FriendActivityTests
{
    private FriendActivityManager a;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(FriendRewardTable.TableName, "summary|2,0,50\ninvite_1|5|1|1,0,500\ngive_10|10|2|3,71001,2#1,0,5");
        Prepare();
    }

    private void Prepare()
    {
        a = FriendActivityManager.GetInstance();
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(FriendActivityManager.LogLineTextKey, "%1-%2-%3-%4-%5");
        t.SetText(FriendActivityManager.NothingToClaimTextKey, "nothing");
        t.SetText(PlatformFriendManager.SuccessTextKey, "ok!");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheLogAndTheProgressFillTheEntriesAndTheBadge()
    {
        string steps = "{expect_exact, 'FriendActivityLogCommand', []}.\n"
            + "{reply, [{'CommonReplyKey', {{{\"c\", \"a\", \"b\", \"d\", \"e\"}, {\"short\"}}, 0}}]}.\n"
            + "{expect_exact, 'FriendRewardProgressCommand', []}.\n{reply, [{'CommonReplyKey', {{11, 5, 0}, {12, 4, 2}}}]}.\n"
            + "{expect_exact, 'FriendRewardClaimCommand', [{'FriendRewardIdKey', \"12\"}]}.\n{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Prepare();
            bool progressed = false;
            a.SetProgressCallback(delegate { progressed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return progressed; }), "the log asks for the progress");
            Assert.AreEqual(new[] { "a-b-c-d-e" }, a.newLines.ToArray(), "arguments 1, 2, 0, 3, 4; a short record is passed over");
            Assert.AreEqual(new[] { 0, 6, 11, 12 }, new[] { a.entries[1].remaining, a.entries[2].remaining, a.entries[1].claimId, a.entries[2].claimId });
            Assert.AreEqual(1, a.badgeCount, "summary count 0 and one claimable entry");

            a.ClaimEntry(a.entries[1], null);
            Assert.AreEqual(new[] { "nothing" }, TestWorld.Lines().ToArray(), "target 5 and progress 5 leave nothing to claim");
            int done = 0;
            a.ClaimEntry(a.entries[2], delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }));
            Assert.AreEqual(new object[] { 5, false, 0 }, new object[] { a.entries[2].remaining, a.entries[2].isClaimable, a.badgeCount });
            a.OnEntryClaimed(ProtocolLiterals.SuccessStatus, a.entries[2], null);
            Assert.AreEqual(0, a.badgeCount, "never below 0");
        });
    }

    [Test]
    public void TheLogShowsTheLastTenNonEmptyLines()
    {
        List<string> old = new List<string> { "o1", "", "o2", "o3", "o4", "o5", "o6", "o7" };
        List<string> fresh = new List<string> { "n1", "n2", null, "n3", "n4", "n5", "n6" };
        Assert.AreEqual(new[] { "o4", "o5", "o6", "o7", "n1", "n2", "n3", "n4", "n5", "n6" }, FriendActivityManager.ShownLog(old, fresh).ToArray());
    }
}
