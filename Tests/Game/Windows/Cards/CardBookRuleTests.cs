// The card book's rules: its arrows, its start index, the search for the
// very card, and the action buttons each mode lays out.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardBookRuleTests
{
    [TestCase(0, 1, false, false, TestName = "OneCardShowsNoArrow")]
    [TestCase(0, 3, false, true, TestName = "TheFirstOfSeveralOnlyTheNext")]
    [TestCase(1, 3, true, true, TestName = "AMiddleCardBoth")]
    [TestCase(2, 3, true, false, TestName = "TheLastOnlyThePrevious")]
    public void Arrows(int index, int count, bool prev, bool next)
    {
        Assert.AreEqual(new[] { prev, next }, new[] { CardBookWindow.ShowsPrev(index, count), CardBookWindow.ShowsNext(index, count) });
    }

    [TestCase(-1, 3, 0)]
    [TestCase(3, 3, 0)]
    [TestCase(2, 3, 2)]
    public void AnIndexOutsideTheListOpensAtTheFirstCard(int index, int count, int start)
    {
        Assert.AreEqual(start, CardBookWindow.StartIndex(index, count));
    }

    [Test]
    public void TheListIsSearchedForTheVeryCard()
    {
        Card a = new Card { uid = "a" }, b = new Card { uid = "b" }, likeA = new Card { uid = "a" };
        List<Card> list = new List<Card> { a, b };
        Assert.AreEqual(1, CardBookWindow.IndexOfSame(list, b));
        Assert.AreEqual(-1, CardBookWindow.IndexOfSame(list, likeA), "an equal but other card is not in the list");
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCardList(list, likeA, 13, null));
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCardList(new List<Card>(), a, 13, null));
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCard((Card)null, 13, null));
    }

    // mode, can-train, can-awake, not-special, team edit open, main card, in slot;
    // shown left, second, primary, fourth, extra, right; primary x, left x; disabled
    [TestCase(1, true, true, true, false, false, false, "--P---", 0f, float.NaN, false, TestName = "ModeOneCentresThePrimary")]
    [TestCase(3, true, true, true, false, false, false, "LS-FE-", float.NaN, -160f, false, TestName = "ModeThreeWithAwakening")]
    [TestCase(3, false, false, false, false, false, false, "---F--", float.NaN, float.NaN, false, TestName = "ModeThreeForASpecialCard")]
    [TestCase(2, true, true, true, true, true, false, "--P---", 0f, float.NaN, true, TestName = "ModeTwoOverTheTeamEditDisablesTheMainCard")]
    [TestCase(2, true, true, true, false, false, false, "LSPFE-", 204f, -198f, false, TestName = "ModeTwoWithAwakening")]
    [TestCase(2, true, false, true, false, false, false, "L-PFE-", 148f, -160f, false, TestName = "ModeTwoWithoutAwakening")]
    [TestCase(12, true, true, true, false, false, false, "-----R", float.NaN, float.NaN, false, TestName = "ModeTwelveTheRightButton")]
    [TestCase(16, true, true, true, false, false, true, "LSPFE-", float.NaN, float.NaN, false, TestName = "ModeSixteenInASlotGoesHome")]
    [TestCase(16, true, true, true, false, false, false, "L-PFE-", 148f, -160f, false, TestName = "ModeSixteenOutOfASlot")]
    [TestCase(13, true, true, true, false, false, false, "------", float.NaN, float.NaN, false, TestName = "OtherModesNothing")]
    public void ActionButtons(int mode, bool train, bool awake, bool notSpecial, bool teamEdit, bool main, bool inSlot, string shown,
                              float primaryX, float leftX, bool disabled)
    {
        CardBookActionLayout l = CardBookActionLayout.For(mode, train, awake, notSpecial, teamEdit, main, inSlot);
        string got = (l.left ? "L" : "-") + (l.second ? "S" : "-") + (l.primary ? "P" : "-") + (l.fourth ? "F" : "-") + (l.extra ? "E" : "-")
                     + (l.right ? "R" : "-");
        Assert.AreEqual(shown, got);
        Assert.AreEqual(float.IsNaN(primaryX) ? (float?)null : primaryX, l.primaryX);
        Assert.AreEqual(float.IsNaN(leftX) ? (float?)null : leftX, l.leftX);
        Assert.AreEqual(disabled, l.primaryDisabled);
    }

    // sample id, sample kind, quality
    [TestCase(1, 0, 1, true, TestName = "TheFirstMainCardSampleIsSpecial")]
    [TestCase(6, 0, 1, true, TestName = "SoIsTheSixth")]
    [TestCase(2, 0, 1, false, TestName = "ButNotTheSecond")]
    [TestCase(200, 4, 4, true, TestName = "AKindFourCardAboveQualityThree")]
    [TestCase(200, 1, 3, false, TestName = "NotAtQualityThree")]
    [TestCase(200, 5, 5, false, TestName = "NorOfKindFive")]
    public void TheSpecialMark(int sid, int kind, int quality, bool special)
    {
        Assert.AreEqual(special, CardBookWindow.IsSpecialCard(sid, kind, quality));
    }

    // Bonuses and levels come in HP, attack, defence, magic, agility order;
    // the labels stand attack first. A bonus of 0 shows nothing.
    [TestCase(true, new[] { "+100", "+300", "", "", "+200" }, TestName = "TheBonusRowLeavesNoBonusEmpty")]
    [TestCase(false, new[] { "Lv+1", "Lv+3", "Lv+0", "Lv+0", "Lv+2" }, TestName = "TheLevelRowShowsEveryLevel")]
    public void TheSecondAttributeRow(bool bonuses, string[] texts)
    {
        Assert.AreEqual(texts, CardBookWindow.SecondRowTexts(bonuses, new[] { 300, 100, 0, 0, 200 }, new[] { 3, 1, 0, 0, 2 }));
    }

    [Test]
    public void AnAttributesDetailOutsideTheFiveIsRefused()
    {
        Assert.Throws<System.ArgumentOutOfRangeException>(() => CardManager.GetInstance().GetAttrDetail(new Card(), 5));
        Assert.Throws<System.ArgumentOutOfRangeException>(() => CardManager.GetInstance().GetAttrDetail(new Card(), -1));
    }

    // A main card (category 1), a special card (3) and a material (4) show
    // their category's note; a sid in two categories takes the first of 1,
    // 4, 3; a plain card none.
    [TestCase(1, 1)]
    [TestCase(106, 3)]
    [TestCase(107, 4)]
    [TestCase(108, 1)]
    [TestCase(101, 0)]
    public void TheSkillNotesCategory(int sid, int category)
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.Write(SidCategoryManager.TableName, "1|1,108|main\n3|106,108|special\n4|107|materials");
            Assert.AreEqual(category, CardBookWindow.NoteCategory(sid));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void StarSoulsGoToTheirSlotsPlacesAndOthersAreSkipped()
    {
        List<StarSoulSlot> slots = new List<StarSoulSlot>
        {
            new StarSoulSlot("a", 1), new StarSoulSlot("b", 6), new StarSoulSlot("c", 0), new StarSoulSlot("d", 7), new StarSoulSlot("", 2)
        };
        List<KeyValuePair<int, string>> places = CardBookWindow.StarSoulPlaces(slots, 6);
        Assert.AreEqual(new[] { "0:a", "5:b" }, places.ConvertAll(p => p.Key + ":" + p.Value).ToArray());
        Assert.IsEmpty(CardBookWindow.StarSoulPlaces(null, 6));
    }

    // index, count, drag distance; the page turned to (-1 none)
    [TestCase(0, 3, -40f, 1, TestName = "ADragLeftwardsTurnsToTheNextCard")]
    [TestCase(1, 3, 40f, 0, TestName = "ADragRightwardsToThePrevious")]
    [TestCase(1, 3, -39f, -1, TestName = "AShortDragTurnsNoPage")]
    [TestCase(2, 3, -80f, -1, TestName = "NoPagePastTheLast")]
    [TestCase(0, 3, 80f, -1, TestName = "NorBeforeTheFirst")]
    [TestCase(0, 0, -80f, -1, TestName = "NorInAnEmptyBook")]
    public void TheSwipe(int index, int count, float distance, int target)
    {
        Assert.AreEqual(target, CardBookWindow.SwipeTarget(index, count, distance));
    }
}

