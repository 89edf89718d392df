// The main menu's rules on the values they read: badges, arena guesses,
// panels, the chat count and the tutorial's return steps.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MainMenuBadgeRulesTests
{
    [TestCase(1, 1, true, "2", TestName = "AnUnreadMailAndATemporaryItemShowTwo")]
    [TestCase(0, 3, true, "3", TestName = "TemporaryItemsAloneCount")]
    [TestCase(0, 0, false, "", TestName = "NothingWaitingEmptiesAndHidesTheMailBadge")]
    public void MailBadge(int unread, int temp, bool shown, string label)
    {
        BadgeView v = MainMenuBadgeRules.Mail(unread, temp);
        Assert.AreEqual(new object[] { shown, label }, new object[] { v.shown, v.label });
    }

    [TestCase(2, 0, true, "2", TestName = "MetTasksShowTheirCount")]
    [TestCase(0, 4, true, "!", TestName = "TasksNotYetMetShowTheMark")]
    [TestCase(0, 0, false, "", TestName = "ALevelWithoutTasksHidesTheTaskBadge")]
    public void DailyTasks(int met, int ofLevel, bool shown, string label)
    {
        BadgeView v = MainMenuBadgeRules.DailyTasks(met, ofLevel);
        Assert.AreEqual(new object[] { shown, label }, new object[] { v.shown, v.label });
    }

    [Test]
    public void VipZeroShowsNeitherImageNorNumberAndALevelNamesItsSprite()
    {
        Assert.IsNull(MainMenuBadgeRules.VipSprite(0));
        Assert.AreEqual("vip_3", MainMenuBadgeRules.VipSprite(3));
        Assert.AreEqual("vip_15", MainMenuBadgeRules.VipSprite(15));
    }

    [TestCase(60, 60, "00:07:30", null, TestName = "StaminaAtItsMaximumHidesTheTimeLabel")]
    [TestCase(59, 60, "00:07:30", "07:30", TestName = "BelowTheMaximumTheTimeShowsWithoutItsHours")]
    public void StaminaTimer(int value, int max, string time, string shown)
    {
        Assert.AreEqual(shown, MainMenuBadgeRules.PoolTimerText(value, max, time));
        Assert.AreEqual(value + "/" + max, MainMenuBadgeRules.StaminaText(value, max));
    }

    // Potions and purchases take stamina past the line time refills to:
    // the bar then holds the figure alone, with no "159/60" to read as
    // more than a maximum.
    [TestCase(59, 60, "59/60")]
    [TestCase(60, 60, "60/60")]
    [TestCase(159, 60, "159")]
    public void StaminaPastTheRefillLineShowsItsFigureAlone(int value, int max, string shown)
    {
        Assert.AreEqual(shown, MainMenuBadgeRules.StaminaText(value, max));
    }

    // A full bracket whose first pair runs from 1000 to 2000.
    private static List<ArenaGuessEntry> Bracket(bool firstPasses, bool guessed)
    {
        List<ArenaGuessEntry> b = new List<ArenaGuessEntry>();
        for (int i = 0; i < 127; i++) b.Add(new ArenaGuessEntry(100000, 100001, true, false));
        b[0] = new ArenaGuessEntry(firstPasses ? 1000 : 0, firstPasses ? 2000 : 0, firstPasses, guessed);
        b[1] = new ArenaGuessEntry(1000, 2000, true, false);
        return b;
    }

    [TestCase(1059, 0, TestName = "APairIsClosedUntilSixtySecondsAfterItsStart")]
    [TestCase(1060, 1, TestName = "APairOpensSixtySecondsAfterItsStart")]
    [TestCase(2000, 1, TestName = "APairIsStillOpenAtItsEnd")]
    [TestCase(2001, 0, TestName = "APairClosesAfterItsEnd")]
    public void ArenaPairTimes(long now, int open)
    {
        Assert.AreEqual(open, MainMenuBadgeRules.CountOpenArenaGuesses(Bracket(true, false), now));
    }

    [Test]
    public void TheSecondEntryIsTheReferenceWhenTheFirstFailsAndAGuessClosesThePair()
    {
        Assert.AreEqual(1, MainMenuBadgeRules.CountOpenArenaGuesses(Bracket(false, false), 1500));
        Assert.AreEqual(0, MainMenuBadgeRules.CountOpenArenaGuesses(Bracket(true, true), 1500));
    }

    [Test]
    public void ABracketOfAnyOtherSizeCountsNoGuess()
    {
        List<ArenaGuessEntry> shortBracket = Bracket(true, false);
        shortBracket.RemoveAt(126);
        Assert.AreEqual(0, MainMenuBadgeRules.CountOpenArenaGuesses(shortBracket, 1500));
        Assert.AreEqual(0, MainMenuBadgeRules.CountOpenArenaGuesses(null, 1500));
    }

    [Test]
    public void TheFourQuartersCoverTheirRoundsAndTheFinalsGroupTheLastSeven()
    {
        int[] seen = new int[127];
        for (int g = 0; g < 5; g++)
            foreach (int[] r in MainMenuBadgeRules.GroupRanges(g))
                for (int i = 0; i < r[1]; i++) seen[r[0] + i]++;
        int[] want = new int[127];
        for (int i = 0; i < 127; i++) want[i] = i >= 120 && i < 124 ? 2 : 1;
        CollectionAssert.AreEqual(want, seen);
    }

    [TestCase(-1, 2, 2, TestName = "WithNoPanelShownTheTouchedPanelShows")]
    [TestCase(0, 2, 2, TestName = "ASecondPanelReplacesTheDefaultOne")]
    [TestCase(2, 4, 4, TestName = "ASecondPanelReplacesAnother")]
    [TestCase(2, 2, 0, TestName = "TheOpenPanelsButtonReturnsToTheDefaultPanel")]
    [TestCase(0, 0, 0, TestName = "TheDefaultPanelsButtonOnItselfDoesNothing")]
    [TestCase(3, -1, -1, TestName = "MinusOneClearsThePanel")]
    public void SubPanels(int current, int index, int next)
    {
        Assert.AreEqual(next, MainMenuBadgeRules.NextPanel(current, index));
    }

    [TestCase(3, 5, 5, TestName = "TheChatEntryRaisesTheSeenCountToTheMessages")]
    [TestCase(6, 5, 7, TestName = "AboveTheMessagesEachTouchAddsOne")]
    public void ChatSeenCount(int seen, int messages, int next)
    {
        Assert.AreEqual(next, MainMenuBadgeRules.NextChatSeenCount(seen, messages));
    }

    [TestCase(false, 9002000, true, TestName = "AReturnAtAListedStepMovesTheTutorialOn")]
    [TestCase(false, 105008000, true, TestName = "TheLastListedStepCountsToo")]
    [TestCase(false, 9003000, false, TestName = "AnotherStepIsLeftAlone")]
    [TestCase(true, 9002000, false, TestName = "AfterTheTutorialNoStepMovesOn")]
    public void BackToMainGuide(bool over, int step, bool advances)
    {
        Assert.AreEqual(advances, MainMenuBadgeRules.BackToMainAdvancesGuide(over, step));
    }

    [Test]
    public void TheLevelReportsComeOnlyAtLevelSixAndTheArmyListsACardOnce()
    {
        Assert.AreEqual(new[] { false, true, false },
            new[] { MainMenuBadgeRules.ReportsAtLevel(5), MainMenuBadgeRules.ReportsAtLevel(6), MainMenuBadgeRules.ReportsAtLevel(7) });
        string a = "a", b = "b";
        CollectionAssert.AreEqual(new[] { a, b }, MainMenuBadgeRules.DistinctInOrder(new[] { a, null, b, a }));
        Assert.AreEqual(0, MainMenuBadgeRules.MissingStamina(70, 60), "the box never asks for less than nothing");
    }
}
