// The gallery's last ways: the windows that come only after a change the
// gallery makes once and cannot take back, each made last in the share
// that reaches its way, after every window before it is drawn. A realm
// point's fight (its award and its prize) comes before the guild's leave;
// once out of the guild, another guild's page and its members open from
// the no-guild page's search; then the role founds a guild of its own and,
// as its leader, takes in a waiting applicant and reaches the leader's
// windows; a ladder seat's fight, whose win raises the role's honour,
// comes after everything else.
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

    // The leader's windows, once the role has founded a guild of its own:
    // a member row's managing control, a building's build, the box in which
    // the leader writes the guild's notice.
    private static readonly HashSet<string> AsTheLeader = new HashSet<string>
    {
        "GuildManagerWindow", "GuildBuildLevelUpWindow", "GuildMasterInterfaceWindow",
    };

    // The guild the role founds (a name of at most six characters) for the
    // second price, the gems it holds; the notice its leader writes.
    private const string FoundedName = "Oaks";
    private const string WrittenNotice = "The oaks gather at dawn.";

    // The windows a ladder seat's fight brings: a won fight's award, a lost
    // one's result, the title the fight raised.
    private static readonly HashSet<string> AfterTheLadderFight = new HashSet<string>
    {
        "LadderAwardWindow", "LaddersFightWindow", "LaddersTitleWindow",
    };

    private bool realmFought, otherGuildsFound, founded, ladderFought;

    private bool LadderHere()
    {
        return TraceNames != null ? Traced(typeof(LaddersWindow).Name) : menuShare.Contains(typeof(LaddersWindow));
    }

    // Whether the window is one of the last ways', and so whether this
    // share draws it: the share that reaches its way.
    private bool LastOfItsShare(Type t, out bool ours)
    {
        ours = false;
        if (LostConnectionLast(t, out ours)) return true;
        if (AfterTheRealmFight.Contains(t.Name) || OtherGuilds.Contains(t.Name) || AsTheLeader.Contains(t.Name)) ours = GuildHere();
        else if (AfterTheLadderFight.Contains(t.Name)) ours = LadderHere();
        else return false;
        return true;
    }

    // The share's windows in the order the last ways need: the others, the
    // realm fight's, the guild's outside (the leave first), another guild's,
    // the leader's, the ladder fight's.
    private List<Type> InTheLastWaysOrder(List<Type> classes)
    {
        Predicate<Type>[] last =
        {
            t => AfterTheRealmFight.Contains(t.Name), t => OutOfTheGuild.Contains(t.Name), t => OtherGuilds.Contains(t.Name),
            t => AsTheLeader.Contains(t.Name), t => AfterTheLadderFight.Contains(t.Name), t => t == typeof(SystemMessageWindow),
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
        if (!founded && AsTheLeader.Contains(type.Name) && GuildHere())
        {
            founded = true;
            IEnumerator leading = FoundAndLead(windows);
            while (leading.MoveNext()) yield return leading.Current;
        }
        if (!ladderFought && AfterTheLadderFight.Contains(type.Name) && LadderHere())
        {
            ladderFought = true;
            IEnumerator fights = LadderSeatFights(windows);
            while (fights.MoveNext()) yield return fights.Current;
        }
        IEnumerator loss = LoseTheConnection(windows, type);
        while (loss.MoveNext()) yield return loss.Current;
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
        if (!FoundOrTold(menuOpeners, typeof(LaddersWindow), "the ladder's fights: the menu opens no ladder hub; no fight", out ladder)) yield break;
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
        if (!FoundOrTold(innerOpeners, typeof(GuildSearchWindow), "another guild: the no-guild page opened no search; its page not reached", out toTheSearch))
            yield break;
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

    // The path of the window's control of the name.
    private static string ControlNamed(WindowBase w, string name)
    {
        return w == null || w.isDestroyed ? null : Controls(w).Find(p => p.Substring(p.LastIndexOf('/') + 1) == name);
    }

    // Out of any guild: the founding window's name and second price, its
    // create; the guild's main screen then opens with the role its leader.
    // As the leader: the member list's applications, whose waiting
    // applicant is accepted; the new member's row, which opens its
    // managing; the unbuilt shop, which opens its build; the notice, whose
    // edit the leader presses and types the notice into, pictured so, then
    // saved.
    private IEnumerator FoundAndLead(WindowManager windows)
    {
        InnerOpener toCreate;
        string guildControl;
        if (!innerOpeners.TryGetValue(typeof(GuildCreateWindow), out toCreate) || !menuOpeners.TryGetValue(typeof(GuildMainWindow), out guildControl))
        {
            Debug.Log(tag + "the leader's windows: the no-guild page opened no founding window; no guild founded");
            yield break;
        }
        WindowBase reached = null;
        IEnumerator reaching = ReachWindow(windows, toCreate, typeof(GuildCreateWindow), w => reached = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        GuildCreateWindow create = reached as GuildCreateWindow;
        string createPath = ControlNamed(create, GuildCreateWindow.CreateName);
        if (create == null || create.nameInput == null || createPath == null)
        {
            Debug.Log(tag + "the leader's windows: the founding window " + (create == null ? "did not open" : "shows no name or create") + "; no guild founded");
            IEnumerator away = Restore(windows, null);
            while (away.MoveNext()) yield return away.Current;
            yield break;
        }
        create.nameInput.value = FoundedName;
        foreach (UICheckToggle price in create.priceToggles)
            if (price != null && price.gameObject.name == GuildManager.SecondOption && !price.value)
                price.gameObject.SendMessage("OnClick", SendMessageOptions.DontRequireReceiver);
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        WindowBase main = null;
        if (Tap(create, createPath))
        {
            IEnumerator opening = NewWindow(windows, before, typeof(GuildMainWindow), w => main = w);
            while (opening.MoveNext()) yield return opening.Current;
        }
        Guild own = Guilds().guild;
        if (main == null || own == null || !own.IsManager())
        {
            MessageWindow refusal = windows.FindPopup<MessageWindow>();
            Debug.Log(tag + "the leader's windows: the founding made no guild the role leads" +
                      (refusal != null && refusal.messageLabel != null ? " (\"" + refusal.messageLabel.text + "\")" : ""));
            IEnumerator away = Restore(windows, null);
            while (away.MoveNext()) yield return away.Current;
            yield break;
        }
        Debug.Log(tag + "the leader's windows: the role founded " + own.name + " by GuildCreateWindow's " + createPath + " and leads it");
        InnerOpener toMain = new InnerOpener { menuControl = guildControl, first = typeof(GuildMainWindow) };
        string members = ControlNamed(main, GuildMainWindow.MembersName), shop = ControlNamed(main, GuildMainWindow.ShopName),
               notice = ControlNamed(main, GuildMainWindow.NoticeName);
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;

        if (members != null)
        {
            IEnumerator managing = TakeInAndManage(windows, toMain.Then(typeof(GuildMainWindow), members));
            while (managing.MoveNext()) yield return managing.Current;
        }
        if (shop != null)
        {
            InnerOpener toBuild = toMain.Then(typeof(GuildMainWindow), shop);
            WindowBase build = null;
            IEnumerator building = ReachWindow(windows, toBuild, typeof(GuildBuildLevelUpWindow), w => build = w);
            while (building.MoveNext()) yield return building.Current;
            if (build != null)
            {
                innerOpeners[typeof(GuildBuildLevelUpWindow)] = toBuild;
                Debug.Log(tag + "the leader's windows: GuildMainWindow's " + shop + " opens GuildBuildLevelUpWindow on the unbuilt shop");
                IEnumerator picturing = PictureFirstReach(build);
                while (picturing.MoveNext()) yield return picturing.Current;
            }
            else Debug.Log(tag + "the leader's windows: the unbuilt shop opened no build");
            IEnumerator back = Restore(windows, null);
            while (back.MoveNext()) yield return back.Current;
        }
        if (notice != null)
        {
            IEnumerator writing = WriteTheNotice(windows, toMain.Then(typeof(GuildMainWindow), notice));
            while (writing.MoveNext()) yield return writing.Current;
        }
    }

    // The member list's applications: the first waiting applicant's accept;
    // then, on the list again, the new member's row, whose control opens
    // the leader's managing of him (nothing in it is pressed).
    private IEnumerator TakeInAndManage(WindowManager windows, InnerOpener toMembers)
    {
        GuildMemberWindow memberWindow = null;
        IEnumerator reaching = Reach<GuildMemberWindow>(windows, toMembers, w => memberWindow = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        WindowBase list = memberWindow;
        string applications = memberWindow == null || memberWindow.applicationsButton == null || !memberWindow.applicationsButton.activeInHierarchy
                              ? null : PathBelow(memberWindow.applicationsButton.transform, memberWindow.transform);
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        WindowBase asked = null;
        if (applications != null && Tap(memberWindow, applications))
        {
            IEnumerator opening = NewWindow(windows, before, typeof(GuildAppWindow), w => asked = w);
            while (opening.MoveNext()) yield return opening.Current;
        }
        string accept = null, who = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; asked != null && !asked.isDestroyed && accept == null && StillWaiting(f, wall); f++)
        {
            foreach (GuildApplicantRow row in asked.GetComponentsInChildren<GuildApplicantRow>(false))
                if (accept == null && row.entry != null && row.acceptButton != null)
                {
                    accept = PathBelow(row.acceptButton.transform, asked.transform);
                    who = row.nameLabel == null ? "" : row.nameLabel.text;
                }
            if (accept == null && !Awaiting() && BundleLoader.loadsPending == 0 && f > QuietFrames) break;
            yield return null;
        }
        if (accept == null || !Tap(asked, accept))
        {
            IEnumerator away = GiveUp(windows, "the leader's windows: " + (asked == null ? "the member list opened no applications" : "no application waits") + "; no member to manage");
            while (away.MoveNext()) yield return away.Current;
            yield break;
        }
        IEnumerator settling = Settle(asked);
        while (settling.MoveNext()) yield return settling.Current;
        Debug.Log(tag + "the leader's windows: " + who + "'s application accepted by GuildAppWindow's " + accept);
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        // The list again, the new member's row among its rows.
        list = null;
        reaching = ReachWindow(windows, toMembers, typeof(GuildMemberWindow), w => list = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        string own = PlayerManager.GetInstance().player.uid, row_ = null;
        wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; list != null && !list.isDestroyed && row_ == null && StillWaiting(f, wall); f++)
        {
            foreach (GuildMemberButton b in list.GetComponentsInChildren<GuildMemberButton>(false))
                if (row_ == null && !b.showsPlayer && !b.takesLead && !string.IsNullOrEmpty(b.memberId) && b.memberId != own)
                    row_ = PathBelow(b.transform, list.transform);
            if (row_ == null && !Awaiting() && BundleLoader.loadsPending == 0 && f > QuietFrames) break;
            yield return null;
        }
        WindowBase managing = null;
        before = new HashSet<WindowBase>(OpenWindows(windows));
        if (row_ != null && Tap(list, row_))
        {
            IEnumerator opening = NewWindow(windows, before, typeof(GuildManagerWindow), w => managing = w);
            while (opening.MoveNext()) yield return opening.Current;
        }
        if (managing != null)
        {
            innerOpeners[typeof(GuildManagerWindow)] = toMembers.Then(typeof(GuildMemberWindow), row_);
            Debug.Log(tag + "the leader's windows: GuildMemberWindow's " + row_ + " opens GuildManagerWindow");
            IEnumerator picturing = PictureFirstReach(managing);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        else Debug.Log(tag + "the leader's windows: " + (row_ == null ? "the member list shows no member's managing control" : "the member's row opened nothing"));
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The notice's box: its edit, the notice typed, pictured as the leader
    // writes it; its edit again saves it. The box is shown as pictured: its
    // way opens it read-only.
    private IEnumerator WriteTheNotice(WindowManager windows, InnerOpener toNotice)
    {
        GuildMasterInterfaceWindow box = null;
        IEnumerator reaching = Reach<GuildMasterInterfaceWindow>(windows, toNotice, w => box = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        string edit = ControlNamed(box, GuildMasterInterfaceWindow.EditName);
        if (box == null || edit == null || box.textInput == null || !Tap(box, edit))
        {
            IEnumerator away = GiveUp(windows, "the leader's windows: " + (box == null ? "the notice opened no box" : "the notice's box takes no edit"));
            while (away.MoveNext()) yield return away.Current;
            yield break;
        }
        IEnumerator settling = Settle(box);
        while (settling.MoveNext()) yield return settling.Current;
        box.textInput.value = WrittenNotice;
        IEnumerator picturing = PictureFirstReach(box);
        while (picturing.MoveNext()) yield return picturing.Current;
        innerOpeners.Remove(typeof(GuildMasterInterfaceWindow));
        cameWith[typeof(GuildMasterInterfaceWindow)] = "the leader's edit of GuildMainWindow's " + toNotice.taps[toNotice.taps.Count - 1].path;
        if (Tap(box, edit))
        {
            settling = Settle(box);
            while (settling.MoveNext()) yield return settling.Current;
        }
        Guild own = Guilds().guild;
        Debug.Log(tag + "the leader's windows: the leader wrote the notice by GuildMasterInterfaceWindow's " + edit +
                  (own != null && own.notice == WrittenNotice ? "" : ", but the guild's notice is still \"" + (own == null ? "" : own.notice) + "\""));
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The guild the role was in before its leave.
    private string leftGuildId;

    private void NoteTheGuildLeft()
    {
        GuildManager guilds = Guilds();
        if (guilds != null && guilds.guild != null) leftGuildId = guilds.guild.guildId;
    }
}
