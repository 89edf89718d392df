// Award records applied to the player as they are read, merged for the
// windows, and handed to the windows through mailboxes by source name.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class AwardTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        AwardMailboxes.ResetAll();
    }

    private static AwardRecord Tagged(string tag) { return new AwardRecord { tag = tag }; }

    private static string Tags(AwardRecord[] records)
    {
        return records == null ? "none" : string.Join(",", System.Array.ConvertAll(records, r => r.tag));
    }

    [Test]
    public void ARecordOfNothingOrOfGiftBoxesOnlyIsEmpty()
    {
        AwardRecord r = new AwardRecord();
        Assert.IsTrue(r.IsEmpty());
        r.kind21Items.Add(new GiftBox { sid = 5 });
        Assert.IsTrue(r.IsEmpty());
        r.props.Add(new PropAward(1, 1));
        Assert.IsFalse(r.IsEmpty());
    }

    [Test]
    public void SettersWriteThePlayerAndKeepTheChangeAndMinusOneTouchesNothing()
    {
        Player p = PlayerManager.GetInstance().player;
        p.currency1 = 100;
        p.countBase = 4;
        AwardRecord r = new AwardRecord();
        r.SetMoney(-1);
        r.SetCountBase(-1);
        Assert.AreEqual(new[] { 100, -1, 0, -1, 0, 4 }, new[] { p.currency1, r.money, r.moneyGain, r.countBase, r.countBaseGain, p.countBase });
        r.SetMoney(130);
        r.SetCurrency2(20);
        Assert.AreEqual(new[] { 130, 130, 30, 20, 20 }, new[] { p.currency1, r.money, r.moneyGain, p.currency2, r.currency2Gain });
        r.SetMoney(90);
        Assert.AreEqual(-40, r.moneyGain, "a loss is a negative change");
    }

    [Test]
    public void ArenaAndAstrolabePointsCountAgainstTheirManagers()
    {
        ArenaManager.GetInstance().ownFighter = new ArenaFighterInfo { value1 = 50 };
        GoddessAstrolabeManager.GetInstance().set_Progress(7);
        AwardRecord r = new AwardRecord();
        r.SetArenaPoints(-1);
        r.SetAstrolabePoints(-1);
        Assert.AreEqual(new[] { -1, 0, 50, -1, 0, 7 },
            new[] { r.arenaPoints, r.arenaPointsGain, ArenaManager.GetInstance().ownFighter.value1, r.astrolabePoints, r.astrolabePointsGain, GoddessAstrolabeManager.GetInstance().get_Progress() });
        r.SetArenaPoints(80);
        r.SetAstrolabePoints(5);
        Assert.AreEqual(new[] { 80, 30, 80, 5, -2, 5 },
            new[] { r.arenaPoints, r.arenaPointsGain, ArenaManager.GetInstance().ownFighter.value1, r.astrolabePoints, r.astrolabePointsGain, GoddessAstrolabeManager.GetInstance().get_Progress() });
        // Before the arena has sent the player's record the change counts from 0.
        ArenaManager.GetInstance().ownFighter = null;
        r.SetArenaPoints(12);
        Assert.AreEqual(new[] { 12, 12 }, new[] { r.arenaPoints, r.arenaPointsGain });
    }

    [Test]
    public void GuildAddersGrowTheirValueAndTheRunningTotal()
    {
        GuildManager guilds = GuildManager.GetInstance();
        AwardRecord r = new AwardRecord();
        r.AddGuildContribution(10);
        Assert.AreEqual(new[] { 10, 10 }, new[] { r.guildContribution, r.guildContributionGain }, "without a guild");
        guilds.guild = new Guild { contribution = 100, contributionTotal = 400, value14 = 3 };
        r.AddGuildContribution(-1);
        Assert.AreEqual(new[] { -1, 0, 100, 400 }, new[] { r.guildContribution, r.guildContributionGain, guilds.guild.contribution, guilds.guild.contributionTotal });
        r.AddGuildContribution(25);
        r.AddGuildValue2(2);
        Assert.AreEqual(new[] { 125, 25, 125, 5, 2, 5, 427 },
            new[] { r.guildContribution, r.guildContributionGain, guilds.guild.contribution, r.guildValue2, r.guildValue2Gain, guilds.guild.value14, guilds.guild.contributionTotal });
    }

    [Test]
    public void TheMainCardIsCopiedAtAStageAndNoMainCardGivesNothing()
    {
        Player p = PlayerManager.GetInstance().player;
        p.mainCardUid = "m1";
        Assert.AreEqual(0, p.GetMainCardValue(2));
        Assert.IsNull(p.CopyMainCardWith(2));
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        try
        {
            StorageManager storages = StorageManager.GetInstance();
            storages.cards = new CardStorage();
            Card main = CardManager.GetInstance().CreateCard("m1", 101, 0, 0);
            storages.cards.Hold(main);
            Card copy = p.CopyMainCardWith(3);
            Assert.AreEqual(new object[] { "m1", 3, 0 }, new object[] { copy.uid, copy.surmount, main.surmount });
            Assert.AreNotSame(main, copy);
            Assert.AreEqual(copy.GetIconId(), p.GetMainCardValue(3), "the value is the icon at that stage");
            Assert.AreEqual(0, p.CopyMainCardWith(-2).surmount, "a negative stage is stage 0");
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }

    [Test]
    public void MergingSumsThePositiveChangesAndAppendsTheEntries()
    {
        AwardRecord a = new AwardRecord { moneyGain = 5, attrBGain = 5, expGain = -3, honorPointsGain = 2 };
        a.props.Add(new PropAward(1, 1));
        a.cards.Add(new CardAward("a", 10));
        AwardRecord b = new AwardRecord { moneyGain = 7, attrBGain = 5, money = 99 };
        b.props.Add(new PropAward(2, 2));
        b.cards.Add(new CardAward("b", 11));
        AwardRecord m = AwardRecord.MergeAll(new[] { null, a, null, b });
        Assert.AreEqual(new[] { 1, 2 }, m.props.ConvertAll(x => x.sid).ToArray());
        Assert.AreEqual(new[] { "a", "b" }, m.cards.ConvertAll(x => x.uid).ToArray());
        Assert.AreEqual(new[] { 12, 0, 2, 0, -1, -1 }, new[] { m.moneyGain, m.expGain, m.honorPointsGain, m.currency2Gain, m.attrBGain, m.money },
            "changes sum where positive; attrB's change and the new values are not merged");
        Assert.IsNull(AwardRecord.MergeAll(new AwardRecord[] { null }));
    }

    [Test]
    public void ExperienceBelowTheCurrentGivesANegativeChange()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.UseGeneratedTables();
            Player p = PlayerManager.GetInstance().player;
            p.SetExp(5000);
            int levelBefore = p.level;
            AwardRecord r = new AwardRecord();
            r.SetExp(1000);
            Assert.AreEqual(new object[] { -4000, 5000L, levelBefore, 1000L, 1000L },
                new object[] { r.expGain, r.levelChange.oldExp, r.levelChange.oldLevel, r.levelChange.newExp, p.exp });
            StringAssert.StartsWith("level " + levelBefore + " -> " + p.level + ", exp 5000 -> 1000, old next ", r.levelChange.ToString());
            r.SetExp(-1);
            Assert.AreEqual(new object[] { -1L, 0, 1000L }, new object[] { r.exp, r.expGain, p.exp });
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void ACardExperienceWithoutItsCardKeepsOnlyTheNewValue()
    {
        CardExpAward e = new CardExpAward { cardUid = "missing" };
        e.SetExp(500);
        Assert.AreEqual(new object[] { 500L, -1, null }, new object[] { e.GetNewExp(), e.expGain, e.progress });
    }

    // The steps on mailbox "battle": d = deliver the records named, a =
    // attach a handler, p = pop the first waiting record, x = append. What
    // the handlers received and what waits at the end.
    [TestCase("d:A,B a", "A,B", "none")]
    [TestCase("a d:A", "A", "none")]
    [TestCase("d:A d:B a", "B", "none")]
    [TestCase("d:A,B a a d:C", "A,B|C", "none")]
    [TestCase("d:A,B x:C", "", "A,C,B")]
    [TestCase("x:A a", "A", "none")]
    [TestCase("a x:A", "A", "none")]
    [TestCase("d:A p x:C", "", "C")]
    [TestCase("a d:", "", "none")]
    public void MailboxesHandEachDeliveryOverOnce(string steps, string handled, string waiting)
    {
        AwardDisplayHelper helper = AwardDisplayHelper.GetInstance();
        List<string> got = new List<string>();
        foreach (string step in steps.Split(' '))
        {
            string[] s = step.Split(':');
            AwardRecord[] records = s.Length < 2 || s[1] == "" ? new AwardRecord[0] : System.Array.ConvertAll(s[1].Split(','), Tagged);
            switch (s[0])
            {
                case "d": helper.Deliver("battle", records); break;
                case "x": AwardMailboxes.Append("battle", records); break;
                case "a": helper.AttachAwards("battle", r => got.Add(Tags(r))); break;
                case "p": AwardMailboxes.GetMailbox("battle").PopFirst(); break;
            }
        }
        Assert.AreEqual(handled, string.Join("|", got.ToArray()));
        Assert.AreEqual(waiting, Tags(AwardMailboxes.GetMailbox("battle").PeekAll()));
    }

    [Test]
    public void AnEmptyDeliveryLeavesAnEmptyListAndAWaitingHandler()
    {
        int calls = 0;
        AwardDisplayHelper.GetInstance().AttachAwards("sweep", delegate { calls++; });
        AwardDisplayHelper.GetInstance().Deliver("sweep", new AwardRecord[0]);
        AwardMailbox box = AwardMailboxes.GetMailbox("sweep");
        Assert.AreEqual(new object[] { 0, 0, true }, new object[] { calls, box.pending.Count, box.handler != null });
    }

    [Test]
    public void AccumulatingAndUnknownSources()
    {
        AwardDisplayHelper h = AwardDisplayHelper.GetInstance();
        h.Deliver(AwardDisplayHelper.AccumulatingSource, new[] { Tagged("A"), Tagged("B") });
        h.Deliver(AwardDisplayHelper.AccumulatingSource, new[] { Tagged("C") });
        Assert.AreEqual("A,C,B", Tags(AwardMailboxes.GetMailbox(AwardDisplayHelper.AccumulatingSource).PeekAll()));
        h.Deliver("nobody sends this", new[] { Tagged("X") });
        int calls = 0;
        h.AttachAwards("nobody sends this", delegate { calls++; });
        Assert.AreEqual(0, calls, "a delivery of an unknown source is dropped");
    }

    [Test]
    public void LogoutDropsTheHandlersAndTheWaitingAwards()
    {
        int calls = 0;
        AwardDisplayHelper.GetInstance().AttachAwards("win", delegate { calls++; });
        AwardDisplayHelper.GetInstance().Deliver("sweep", new[] { Tagged("A") });
        PlayerManager.GetInstance().LogoutReset();
        AwardDisplayHelper.GetInstance().Deliver("win", new[] { Tagged("B") });
        Assert.AreEqual(new object[] { 0, "none" }, new object[] { calls, Tags(AwardMailboxes.GetMailbox("sweep").PeekAll()) });
    }
}