[TestFixture]
public class AutoEquipReplyTests
{
    [Test]
    public void ARefusalChangesNothingAndAnswersKindZero()
    {
        TestWorld.Reset();
        AutoEquipPort port = new AutoEquipPort();
        int kind = -1;
        List<AttrChange> changes = null;
        System.Action<List<AttrChange>, int> answer = delegate(List<AttrChange> c, int k) { changes = c; kind = k; };
        typeof(AutoEquipPort).GetField("callback", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
            .SetValue(port, answer);
        ErlKVMessage refusal = new ErlKVMessage("r");
        refusal.Put(ProtocolLiterals.CommonReplyKey, new ErlAtom("no_card"));
        port.ReadReply(refusal);
        Assert.AreEqual(AutoEquipPort.Refused, kind);
        Assert.IsEmpty(changes);
    }
}

// The card book's detail panels: the rule level's colours, the combat
// power's roll, the experience held at the main card's level and the
// hero-road stage rows.
[TestFixture]
public class CardBookDetailRuleTests
{
    private static readonly NuvraEngine.Color Kept = new NuvraEngine.Color(0.5f, 0.5f, 0.5f, 1f);

    // Up to 2 cyan, 3 to 4 yellow, 5 to 8 magenta, 9 keeps, 10 and up red.
    [TestCase(0, 0f, 1f, 1f)]
    [TestCase(2, 0f, 1f, 1f)]
    [TestCase(3, 1f, 1f, 0f)]
    [TestCase(4, 1f, 1f, 0f)]
    [TestCase(5, 1f, 0f, 1f)]
    [TestCase(8, 1f, 0f, 1f)]
    [TestCase(9, 0.5f, 0.5f, 0.5f)]
    [TestCase(10, 1f, 0f, 0f)]
    [TestCase(14, 1f, 0f, 0f)]
    public void TheRuleLevelsColour(int level, float r, float g, float b)
    {
        NuvraEngine.Color c = CardBookWindow.RuleLevelColour(level, Kept);
        Assert.AreEqual(new[] { r, g, b, 1f }, new[] { c.r, c.g, c.b, c.a });
    }

