// A player without a guild in the running game on the windows' own prefabs,
// against the local game server's serve mode and the new player's record:
// the menu's guild entry opens the window of a player without a guild (no
// invitation, so no badge); founding one at level 5 is refused over it
// with the level it needs; the join lists the server's guild, a search by part of
// its name finds it without asking the server, its row's view opens its
// screen, the application there shows on the row once the screen is
// closed, and the application makes the player a member, counted on the
// guild's row with no apply left, whose guild home then shows the joining
// on its message board. After each the lock is free. It
// logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuildEntryScenarioDriver : ServedMenuDriver
{
    private static GuildSearchRow FirstRow(GuildSearchWindow search)
    {
        if (search == null || search.guildList.items == null || search.guildList.items.Count == 0 || search.guildList.items[0] == null) return null;
        return search.guildList.items[0].GetComponent<GuildSearchRow>();
    }

    private static GuildJoinRow FirstOffer(GuildInviteWindow w)
    {
        if (w == null || w.invitationView.items == null) return null;
        foreach (GameObject o in w.invitationView.items)
        {
            GuildJoinRow r = o == null ? null : o.GetComponent<GuildJoinRow>();
            if (r != null && r.guild != null && o.activeSelf) return r;
        }
        return null;
    }

    private IEnumerator OpenEntry(MainMenuWindow menu, Action<GuildMainNoJoinWindow> found)
    {
        GuildMainNoJoinWindow entry = null;
        TapPath(menu, "Content/Bar/Guild");
        foreach (object step in UntilInPlace(() => Settled(entry = Windows.FindWindow<GuildMainNoJoinWindow>()), Patience)) yield return step;
        found(entry);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        GuildMainNoJoinWindow entry = null;
        yield return StartCoroutine(OpenEntry(menu, e => entry = e));
        foreach (object step in UntilInPlace(() => Settled(entry) && entry.invitations.Count == 1, Patience)) yield return step;
        Check(Settled(entry) && entry.invitationMark.gameObject.activeSelf && entry.invitations.Count == 1,
            "the guild entry opens the window of a player without a guild, with the invitation's badge");
        if (!Settled(entry)) { Finish(); yield break; }

        // The invitation: the inviting guild's row, its level beside its
        // name; the decline takes it away and the window says none is left.
        TapPath(entry, "Content/invitations");
        GuildInviteWindow invited = null;
        GuildJoinRow offer = null;
        foreach (object step in UntilInPlace(() => Settled(invited = Windows.FindWindow<GuildInviteWindow>()) && (offer = FirstOffer(invited)) != null, Patience))
            yield return step;
        Check(offer != null && offer.guild.guildId == "g1" && offer.nameLabel.text == "Forest Wardens" && !offer.nameLabel.markupEnabled
              && offer.levelLabel.text.StartsWith("Lv.") && offer.levelLabel.transform.localPosition.x > offer.nameLabel.transform.localPosition.x + offer.nameLabel.width
              && offer.countLabel.text.Contains("/"),
            "the invitation lists the inviting guild: its members, its name and its level beside it: "
            + (offer == null ? "no row" : offer.countLabel.text + " " + offer.nameLabel.text + " " + offer.levelLabel.text));
        if (offer == null) { Finish(); yield break; }
        TapPath(offer, "decline");
        foreach (object step in UntilInPlace(() => FirstOffer(invited) == null && invited.emptyLabel.gameObject.activeSelf && Free(), Patience)) yield return step;
        Check(FirstOffer(invited) == null && invited.emptyLabel.gameObject.activeSelf && Free(), "the decline takes the invitation away, the lock free");
        Check(invited.TitleBarClose != null, "the invitations have the title bar's cross");
        if (invited.TitleBarClose != null) invited.TitleBarClose.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        yield return StartCoroutine(OpenEntry(Windows.mainMenuWindow, e => entry = e));
        Check(Settled(entry) && !entry.invitationMark.gameObject.activeSelf && entry.invitations.Count == 0,
            "the entry again, no invitation badge");
        if (!Settled(entry)) { Finish(); yield break; }

        // Founding at level 5: the box names the level it needs.
        TapPath(entry, "Content/create");
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending(), Patience))
            yield return step;
        Check(box != null && Windows.FindWindow<GuildCreateWindow>() == null && box.messageLabel != null
              && box.messageLabel.text == "Founding a guild needs level 18." && Shown(entry),
            "founding at level 5 is refused with level 18 over the entry: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Settled(entry), Patience))
            yield return step;
        Check(Settled(entry), "the box's close leaves the entry, the lock free");
        if (!Settled(entry)) { Finish(); yield break; }

        // The join: the server's guild in the list.
        TapPath(entry, "Content/join");
        GuildSearchWindow search = null;
        foreach (object step in UntilInPlace(() => Settled(search = Windows.FindWindow<GuildSearchWindow>()) && FirstRow(search) != null
                                                 && FirstRow(search).guild != null, Patience))
            yield return step;
        GuildSearchRow row = FirstRow(search);
        Check(row != null && row.guild.guildId == "g1" && row.nameLabel.text == "Forest Wardens" && !row.nameLabel.markupEnabled
              && !row.textLabel.markupEnabled && row.textLabel.text.EndsWith("We guard the forest.") && row.levelLabel.text.StartsWith("Lv.")
              && row.applyButton.caption.text == "Apply" && Windows.FindWindow<GuildMainNoJoinWindow>() == null,
            "the join closed the entry and lists the server's guild, its name and text as plain text, the apply offered");
        if (row == null) { Finish(); yield break; }

        // A search by part of the name finds the loaded guild.
        search.nameInput.value = "ward";
        TapPath(search, "Content/search");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(search.guildList.guilds.Count == 1 && search.guildList.guilds[0].guildId == "g1", "a search by part of the name finds it");
        // A name no guild has: the server finds none and the list empties.
        search.nameInput.value = "Nobody Here";
        TapPath(search, "Content/search");
        foreach (object step in UntilInPlace(() => Free() && search.guildList.guilds.Count == 0, Patience)) yield return step;
        Check(search.guildList.guilds.Count == 0 && Free(), "a name no guild has empties the list, the lock free");
        // A list that comes after the search is searched again, not drawn
        // over it (the fresh list the open asks for may come that late).
        TapPath(search, "Content/refresh");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(search.guildList.guilds.Count == 0 && search.nameInput.value == "Nobody Here",
            "the refreshed list keeps the search the box shows: " + search.guildList.guilds.Count + " rows");
        search.nameInput.value = "";
        TapPath(search, "Content/search");
        foreach (object step in UntilInPlace(() => Free() && search.guildList.guilds.Count > 0 && FirstRow(search) != null
                                                 && FirstRow(search).gameObject.activeSelf, Patience)) yield return step;

        // The row's view opens its screen, with the apply button for a
        // player without a guild.
        row = FirstRow(search);
        TapPath(row, "view");
        GuildSeeMainWindow seen = null;
        foreach (object step in UntilInPlace(() => Settled(seen = Windows.FindWindow<GuildSeeMainWindow>()), Patience)) yield return step;
        Check(Settled(seen) && seen.viewedGuild.guildId == "g1" && seen.firstTextLabel.text == "We guard the forest."
              && seen.applyButton.gameObject.activeSelf && seen.applyButton.caption.text == "Apply to join",
            "the row's view opens the guild's screen with its declaration and the apply button");
        Check(Settled(seen) && seen.levelLabel.text == "Guild level 1" && seen.secondTextLabel.text.StartsWith("Led by "),
            "the screen says in words the guild's level and who leads it: " + (seen == null ? "" : seen.levelLabel.text + " / " + seen.secondTextLabel.text));
        if (!Settled(seen)) { Finish(); yield break; }

        // Its members, to look at: the leader's row without management;
        // the back shows the guild's screen again.
        TapPath(seen, "Content/members");
        GuildInfoWindow members = null;
        foreach (object step in UntilInPlace(() => Settled(members = Windows.FindWindow<GuildInfoWindow>()) && members.memberList.laidOut
                                                 && members.memberList.items != null && members.memberList.items.Count > 0 && Free(), Patience)) yield return step;
        GuildMemberItem leader = members == null || members.memberList.items == null || members.memberList.items.Count == 0 || members.memberList.items[0] == null
            ? null : members.memberList.items[0].GetComponent<GuildMemberItem>();
        Check(leader != null && leader.nameLabel.text == "Old Warden" && leader.postLabel.text == "Leader" && !leader.rowButton.gameObject.activeSelf
              && members.countLabel.text == "Members 1/20",
            "the guild's members list its leader, with no management: " + (leader == null ? "(none)" : leader.nameLabel.text + " " + members.countLabel.text));
        // Over them the guild's information; at level 5 no apply from here.
        Check(members != null && members.nameLabel.text == seen.viewedGuild.name && members.textLabel.text == "We guard the forest."
              && members.leaderLabel.text == "Led by Old Warden" && members.levelLabel.text.StartsWith("Level ")
              && !members.applyButton.gameObject.activeSelf,
            "the guild's information shows its name, declaration, level and leader, and no apply below level 21: "
            + (members == null ? "no window" : members.nameLabel.text + " | " + members.textLabel.text + " | " + members.levelLabel.text + " | " + members.leaderLabel.text));
        if (members != null) TapPath(members, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildInfoWindow>() == null && Settled(seen = Windows.FindWindow<GuildSeeMainWindow>()) && Free(), Patience)) yield return step;
        Check(Settled(seen) && seen.applyButton.gameObject.activeSelf, "the members' back shows the guild's screen again");
        if (!Settled(seen)) { Finish(); yield break; }

        // The application: the server takes the player at once, so a line
        // says he joined the guild and no application waits to withdraw.
        int before = seen.viewedGuild.value4;
        TapPath(seen, "Content/apply");
        string joined = "You have joined " + seen.viewedGuild.name + ".";
        foreach (object step in UntilInPlace(() => LastLine() == joined && Free(), Patience)) yield return step;
        Check(LastLine() == joined && Free() && !seen.applyButton.gameObject.activeSelf,
            "the application is taken at once and a line says the player joined, the apply gone from the screen; the lock is free: " + LastLine());

        // The screen's close shows the list again, whose close leads back.
        Guild joinedGuild = GuildManager.GetInstance().guild;
        string counted = (joinedGuild == null ? -1 : joinedGuild.memberCount) + GuildSearchRow.MembersOf + "20";
        seen.ButtonClicked(GuildSeeMainWindow.CloseName);
        foreach (object step in UntilInPlace(() => Settled(search = Windows.FindWindow<GuildSearchWindow>()) && search.guildList.laidOut
                                                 && FirstRow(search) != null && FirstRow(search).countLabel.text == counted, Patience)) yield return step;
        row = FirstRow(search);
        Check(Settled(search) && row != null && joinedGuild != null && joinedGuild.memberCount > before && row.countLabel.text == counted
              && !row.applyButton.gameObject.activeSelf,
            "the screen's close shows the list again, the player counted among the guild's members and no apply: "
            + before + " before, " + (row == null ? "(no row)" : row.countLabel.text + (row.applyButton.gameObject.activeSelf ? ", " + row.applyButton.caption.text : "")));
        if (search != null) search.ButtonClicked(GuildSearchWindow.CloseName);
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the list's close leads back to the menu, the lock free");

        // A member now: the guild's home shows the guild's message board,
        // whose one message is the player's joining.
        TapPath(Windows.mainMenuWindow, "Content/Bar/Guild");
        GuildMainWindow main = null;
        foreach (object step in UntilInPlace(() => Settled(main = Windows.FindWindow<GuildMainWindow>()), Patience)) yield return step;
        if (!Settled(main)) { Check(false, "the menu's guild opens the member's main screen"); Finish(); yield break; }
        TapPath(main, "Content/home");
        GuildMainJoinWindow home = null;
        foreach (object step in UntilInPlace(() => Settled(home = Windows.FindWindow<GuildMainJoinWindow>()) && home.infoPanel.messageBoard.count > 0, Patience)) yield return step;
        GuildMessageListView board = home == null ? null : home.infoPanel.messageBoard;
        UITextLabel line = board == null || board.lines.Count == 0 ? null : board.lines[0].GetComponent<GuildMsgLineView>().textLabel;
        string name = PlayerManager.GetInstance().player.name;
        Check(board != null && board.count == 1 && line != null && line.text.Contains("] " + name + "\n") && line.text.EndsWith(" joined")
              && board.offset == 0, "the home's board shows the joining as its one message: " + (line == null ? "none" : line.text));
        if (!Settled(home)) { Finish(); yield break; }
        Check(home.infoPanel.postLabel.text == "Your place: Member" && home.infoPanel.membersLabel.text.StartsWith("Members ") && !home.infoPanel.postButton.activeSelf,
            "a member's panel captions his post and the members and has not the texts' editor: " + home.infoPanel.postLabel.text + " / " + home.infoPanel.membersLabel.text);
        // A message the guild's push brings is added at the board's end.
        GuildManager.GetInstance().AddMessage("12:00 Bram donated");
        GuildMessageLine newest = home.infoPanel.newestLine;
        Check(newest != null && newest.gameObject.activeSelf && newest.textLabel.text == "[Guild] 12:00  \u00b7  Bram  \u00b7  donated",
            "the newest message shows on its own line: " + (newest == null ? "none" : newest.textLabel.text));
        Check(board.count == 2 && board.lines.Count == 2 && board.lines[1].transform.localPosition.y < board.lines[0].transform.localPosition.y,
            "a pushed message is added under the others");
        // Past its visible height the board scrolls by what it overflows,
        // so that the last line stays in view.
        float top = board.transform.localPosition.y;
        for (int i = 0; i < 3; i++) GuildManager.GetInstance().AddMessage("12:0" + i + " Bram donated");
        Check(board.count == 5 && board.height > board.visibleHeight && Math.Abs(board.offset - (board.height - board.visibleHeight)) < 0.01f
              && Math.Abs(board.transform.localPosition.y - (top + board.offset)) < 0.01f && Math.Abs(board.clipPanel.clipOffset.y + board.offset) < 0.01f,
            "a board taller than its view scrolls by its overflow: " + board.height + " " + board.offset);
        TapPath(home, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the home's close leads back to the menu");
        Finish();
    }
}
