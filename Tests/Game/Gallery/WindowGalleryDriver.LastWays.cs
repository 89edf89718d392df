// The gallery's last ways: the windows that come only after a change the
// gallery makes once and cannot take back, each made last in the share
// that reaches its way, after every window before it is drawn. A realm
// point's fight (its award and its prize) comes before the guild's leave;
// once out of the guild, another guild's page and its members open from
// the no-guild page's search; a ladder seat's fight, whose win levels the
// role up, comes after everything else.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The windows a realm point's fight brings: its award, then its prize.
    private static readonly HashSet<string> AfterTheRealmFight = new HashSet<string>
    {
        "GuildFightAwardWindow", "GuildMijingFightPrizeWindow",
    };

    // Another guild's page and its members, reached from the search of a
    // player in no guild, after the leave.
    private static readonly HashSet<string> OtherGuilds = new HashSet<string>
    {
        "GuildSeeMainWindow", "GuildInfoWindow",
    };

    // The windows a ladder seat's fight brings: a won fight's award, a lost
    // one's result, the title the fight raised.
    private static readonly HashSet<string> AfterTheLadderFight = new HashSet<string>
    {
        "LadderAwardWindow", "LaddersFightWindow", "LaddersTitleWindow",
    };

    private bool realmFought, otherGuildsFound, ladderFought;

    private bool LadderHere()
    {
        return TraceNames != null ? Traced(typeof(LaddersWindow).Name) : menuShare.Contains(typeof(LaddersWindow));
    }

    // Whether the window is one of the last ways', and so whether this
    // share draws it: the share that reaches its way.
    private bool LastOfItsShare(Type t, out bool ours)
    {
        ours = false;
        if (AfterTheRealmFight.Contains(t.Name) || OtherGuilds.Contains(t.Name)) ours = GuildHere();
        else if (AfterTheLadderFight.Contains(t.Name)) ours = LadderHere();
        else return false;
        return true;
    }

    // The share's windows in the order the last ways need: the others, the
    // realm fight's, the guild's outside (the leave first), another guild's,
    // the ladder fight's.
    private List<Type> InTheLastWaysOrder(List<Type> classes)
    {
        Predicate<Type>[] last =
        {
            t => AfterTheRealmFight.Contains(t.Name), t => OutOfTheGuild.Contains(t.Name), t => OtherGuilds.Contains(t.Name),
            t => AfterTheLadderFight.Contains(t.Name),
        };
        List<Type> ordered = classes.FindAll(t => !Array.Exists(last, p => p(t)));
        foreach (Predicate<Type> p in last) ordered.AddRange(classes.FindAll(p));
        return ordered;
    }

    // Before the window is drawn: the way that brings it, once.
    private IEnumerator BeforeTheLastWindows(WindowManager windows, Type type)
    {
        if (!realmFought && AfterTheRealmFight.Contains(type.Name) && GuildHere())
        {
            realmFought = true;
            IEnumerator fight = RealmPointFight(windows);
            while (fight.MoveNext()) yield return fight.Current;
        }
        if (!ladderFought && AfterTheLadderFight.Contains(type.Name) && LadderHere())
        {
            ladderFought = true;
            IEnumerator fights = LadderSeatFights(windows);
            while (fights.MoveNext()) yield return fights.Current;
        }
    }

    // After the guild's leave: the ways to another guild's page and to its
    // members, from the no-guild page's search.
    private IEnumerator AfterTheLeave(WindowManager windows)
    {
        if (otherGuildsFound) yield break;
        otherGuildsFound = true;
        IEnumerator finding = FindOtherGuildWays(windows);
        while (finding.MoveNext()) yield return finding.Current;
    }

    // A fight at the realm's point the gallery reached: the point window's
    // fight, whose award and prize come over the battle's end; the prize's
    // close leads back into the realm.
    private IEnumerator RealmPointFight(WindowManager windows)
    {
        if (!innerOpeners.ContainsKey(typeof(GuildMijingFightPointWindow)))
        {
            Debug.Log(tag + "the realm's fight: no way to a realm point was found; no fight");
            yield break;
        }
        IEnumerator fight = Fight(windows, typeof(GuildMijingFightPointWindow), GuildMijingFightPointWindow.FightName);
        while (fight.MoveNext()) yield return fight.Current;
    }

    // The hub's last seat (a robot's), then a seat a player holds, whose
    // profile's fight starts it: the won fight's award, the lost one's
    // result and the title the honour raised, as they come.
    private IEnumerator LadderSeatFights(WindowManager windows)
    {
        string ladder;
        if (!menuOpeners.TryGetValue(typeof(LaddersWindow), out ladder))
        {
            Debug.Log(tag + "the ladder's fights: the menu opens no ladder hub; no fight");
            yield break;
        }
        InnerOpener toTheHub = new InnerOpener { menuControl = ladder, first = typeof(LaddersWindow) };
        IEnumerator robot = Fight(windows, toTheHub, typeof(LaddersWindow), LadderOpponentGrid.ItemPattern + "$", null);
        while (robot.MoveNext()) yield return robot.Current;
        // A seat a player holds: found on the hub as it stands now.
        WindowBase hub = null;
        IEnumerator reaching = ReachWindow(windows, toTheHub, typeof(LaddersWindow), w => hub = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        string seat = null, who = null;
        if (hub != null && !hub.isDestroyed)
            foreach (LadderOpponentButton b in hub.GetComponentsInChildren<LadderOpponentButton>(false))
            {
                LadderOpponent o = b.entry == null ? null : b.entry.seat;
                if (seat != null || o == null || o.defeated || LadderManager.IsRobot(o)) continue;
                seat = PathBelow(b.transform, hub.transform);
                who = b.entry.name;
            }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        if (seat == null)
        {
            Debug.Log(tag + "the ladder's fights: no seat a player holds stands on the hub; one fight");
            yield break;
        }
        Debug.Log(tag + "the ladder's fights: " + who + "'s seat " + seat + " is fought from his profile");
        IEnumerator player = Fight(windows, toTheHub.Then(typeof(LaddersWindow), seat), typeof(PvpPlayerWindow), PvpPlayerWindow.LadderFightName, null);
        while (player.MoveNext()) yield return player.Current;
    }

    // The search's row of a guild other than the one the role left (the
    // first row where none is), its view, and on that page its members.
    private IEnumerator FindOtherGuildWays(WindowManager windows)
    {
        InnerOpener toTheSearch;
        if (!innerOpeners.TryGetValue(typeof(GuildSearchWindow), out toTheSearch))
        {
            Debug.Log(tag + "another guild: the no-guild page opened no search; its page not reached");
            yield break;
        }
        WindowBase search = null;
        IEnumerator reaching = ReachWindow(windows, toTheSearch, typeof(GuildSearchWindow), w => search = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        // The rows come with the guild list's reply.
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; search != null && !search.isDestroyed && StillWaiting(f, wall) && search.GetComponentsInChildren<GuildSearchRow>(false).Length == 0; f++)
            yield return null;
        string view = null, viewed = null;
        if (search != null && !search.isDestroyed)
        {
            string left = leftGuildId;
            foreach (GuildSearchRow row in search.GetComponentsInChildren<GuildSearchRow>(false))
            {
                if (row.viewButton == null || row.guild == null) continue;
                bool other = row.guild.guildId != left;
                if (view != null && (!other || viewed != null)) continue;
                view = PathBelow(row.viewButton.transform, search.transform);
                if (other) viewed = row.guild.name;
            }
        }
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        if (view == null)
        {
            Debug.Log(tag + "another guild: the search lists no guild to view");
            yield break;
        }
        InnerOpener toThePage = toTheSearch.Then(typeof(GuildSearchWindow), view);
        innerOpeners[typeof(GuildSeeMainWindow)] = toThePage;
        Debug.Log(tag + "another guild: GuildSearchWindow's " + view + " opens GuildSeeMainWindow" + (viewed == null ? " (the guild left)" : " (" + viewed + ")"));
        WindowBase page = null;
        IEnumerator opening = ReachWindow(windows, toThePage, typeof(GuildSeeMainWindow), w => page = w);
        while (opening.MoveNext()) yield return opening.Current;
        string members = page == null || page.isDestroyed ? null
                         : Controls(page).Find(p => p.Substring(p.LastIndexOf('/') + 1) == GuildSeeMainWindow.MembersName);
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        if (members == null)
        {
            Debug.Log(tag + "another guild: " + (page == null ? "its page did not open again" : "its page shows no members control"));
            yield break;
        }
        innerOpeners[typeof(GuildInfoWindow)] = toThePage.Then(typeof(GuildSeeMainWindow), members);
        Debug.Log(tag + "another guild: GuildSeeMainWindow's " + members + " opens GuildInfoWindow");
    }

    // The guild the role was in before its leave.
    private string leftGuildId;

    private void NoteTheGuildLeft()
    {
        GuildManager guilds = Guilds();
        if (guilds != null && guilds.guild != null) leftGuildId = guilds.guild.guildId;
    }
}