    // A twentieth of the distance a frame, truncated, at least one; the
    // roll stops at its target from either side.
    [TestCase(1000, 0, 50)]
    [TestCase(0, 1000, 50)]
    [TestCase(1019, 1000, 1)]
    [TestCase(1000, 1000, 1)]
    [TestCase(1059, 1000, 2)]
    public void ThePowerRollsATwentiethAFrame(int target, int shown, int step)
    {
        Assert.AreEqual(step, CardBookWindow.PowerStep(target, shown));
    }

    [Test]
    public void ThePowerRollEndsOnItsTarget()
    {
        int shown = 0, frames = 0;
        int step = CardBookWindow.PowerStep(1234, shown);
        while (shown != 1234 && frames < 100)
        {
            shown = CardBookWindow.PowerRolled(shown, 1234, step);
            frames++;
        }
        Assert.AreEqual(1234, shown);
        Assert.AreEqual(21, frames, "twenty steps of 61 and the last bit");
        Assert.AreEqual(90, CardBookWindow.PowerRolled(100, 90, 50), "a roll down stops at the target too");
    }

    // Held when at or above the player's own main card's level, except a
    // main card (samples 1 to 10), the player's own main card and a foreign
    // card; no main card holds nothing.
    [TestCase(101, "c2", 20, false, 20, true)]
    [TestCase(101, "c2", 25, false, 20, true)]
    [TestCase(101, "", 20, false, 20, true)]
    [TestCase(101, "c2", 19, false, 20, false)]
    [TestCase(3, "c2", 20, false, 20, false)]
    [TestCase(101, "c1", 20, false, 20, false)]
    [TestCase(101, "c2", 20, true, 20, false)]
    [TestCase(101, "c2", 20, false, -1, false)]
    public void TheExperienceIsHeldAtTheMainCardsLevel(int sid, string uid, int level, bool foreign, int mainLevel, bool capped)
    {
        Card card = new Card { uid = uid, sid = sid, level = level, foreign = foreign };
        Assert.AreEqual(capped, CardBookWindow.IsExpCapped(card, "c1", mainLevel));
    }

