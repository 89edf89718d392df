// The main menu's rules as plain functions of the values they read: what a
// badge shows, which arena pairs still take a guess, which panel a touch
// opens, and the small steps of the controls. The window applies them to its
// widgets.
using System.Collections.Generic;
using System.Globalization;

public struct BadgeView
{
    public bool shown;
    public string label;

    public BadgeView(bool shown, string label)
    {
        this.shown = shown;
        this.label = label;
    }

    public override string ToString() { return (shown ? "shown " : "hidden ") + "\"" + label + "\""; }
}

// One entry of the arena bracket as the guess count reads it.
public struct ArenaGuessEntry
{
    public long start;
    public long end;
    public bool passesTest;
    public bool guessed;

    public ArenaGuessEntry(long start, long end, bool passesTest, bool guessed)
    {
        this.start = start;
        this.end = end;
        this.passesTest = passesTest;
        this.guessed = guessed;
    }
}

public static class MainMenuBadgeRules
{
    public const string Mark = "!";
    public const char StaminaSeparator = '/';
    public const string VipSpritePrefix = "vip_";
    public const int ArenaBracketSize = 127;
    public const long GuessOpensAfter = 60;
    public const int ReportLevel = 6;

    // The guide steps at which a return to the main menu moves the tutorial on.
    public static readonly int[] BackToMainGuideSteps =
        { 9002000, 13002000, 20002000, 103002000, 126002000, 120002000, 30001000, 108002000, 105008000 };

    public static string Text(int n) { return n.ToString(CultureInfo.InvariantCulture); }

    // A count badge: shown with its number above 0, else hidden and empty.
    public static BadgeView Count(int n)
    {
        return n > 0 ? new BadgeView(true, Text(n)) : new BadgeView(false, "");
    }

    // A mark badge: shown with the one-character mark, else hidden and empty.
    public static BadgeView Marked(bool on)
    {
        return on ? new BadgeView(true, Mark) : new BadgeView(false, "");
    }

    public static BadgeView Mail(int unreadMails, int unexpiredTempItems)
    {
        return Count(unreadMails + unexpiredTempItems);
    }

    // Daily tasks: the met count, else a mark while the level has tasks.
    public static BadgeView DailyTasks(int met, int tasksOfLevel)
    {
        if (met != 0) return new BadgeView(true, Text(met));
        if (tasksOfLevel > 0) return new BadgeView(true, Mark);
        return new BadgeView(false, "");
    }

    public static BadgeView LevelTasks(bool canClaimNextReward, int metSecondList)
    {
        int n = (canClaimNextReward ? 1 : 0) + metSecondList;
        return n != 0 ? new BadgeView(true, Text(n)) : new BadgeView(false, "");
    }

    public static BadgeView VipGifts(int vipLevel, int claimedGiftLevels)
    {
        return Count(vipLevel - claimedGiftLevels);
    }

    // The VIP image, or none at VIP 0.
    public static string VipSprite(int vipLevel)
    {
        return vipLevel > 0 ? VipSpritePrefix + Text(vipLevel) : null;
    }

    // "40/60"; past the line time refills to (potions and purchases go
    // beyond it) the figure alone, the line said beside it.
    public static string StaminaText(int stamina, int max)
    {
        if (stamina > max && max > 0) return Text(stamina);
        return Text(stamina) + StaminaSeparator + Text(max);
    }

    public static bool AboveRefillLine(int stamina, int max) { return stamina > max && max > 0; }

    // The time label shows while the pool is below its maximum, without the
    // hour part of the time text.
    public static string PoolTimerText(int value, int max, string timeText)
    {
        if (value >= max) return null;
        if (timeText == null) return "";
        return timeText.Length > 3 ? timeText.Substring(3) : "";
    }

    public static float Fill(long value, long max)
    {
        if (max <= 0) return 0f;
        float f = (float)((double)value / max);
        return f < 0f ? 0f : f > 1f ? 1f : f;
    }

    // A fill as a whole percentage, cut down.
    public static string Percent(float fill) { return Text((int)(fill * 100f + 1e-4f)); }

    // The increase entry: below level 35 always shown, from there only with
    // something to improve; nothing at all before its tutorial step.
    public static bool IncreaseButtonShown(int level, int improvements)
    {
        return level < 35 || improvements > 0;
    }

    // The time-activity entry's count: the ladder entries open to the
    // player and the sign-in days that can be taken up to today.
    public static BadgeView TimeActivities(int openEntries, int signInDays)
    {
        return Count(openEntries + signInDays);
    }

    // The time-activity badge gives way to the online award widget.
    public static bool TimeActivityBadgeShown(int reachedGoals, bool onlineAwardShown)
    {
        return reachedGoals > 0 && !onlineAwardShown;
    }

