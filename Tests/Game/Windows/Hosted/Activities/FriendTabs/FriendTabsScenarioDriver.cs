// Plays the friends window's tabs in the running game on its prefabs: the
// friends tab lists the player's friends with no buttons; the requests tab
// asks for the requests and lists them, best level first, with accept and
// refuse; a refusal takes the row away, an acceptance shows the friends
// again with the new one; the players' tab's recommend button lists the
// players offered with the add-friend button, whose tap asks the player
// and then says the request went out; the empty players' tab says how to
// find some. It logs one line per check and a
// summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class FriendTabsScenarioDriver : ActivityPageDriver
{
    private FriendsWindow friends;

    private List<FriendEntryItem> Rows()
    {
        List<FriendEntryItem> rows = new List<FriendEntryItem>();
        FriendListView list = friends == null ? null : friends.friendList;
        if (list == null || list.items == null || !list.laidOut) return rows;
        foreach (GameObject o in list.items)
        {
            FriendEntryItem row = o == null || !o.activeSelf ? null : o.GetComponent<FriendEntryItem>();
            if (row != null && row.friend != null) rows.Add(row);
        }
        rows.Sort((a, b) => string.CompareOrdinal(a.name, b.name));
        return rows;
    }

    private string Names()
    {
        List<string> names = new List<string>();
        foreach (FriendEntryItem r in Rows()) names.Add(r.nameLabel.text);
        return string.Join(",", names.ToArray());
    }

    private static bool On(Component c) { return c != null && c.gameObject.activeSelf; }

    private IEnumerator TapTab(string tab, int mode)
    {
        Tap(friends.transform.Find("Content/Tabs/" + tab).gameObject);
        yield return StartCoroutine(Until(() => friends.friendList.mode == mode && friends.friendList.laidOut && Free(), 8f));
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The main menu's way in: the friend overview, then the window on
        // its friends page.
        PortRegistry.get_Instance().GetPort<FriendPort>().Access(delegate
        {
            windows.OpenWindowWithCallback<FriendsWindow>(delegate(FriendsWindow w) { w.ShowPage(FriendsWindow.FriendsPage); });
        });
        yield return StartCoroutine(Until(() => Shown(friends = windows.FindWindow<FriendsWindow>()) && Free() && Names() == "Fin", 8f));
        if (!Shown(friends)) { Check(false, "the friends window opens"); Finish(); yield break; }
        List<FriendEntryItem> rows = Rows();
        Check(friends.friendList.mode == 2 && Names() == "Fin" && !On(rows[0].buttonA) && !On(rows[0].buttonB) && !On(rows[0].buttonD)
            && !friends.recommendButton.activeSelf && !On(friends.emptyHint),
            "the friends tab lists the friend with no buttons, no recommend button and no empty hint: " + friends.friendList.mode + " " + Names());

        yield return StartCoroutine(TapTab("requests", 1));
        rows = Rows();
        Check(Names() == "Eve,Hal" && On(rows[0].buttonB) && On(rows[0].buttonC) && !On(rows[0].buttonD)
            && rows[0].buttonB.label.text == "Accept" && rows[0].buttonC.label.text == "Refuse" && friends.requestCountLabel.text == "2",
            "the requests tab lists the requests, best level first, each with accept and refuse: " + Names() + " mark " + friends.requestCountLabel.text
            + (rows.Count == 0 ? "" : " " + On(rows[0].buttonB) + On(rows[0].buttonC) + On(rows[0].buttonD) + " '" + rows[0].buttonB.label.text + "' '" + rows[0].buttonC.label.text + "'"));
        if (rows.Count != 2) { Finish(); yield break; }

        Tap(rows[1].buttonC);
        yield return StartCoroutine(Until(() => Names() == "Eve" && Free(), 8f));
        Check(Names() == "Eve" && friends.friendList.mode == 1 && friends.requestCountLabel.text == "1",
            "a refused request leaves the list, the mark counts one: " + Names() + " mark " + friends.requestCountLabel.text);

        Tap(Rows()[0].buttonB);
        yield return StartCoroutine(Until(() => friends.friendList.mode == 2 && Names() == "Eve,Fin" && Free(), 8f));
        Check(Names() == "Eve,Fin" && friends.page == FriendsWindow.FriendsPage && friends.tabBar.selectedTab.name == "friends"
            && friends.requestCountLabel.text == "",
            "an accepted request shows the friends sorted again, the new friend first: " + Names() + " page " + friends.page);

        yield return StartCoroutine(TapTab("players", 0));
        Check(friends.recommendButton.activeSelf && Names() == "" && On(friends.emptyHint)
            && friends.emptyHint.text == "No players offered yet: tap Recommended to find some, or search by number.",
            "the players' tab shows its recommend button over no players yet, and says how to find some: " + Names() + " '" + friends.emptyHint.text + "'");
        Tap(friends.recommendButton);
        yield return StartCoroutine(Until(() => Names() == "Hal,Gus" && Free(), 8f));
        rows = Rows();
        Check(Names() == "Hal,Gus" && On(rows[1].buttonD) && !On(rows[1].buttonB) && rows[1].buttonD.label.text == "Add" && !On(friends.emptyHint),
            "the recommend button offers the players who are not friends, with the add-friend button: " + Names());
        if (rows.Count != 2) { Finish(); yield break; }

        FriendEntryItem gus = rows[1];
        Tap(gus.buttonD);
        yield return StartCoroutine(Until(() => gus.buttonD.requestSent && Free(), 8f));
        Check(gus.buttonD.requestSent && gus.buttonD.disabled && gus.buttonD.label.text == "Sent" && !rows[0].buttonD.requestSent,
            "its tap asks that player, and the button then says the request went out: " + gus.buttonD.label.text);
        Tap(gus.buttonD);
        yield return StartCoroutine(Until(Free, 8f));
        Check(Free(), "a second tap asks nothing and leaves the screen free");

        Tap(friends.transform.Find("Content/close").gameObject);
        yield return StartCoroutine(Until(() => !Shown(windows.FindWindow<FriendsWindow>()), 5f));
        Check(!Shown(windows.FindWindow<FriendsWindow>()), "the close closes the window");

        // The ladder's friends, as the ladder's hub opens them: the friends,
        // best level first, with the rival the ladder chose left out.
        FriendInfo[] held = FriendsManager.GetInstance().SortFriends();
        string rival = held == null || held.Length == 0 ? "" : held[0].uid;
        LadderManager.GetInstance().selectedSeat = new LadderOpponent { idText = rival };
        windows.OpenPopup<LadderFriendsWindow>();
        LadderFriendsWindow ladder = null;
        yield return StartCoroutine(Until(() => Shown(ladder = windows.FindPopup<LadderFriendsWindow>()) && ladder.friendList.laidOut && Free(), 8f));
        List<string> ladderNames = new List<string>();
        if (ladder != null && ladder.friendList.items != null)
            foreach (GameObject o in ladder.friendList.items)
            {
                LadderFriendItem row = o == null || !o.activeSelf ? null : o.GetComponent<LadderFriendItem>();
                if (row != null && row.friend != null) ladderNames.Add(row.nameLabel.text);
            }
        Check(held != null && held.Length == 2 && ladderNames.Count == 1 && ladderNames[0] == held[1].name && ladderNames[0] != ""
              && ladder.friendList.records.TrueForAll(f => f.uid != rival),
            "the ladder lists the friends without its rival: " + string.Join(",", ladderNames.ToArray()));
        if (ladder != null) Tap(ladder.transform.Find("Content/close").gameObject);
        yield return StartCoroutine(Until(() => windows.FindPopup<LadderFriendsWindow>() == null && Free(), 8f));
        LadderManager.GetInstance().selectedSeat = null;
        Finish();
    }
}