    // Stage states: -1 is no stage, 0 not played; a played stage is
    // reached once the card's rule level is the row's required one.
    [Test]
    public void TheHeroRoadRowsSkipMissingStagesAndAskForTheRuleLevel()
    {
        int[] states = { 1, -1, 1, 0, 1 };
        System.Collections.Generic.List<int> required = new System.Collections.Generic.List<int> { 1, 3, 5, 7 };
        System.Collections.Generic.List<int[]> rows = CardBookWindow.HeroStageRows(states, required, 3, 3);
        Assert.AreEqual(3, rows.Count, "as many as the rows");
        CollectionAssert.AreEqual(new[] { 1, 1, 1 }, rows[0], "stage 1, rule level 1, reached");
        CollectionAssert.AreEqual(new[] { 3, 3, 1 }, rows[1], "stage 3 (stage 2 missing), rule level 3, reached");
        CollectionAssert.AreEqual(new[] { 4, 5, 0 }, rows[2], "stage 4 not played");
        Assert.AreEqual(0, CardBookWindow.HeroStageRows(null, required, 3, 3).Count);
        Assert.AreEqual(0, CardBookWindow.HeroStageRows(new[] { 1 }, required, 0, 3)[0][2], "played but the rule level is short");
    }

    [Test]
    public void TheLevelShowsItsCap()
    {
        Assert.AreEqual("Lv.12/40", CardBookWindow.LevelText(12, 40));
    }

    // After the equipment changed, each attribute's line names what changed
    // it and keeps the word apart from its signed number.
    [TestCase("Attack", 40, "Equipment: Attack +40")]
    [TestCase("Defence", -12, "Equipment: Defence -12")]
    public void AnAttributesChangeLineNamesItsCause(string label, int value, string line)
    {
        TextTableManager.GetInstance().SetText(CardBookWindow.AttrChangeKey, "Equipment: %1 %2");
        Assert.AreEqual(line, CardBookWindow.AttrChangeLine(label, value));
    }
}

// A card's totals with its supporting cards: three tenths of each one's
// attributes, every product truncated on its own.
[TestFixture]
public class CardBookSupportShareTests
{
    [Test]
    public void EachSupportAddsThreeTenthsTruncatedOnItsOwn()
    {
        CardAttr total = new CardAttr { attack = 100, hp = 1000, defense = 50, magic = 0, agile = 7 };
        CardAttr a = new CardAttr { attack = 15, hp = 333, defense = 9, magic = 1, agile = 4 };
        CardAttr b = new CardAttr { attack = 15, hp = 333, defense = 9, magic = 1, agile = 4 };
        int[] shown = CardBookWindow.WithSupport(total, new System.Collections.Generic.List<CardAttr> { a, b }, CardBookWindow.SupportShare);
        // 0.3 x 15 = 4.5 -> 4 twice; 0.3 x 333 = 99.9 -> 99 twice; 2.7 -> 2; 0.3 -> 0; 1.2 -> 1.
        CollectionAssert.AreEqual(new[] { 108, 1198, 54, 0, 9 }, shown);
        CollectionAssert.AreEqual(new[] { 100, 1000, 50, 0, 7 },
            CardBookWindow.WithSupport(total, new System.Collections.Generic.List<CardAttr>(), CardBookWindow.SupportShare), "no support, the totals");
    }
}

// The card book's skills: the main skill from the one of the first two
// lists that the card has (none with both or neither), the further skills
// from the third list without those of kind 2.
[TestFixture]
public class CardBookSkillTests
{
    private static Skill[] Skills(params int[] kinds)
    {
        Skill[] list = new Skill[kinds.Length];
        for (int i = 0; i < kinds.Length; i++) list[i] = new Skill { sid = 900 + i, kind = kinds[i] };
        return list;
    }

