// The lineup before a fight, a formation position's card button and the
// exchange of a team card with its alternate: which slots are laid out,
// when the team goes to the server, what the exchange allows and what it
// hands back.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class BattleLineupWindowTests
{
    private const int OpenStep = 50001000;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // Formation 1 is of type 1, formation 3 of no type; both stand on
        // every slot.
        ConfigFixture.Write(FormationSampleManager.TableName, "1|Line|1|0|2,5,8,11,14|1|0|0|d\n3|Crescent|0|0|2,5,8,11,14|1|0|0|d");
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"), GuideFixture.Row(OpenStep, OpenStep, 0, "-"), GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(GuideManager.EndStep);
        PlayerManager.GetInstance().player.level = 20;
        ModelWorld.Write(new[] { ModelWorld.CardRow(3005, 0, null), ModelWorld.CardRow(3, 0, null) }, null, null, null);
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(ChangeAlternateWindow.SwapLevelKey, "from level %1");
        t.SetText(ChangeAlternateWindow.MainCardKey, "the leader stays");
        t.SetText(ChangeAlternateWindow.NeedsCardKey, "needs a card");
        t.SetText(BattleLineupWindow.NoChallengeKey, "no challenge");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card C(string uid, int sid) { return new Card(uid, sid, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0); }

    private static BattleFormationCard F(string uid, int current = 500, int max = 1000)
    {
        BattleFormationCard f = new BattleFormationCard(C(uid, 3005), 1);
        f.SetMaxHp(max);
        f.SetCurrentHp(current);
        return f;
    }

    private static FormationCardButton[] Slots(int n)
    {
        FormationCardButton[] s = new FormationCardButton[n];
        for (int i = 0; i < n; i++) s[i] = new FormationCardButton();
        return s;
    }

    // A mission whose first list holds a card on every slot and alternates
    // on every slot, and a first team naming them.
    private static Mission MissionWithTeam(int formation)
    {
        ArmyManager.GetInstance().armies = new[] { new Army(1, formation, "", new[] { "m0", "m1", "m2", "m3", "m4" }, new[] { "a0", "a1", "a2", "a3", "a4" }, 1) };
        Mission m = new Mission(0, 1);
        m.firstFormation = new BattleFormationCard[10];
        for (int i = 0; i < 5; i++)
        {
            m.firstFormation[i] = F("m" + i);
            m.firstFormation[i + 5] = F("a" + i);
        }
        m.secondFormation = new[] { F("e1") };
        MissionManager.GetInstance().currentMission = m;
        return m;
    }

    private static BattleLineupWindow Lineup(int mode, int formation)
    {
        MissionWithTeam(formation);
        BattleLineupWindow w = TestWorld.Open<BattleLineupWindow>();
        w.slotsA2 = Slots(5);
        w.slotsB2 = Slots(5);
        w.slotsA1 = Slots(10);
        w.slotsB1 = Slots(10);
        w.Init(mode, false, false, 0);
        return w;
    }

    private static string Shown(FormationCardButton b)
    {
        return b.formationCard == null ? "-" : b.formationCard.card.uid + "/" + (b.alternateCard == null ? "-" : b.alternateCard.card.uid);
    }

    // A formation of type 1 leaves the first and fifth places alone; a
    // formation of no type lays every place out with its alternate, and the
    // mode-3 grid puts the alternate forward where the place is empty.
    [TestCase(2, 1, new[] { "-", "m1/a1", "m2/a2", "m3/a3", "-" })]
    [TestCase(2, 3, new[] { "m0/a0", "m1/a1", "m2/a2", "m3/a3", "m4/a4" })]
    public void TheFormationsTypeDecidesTheSlotsLaidOut(int mode, int formation, string[] shown)
    {
        BattleLineupWindow w = Lineup(mode, formation);
        CollectionAssert.AreEqual(shown, System.Array.ConvertAll(w.frontSlots, Shown));
        Assert.AreEqual("e1/-", Shown(w.backSlots[0]), "the other side's card");
    }

    [Test]
    public void ModeThreePutsTheAlternateForwardOnAnEmptyPlace()
    {
        Mission m = MissionWithTeam(3);
        m.firstFormation[2] = null;
        BattleLineupWindow w = TestWorld.Open<BattleLineupWindow>();
        w.slotsA2 = Slots(5);
        w.slotsB2 = Slots(5);
        w.Init(3, false, false, 0);
        Assert.AreEqual("a2/-", Shown(w.frontSlots[2]));
        Assert.AreEqual("m1/a1", Shown(w.frontSlots[1]));
    }

    // Mode 1's second row shows each pair the other way round, and the
    // exchange's pair reaches both rows and the working team only.
    [Test]
    public void AnExchangedPairReachesTheWorkingTeamAndBothRowsOfModeOne()
    {
        BattleLineupWindow w = Lineup(1, 3);
        Assert.AreEqual("a1/m1", Shown(w.frontSlots[6]));
        w.UpdatePosition(F("a1"), F("m1"), 1);
        Assert.AreEqual("a1/m1", Shown(w.frontSlots[1]));
        Assert.AreEqual("m1/a1", Shown(w.frontSlots[6]));
        Assert.AreEqual("a1", w.workTeam.mainUids[1]);
        Assert.AreEqual("m1", w.workTeam.substituteUids[1]);
        Assert.AreEqual("m1", ArmyManager.GetInstance().FirstArmy().mainUids[1], "the first team is untouched until the fight");
        w.UpdatePosition(null, F("m1"), 1);
        Assert.AreEqual(Army.EmptyPosition, w.workTeam.mainUids[1], "no card clears the place");
    }

    // An unchanged team fights at once, applying nothing; a changed one is
    // saved first and fights on the server's yes with the team applied.
    [Test]
    public void OnlyAChangedTeamIsSavedBeforeTheFight()
    {
        BattleLineupWindow same = Lineup(2, 3);
        int fights = 0;
        same.onFight = delegate { fights++; };
        same.Fight();
        Assert.AreEqual(1, fights, "the unchanged team fights without a request");

        string steps =
            "{request, 'ArmyInfoCommand', [\"1|3||m0,a1,m2,m3,m4|a0,m1,a2,a3,a4\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ArmySavedStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            BattleLineupWindow changed = Lineup(2, 3);
            bool fought = false;
            changed.onFight = delegate { fought = true; };
            changed.UpdatePosition(F("a1"), F("m1"), 1);
            changed.Fight();
            Assert.IsFalse(fought, "the fight waits for the saved team");
            Assert.IsTrue(net.PumpUntil(delegate { return fought; }), "the saved team's fight");
            Assert.AreEqual("a1", ArmyManager.GetInstance().FirstArmy().mainUids[1], "the team is applied");
        });
    }

    [Test]
    public void APvpFightWithNoChallengeLeftOnlySaysSo()
    {
        PvpInfoManager.GetInstance().ClearCupInfo();
        BattleLineupWindow w = Lineup(2, 3);
        w.isPvp = true;
        int fights = 0;
        w.onFight = delegate { fights++; };
        w.Fight();
        Assert.AreEqual(0, fights);
        CollectionAssert.AreEqual(new[] { "no challenge" }, TestWorld.Lines());
    }

    [Test]
    public void LeavingClearsTheStepsStartAndRunsTheOpenersWayBack()
    {
        BattleLineupWindow w = Lineup(2, 3);
        MissionManager.GetInstance().currentMission.stepFlag = true;
        bool back = false;
        w.onLeft = delegate { back = true; };
        w.Leave();
        Assert.IsTrue(back);
        Assert.IsFalse(MissionManager.GetInstance().currentMission.stepFlag);
    }

    // ---- a position's button ----

    private static ChangeAlternateWindow Opened() { return TestWorld.Popup<ChangeAlternateWindow>(); }

    // The exchange window gets the card and its alternate in the button's
    // order, or the other way round with the alternate first.
    [TestCase(false, "m1", "a1")]
    [TestCase(true, "a1", "m1")]
    public void ATapOpensTheExchangeOnThePair(bool alternateFirst, string first, string second)
    {
        BattleLineupWindow owner = Lineup(2, 3);
        FormationCardButton b = owner.frontSlots[1];
        b.ownerWindow = owner;
        b.alternateFirst = alternateFirst;
        b.DoClickCallback();
        ChangeAlternateWindow w = Opened();
        Assert.IsNotNull(w);
        Assert.AreEqual(first, w.cardA.card.uid);
        Assert.AreEqual(second, w.cardB.card.uid);
        Assert.AreEqual(1, w.slotIndex);
        Assert.AreSame(owner, w.GetPreviousWindow());
    }

    // Before the tutorial's step, on a locked button and on a button that
    // takes no taps, a tap opens nothing and leaves the screen free.
    [TestCase("tutorial")]
    [TestCase("locked")]
    [TestCase("disabled")]
    [TestCase("empty")]
    public void AHeldTapOpensNothingAndFreesTheScreen(string why)
    {
        BattleLineupWindow owner = Lineup(2, 3);
        FormationCardButton b = owner.frontSlots[1];
        b.ownerWindow = owner;
        if (why == "tutorial") GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(104);
        if (why == "locked") b.locked = true;
        if (why == "disabled") b.clickDisabled = true;
        if (why == "empty") b.Init(null, null, 1, 1);
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        b.DoClickCallback();
        Assert.IsNull(Opened());
        Assert.IsFalse(TestWorld.Mask.locked, "the screen is free");
    }

    // A long press opens the card book only on a card of the player's own,
    // and never from a button of the no-detail mode.
    [TestCase(true, 1, true)]
    [TestCase(false, 1, false)]
    [TestCase(true, 2, false)]
    public void ALongPressOpensTheBookOnlyOnAnOwnCard(bool owned, int mode, bool opens)
    {
        BattleFormationCard card = F("m1");
        if (owned) StorageManager.GetInstance().cards.Hold(card.card);
        FormationCardButton b = new FormationCardButton();
        b.Init(card, null, mode, 0);
        b.OnLongPress();
        Assert.AreEqual(opens, TestWorld.Popup<CardBookWindow>() != null);
    }

    [Test]
    public void AnEmptyPositionKeepsNoCard()
    {
        FormationCardButton b = new FormationCardButton();
        b.Init(F("m1"), null, 1, 0);
        b.Init(new BattleFormationCard(), F("a1"), 1, 0);
        Assert.IsNull(b.formationCard, "a formation card without a card is an empty place");
        Assert.AreEqual("a1", b.alternateCard.card.uid, "its alternate stays for the exchange");
    }

    // ---- the exchange window ----

    private static ChangeAlternateWindow Exchange(BattleLineupWindow owner, BattleFormationCard a, BattleFormationCard b)
    {
        ChangeAlternateWindow w = TestWorld.Open<ChangeAlternateWindow>();
        w.SetPreviousWindow(owner);
        w.Init(a, b, 1);
        return w;
    }

    // The percent rounds down and never shows 0.
    [TestCase(1, 1000, 1)]
    [TestCase(0, 1000, 1)]
    [TestCase(999, 1000, 99)]
    [TestCase(1000, 1000, 100)]
    public void TheHitPointPercentRoundsDownAndNeverShowsNothing(int current, int max, int percent)
    {
        Assert.AreEqual(percent, ChangeAlternateWindow.HpPercent(current, max));
    }

    // Below level 13 the confirm only says so; from 13 the pair swaps, and
    // swapping twice gives the first pair back.
    [TestCase(12, "m1", "from level 13")]
    [TestCase(13, "a1", null)]
    public void TheSwapWaitsForLevelThirteen(int level, string inA, string message)
    {
        PlayerManager.GetInstance().player.level = level;
        ChangeAlternateWindow w = Exchange(Lineup(2, 3), F("m1"), F("a1"));
        w.Confirm();
        Assert.AreEqual(inA, w.cardA.card.uid);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.AreEqual(message, box == null ? null : box.text);
        if (message != null) return;
        w.Confirm();
        Assert.AreEqual("m1", w.cardA.card.uid);
        Assert.AreEqual("a1", w.cardB.card.uid);
    }

    [Test]
    public void TheLeaderCannotBeSwappedOut()
    {
        BattleFormationCard leader = new BattleFormationCard(C("m1", 3), 1);
        ChangeAlternateWindow w = Exchange(Lineup(2, 3), leader, F("a1"));
        w.Confirm();
        Assert.AreSame(leader, w.cardA);
        CollectionAssert.AreEqual(new[] { "the leader stays" }, TestWorld.Lines());
    }

    // A team with four empty places keeps its last card when no alternate
    // would take its place.
    [Test]
    public void AnAlmostEmptyTeamKeepsItsLastCard()
    {
        BattleLineupWindow owner = Lineup(2, 3);
        owner.workTeam.mainUids = new[] { "m0", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition };
        BattleFormationCard only = F("m0");
        ChangeAlternateWindow w = Exchange(owner, only, null);
        w.Confirm();
        Assert.AreSame(only, w.cardA);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.IsNotNull(box);
        Assert.AreEqual("needs a card", box.text);
    }

    // The close hands the pair as shown to the lineup, or to the mission
    // team's window.
    [Test]
    public void TheCloseHandsTheShownPairBack()
    {
        PlayerManager.GetInstance().player.level = 13;
        BattleLineupWindow owner = Lineup(2, 3);
        ChangeAlternateWindow w = Exchange(owner, F("m1"), F("a1"));
        w.Confirm();
        w.Close();
        Assert.AreEqual("a1", owner.workTeam.mainUids[1]);
        Assert.AreEqual("m1", owner.workTeam.substituteUids[1]);
        Assert.AreEqual("a1/m1", Shown(owner.frontSlots[1]));

        TeamAlternateWindow team = TestWorld.Open<TeamAlternateWindow>();
        team.army = ArmyManager.CloneArmy(ArmyManager.GetInstance().FirstArmy());
        ChangeAlternateWindow fromTeam = TestWorld.Open<ChangeAlternateWindow>();
        fromTeam.SetPreviousWindow(team);
        fromTeam.Init(null, F("a2"), 2);
        fromTeam.Close();
        Assert.AreEqual(Army.EmptyPosition, team.army.mainUids[2]);
        Assert.AreEqual("a2", team.army.substituteUids[2]);
    }

    // A fallen card is offered the revive prop, a wounded one the healing
    // prop; the restored card's hit points are whole again.
    [TestCase(0, ChangeAlternateWindow.RevivePropSid)]
    [TestCase(300, ChangeAlternateWindow.HealPropSid)]
    public void TheStatusOffersThePropTheCardNeeds(int hp, int prop)
    {
        BattleLineupWindow owner = Lineup(2, 3);
        BattleFormationCard hurt = MissionManager.GetInstance().currentMission.firstFormation[1];
        hurt.SetCurrentHp(hp);
        ChangeAlternateWindow w = Exchange(owner, hurt, null);
        w.OpenStatus(true);
        PropUseInChangeAlternateWindow use = TestWorld.Popup<PropUseInChangeAlternateWindow>();
        Assert.IsNotNull(use);
        Assert.AreEqual(prop, use.prop.sid);
        Assert.AreEqual(hp == 0 ? 3 : 2, use.mode, "the prop window's one-card hint");
        CollectionAssert.AreEqual(new[] { "m1" }, use.target);
        w.OnCardsRestored(new[] { "m1" });
        Assert.AreEqual(BattleFormationCard.None, hurt.currentHpOverride);
        Assert.AreEqual(BattleFormationCard.None, hurt.maxHpOverride);
    }
}