    // The level window's term of the activity badge: from level 30, while
    // the second of the day lies strictly inside the daily window and the
    // window's start time has passed.
    public const int LevelWindowLevel = 30;

    public static bool LevelWindowCounts(int level, int windowStart, int windowEnd, int secondOfDay, long startTime, long now)
    {
        return level >= LevelWindowLevel && windowStart < secondOfDay && secondOfDay < windowEnd && startTime < now;
    }

    // The first card that passes the test lights the badge; the others are
    // not tested.
    public static bool AnyPasses<T>(IList<T> items, System.Predicate<T> test) where T : class
    {
        if (items == null) return false;
        foreach (T t in items)
            if (t != null && test(t)) return true;
        return false;
    }

    public static BadgeView Arena(int openGuesses, int minePending, bool mineOpen, int expeditionPending, bool expeditionOpen)
    {
        int n = openGuesses + (mineOpen ? minePending : 0) + (expeditionOpen ? expeditionPending : 0);
        return n != 0 ? new BadgeView(true, Text(n)) : new BadgeView(false, "");
    }

    // The five groups of the bracket as (start, count) ranges: four quarters
    // of their rounds, then the finals.
    public static List<int[]> GroupRanges(int group)
    {
        List<int[]> r = new List<int[]>();
        if (group < 4)
        {
            r.Add(new[] { 16 * group, 16 });
            r.Add(new[] { 64 + 8 * group, 8 });
            r.Add(new[] { 96 + 4 * group, 4 });
            r.Add(new[] { 112 + 2 * group, 2 });
            r.Add(new[] { 120 + group, 1 });
        }
        else
        {
            r.Add(new[] { 120, 4 });
            r.Add(new[] { 124, 2 });
            r.Add(new[] { 126, 1 });
        }
        return r;
    }

    // The matches on which the player may still guess: a bracket of any
    // other size than the full one counts none.
    public static int CountOpenArenaGuesses(IList<ArenaGuessEntry> bracket, long now)
    {
        if (bracket == null || bracket.Count != ArenaBracketSize) return 0;
        int open = 0;
        for (int g = 0; g < 5; g++)
        {
            List<ArenaGuessEntry> group = new List<ArenaGuessEntry>();
            foreach (int[] range in GroupRanges(g))
                for (int i = 0; i < range[1]; i++) group.Add(bracket[range[0] + i]);
            for (int k = 0; k < group.Count - 1; k += 2)
            {
                ArenaGuessEntry a = group[k], b = group[k + 1];
                ArenaGuessEntry reference = a.passesTest ? a : b;
                if (reference.start + GuessOpensAfter <= now && now <= reference.end && !a.guessed && !b.guessed) open++;
            }
        }
        return open;
    }

    // Start and end are strict: the record is open only between them.
    public static bool IsTimeOpen(bool closed, long start, long end, long now)
    {
        return !closed && start < now && now < end;
    }

    public static bool ReportsAtLevel(int level) { return level == ReportLevel; }

    public static bool BackToMainAdvancesGuide(bool guideOver, int currentStep)
    {
        if (guideOver) return false;
        return System.Array.IndexOf(BackToMainGuideSteps, currentStep) >= 0;
    }

    // The chat entry counts messages as seen: raised to the count, or one
    // more once it is above it.
    public static int NextChatSeenCount(int seen, int messageCount)
    {
        return seen <= messageCount ? messageCount : seen + 1;
    }

    // The panel a sub-panel touch leaves shown: -1 clears, the open panel's
    // own button goes back to the default panel, the default panel's button
    // on itself does nothing. current is -1 when no panel is shown.
    public static int NextPanel(int current, int index)
    {
        if (index < 0) return -1;
        if (current == index) return 0;
        return index;
    }

    public static bool MoreDotShown(bool friendBadge, bool inviteBadge, bool moreGroupShown)
    {
        return (friendBadge || inviteBadge) && !moreGroupShown;
    }

    // The next level-up reward entry: one past the last claimed, or the
    // first when none was.
    public static int NextRewardIndex(int lastClaimed)
    {
        return lastClaimed < 0 ? 0 : lastClaimed + 1;
    }

    // The stamina box asks for what is missing, never less than nothing.
    public static int MissingStamina(int stamina, int max)
    {
        int n = max - stamina;
        return n < 0 ? 0 : n;
    }

    // The distinct cards of the army, in army order, without gaps.
    public static List<T> DistinctInOrder<T>(IList<T> items) where T : class
    {
        List<T> list = new List<T>();
        if (items == null) return list;
        foreach (T t in items)
            if (t != null && !list.Contains(t)) list.Add(t);
        return list;
    }
}