    [Test]
    public void TheMainSkillComesFromTheOneListTheCardHas()
    {
        Card first = new Card { skills1 = Skills(1) };
        Card second = new Card { skills2 = Skills(2) };
        Assert.AreSame(first.skills1[0], CardBookWindow.MainSkill(first));
        Assert.AreSame(second.skills2[0], CardBookWindow.MainSkill(second));
        Assert.IsNull(CardBookWindow.MainSkill(new Card { skills1 = Skills(1), skills2 = Skills(2) }), "both lists: none");
        Assert.IsNull(CardBookWindow.MainSkill(new Card()), "neither: none");
        Assert.IsNull(CardBookWindow.MainSkill(new Card { skills1 = new Skill[0] }), "an empty list counts as absent");
    }

    [Test]
    public void TheFurtherSkillsLeaveOutKindTwo()
    {
        Card card = new Card { skills3 = Skills(3, 2, 3) };
        CollectionAssert.AreEqual(new[] { 900, 902 }, CardBookWindow.ExtraSkills(card).ConvertAll(s => s.sid));
        Assert.IsEmpty(CardBookWindow.ExtraSkills(new Card()));
    }
}

// A card shared in chat: the book shows the record's card with the
// equipment it was shared with, and keeps the record as the chat manager's
// shown chat card until it goes; the chat card view's own mode keeps
// nothing there and finds the card's record among the record's others.
[TestFixture]
public class CardBookChatCardTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ASharedCardShowsItsSharedEquipmentAndIsForgottenWithTheBook()
    {
        Equip blade = new Equip { uid = "e9" };
        CardShowRecord record = new CardShowRecord(new Card { uid = "c9", sid = 101 }, new System.Collections.Generic.List<Equip> { blade }, 0);
        CardBookWindow.ShowChatCard(record, CardBookWindow.ChatCardMode);
        CardBookWindow book = TestWorld.Loader.Last<CardBookWindow>();
        Assert.AreEqual(CardBookWindow.ChatCardMode, book.mode);
        Assert.AreSame(record, ChatManager.GetInstance().shownChatCard);
        CollectionAssert.AreEqual(new[] { blade }, book.sharedEquips);
        Assert.AreSame(book, WindowManager.get_Instance().cardBookWindow, "the book is the window manager's card book");
        book.OnDestroyHook();
        Assert.IsNull(ChatManager.GetInstance().shownChatCard, "the book gone, the chat card is forgotten");
        Assert.IsNull(WindowManager.get_Instance().cardBookWindow, "and so is the book");
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowChatCard(null, CardBookWindow.ChatCardMode));
    }

    [Test]
    public void TheChatCardViewsModeFindsTheCardsOwnRecord()
    {
        CardShowRecord other = new CardShowRecord(new Card { uid = "c2", sid = 102 }, new System.Collections.Generic.List<Equip> { new Equip { uid = "e2" } }, 0);
        CardShowRecord held = new CardShowRecord(new Card { uid = "c1", sid = 101 }, null, 0) { others = new System.Collections.Generic.List<CardShowRecord> { other } };
        Assert.AreSame(other, CardBookWindow.FindChatRecord(held, "c2"));
        Assert.AreSame(held, CardBookWindow.FindChatRecord(held, "c1"));
        Assert.IsNull(CardBookWindow.FindChatRecord(held, "c3"), "a record without the card's uid gives no equipment");
        ChatManager.GetInstance().shownChatCard = held;
        CardBookWindow.ShowChatCard(other, CardBookWindow.ViewedCardMode);
        Assert.AreSame(held, ChatManager.GetInstance().shownChatCard, "mode 17 keeps the held record");
        CardBookWindow book = TestWorld.Loader.Last<CardBookWindow>();
        Assert.AreEqual("e2", book.sharedEquips[0].uid);
        book.OnDestroyHook();
        Assert.AreSame(held, ChatManager.GetInstance().shownChatCard);
    }
}
