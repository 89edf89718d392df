// A player founds a guild in the running game on the guild windows' own
// prefabs, against the local game server's serve mode: the entry's create
// opens the founding window; a name with the money price founds the guild
// (the server takes the price), and the guild's main screen opens with the
// player's buildings; its home button opens the tabbed home, each tab asks
// for its data and shows it; the notice is edited inline and saved; the
// leave button of a leader alone asks to dissolve; the close leads back to
// the menu. After each the lock is free. It logs one line per check and a
// summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuildFounderScenarioDriver : ServedMenuDriver
{
    private static GoodsShopRow ShopRow(GuildMainJoinWindow home, int sid)
    {
        foreach (GoodsShopRow r in home.shopListView.GetComponentsInChildren<GoodsShopRow>())
            if (r.goods != null && r.goods.sid == sid) return r;
        return null;
    }

    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, Patience)) yield return step;
    }

    private static string Lines(GuildLinesView v) { return v == null ? "" : string.Join("|", v.lines.ToArray()); }

    // A row per line, in order down the view with no two rows overlapping,
    // each row's words its line's, drawn from its left edge, and the view's
    // single label left empty.
    private static bool StandsInRows(GuildLinesView v)
    {
        if (v == null || v.lineRows.Count != v.lines.Count || v.lineRows.Count == 0 || v.linesLabel.text != "") return false;
        for (int i = 0; i < v.lineRows.Count; i++)
        {
            UITextLabel[] words = v.lineRows[i].GetComponentsInChildren<UITextLabel>(true);
            UIAtlasSprite[] plate = v.lineRows[i].GetComponentsInChildren<UIAtlasSprite>(true);
            if (words.Length != 1 || words[0].text != v.lines[i] || plate.Length != 1) return false;
            if (words[0].pivotOffset.x != 0f || words[0].transform.localPosition.x > -plate[0].width / 2f + 20f) return false;
            if (i > 0 && v.lineRows[i - 1].transform.localPosition.y - v.lineRows[i].transform.localPosition.y < plate[0].height) return false;
        }
        return true;
    }

    // The names and counts of the goods a shop list holds, in its order.
    private static string Names(ShopItemListView v)
    {
        List<string> names = new List<string>();
        if (v != null && v.goods != null) foreach (object g in v.goods) names.Add(((Goods)g).GetName() + " x" + ((Goods)g).GetItemCount());
        return string.Join("|", names.ToArray());
    }

    private const string GuildGoodsInTheShopsOrder = "Breakthrough Stone x1|Radiant Stone x1|Healing Draught x1|Breakthrough Stone x2|Radiant Stone x2|Healing Draught x5|"
        + "Breakthrough Stone x3|Radiant Stone x3|Breakthrough Stone x5|Radiant Stone x5";
    private const string GuildGoodsByRisingPrice = "Healing Draught x1|Radiant Stone x1|Healing Draught x5|Radiant Stone x2|Breakthrough Stone x1|Radiant Stone x3|"
        + "Radiant Stone x5|Breakthrough Stone x2|Breakthrough Stone x3|Breakthrough Stone x5";

    private string refusedId;

    // The refused applicant, made a friend, in the invitation's list of
    // friends: his row's invite sends the invitation and then says so.
    private IEnumerable InviteAFriend(GuildMainJoinWindow home)
    {
        bool added = false;
        PortRegistry.get_Instance().GetPort<FriendPort>().AccessAdd(refusedId, delegate { added = true; });
        foreach (object step in UntilInPlace(() => added && Free(), Patience)) yield return step;
        TapPath(home, "Content/Tabs/infoTab");
        foreach (object step in UntilInPlace(() => home.tabState == 1 && Free(), Patience)) yield return step;
        TapPath(home, "Content/InfoPanel/invite");
        GuildInviteMinWindow invite = null;
        GuildInviteEntryItem row = null;
        foreach (object step in UntilInPlace(() => Settled(invite = Windows.FindPopup<GuildInviteMinWindow>()) && (row = FirstFriend(invite)) != null, Patience))
            yield return step;
        Check(row != null && row.nameLabel.text == "Dara" && !row.nameLabel.markupEnabled && row.levelLabel.text == "Lv.20"
              && !row.markSprite.gameObject.activeSelf && !row.requestButton.disabled,
            "the invitation lists the friend with his level, no mark, the invite on: " + (row == null ? "no row" : row.nameLabel.text + " " + row.levelLabel.text));
        if (row == null) yield break;
        TapPath(row, "inviteFriend");
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => row.requestButton.done && (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending(), Patience))
            yield return step;
        UITextLabel caption = row.requestButton.transform.Find("Label").GetComponent<UITextLabel>();
        Check(row.requestButton.done && row.requestButton.disabled && caption.text == "Invited",
            "the friend's invite sends the invitation and then says so, switched off: " + caption.text);
        Check(box != null && box.messageLabel.text == "The invitation was sent.", "the sent invitation is told in a box: " + (box == null ? "none" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Settled(invite), Patience)) yield return step;
        UIWidget cross = invite.transform.Find("Content/close").GetComponent<UIWidget>();
        // A finger taps what was drawn: a window that comes to rest in the
        // frame it is checked in has its widgets tested at their new place
        // only as its panels draw them.
        foreach (object step in UntilInPlace(() => Drawn(cross), Patience)) yield return step;
        GameObject touched = TouchedAtCentre(cross);
        Check(touched == cross.gameObject, "a touch on the invitation's cross reaches it: " + (touched == null ? "nothing" : touched.name));
        TapPath(invite, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<GuildInviteMinWindow>() == null && Settled(home) && Free(), Patience)) yield return step;
        Check(Windows.FindPopup<GuildInviteMinWindow>() == null && Settled(home), "the invitation's close shows the home again, the lock free");
    }

    private static GuildInviteEntryItem FirstFriend(GuildInviteMinWindow w)
    {
        if (w == null || w.friendList.items == null) return null;
        foreach (GameObject o in w.friendList.items)
        {
            GuildInviteEntryItem r = o == null ? null : o.GetComponent<GuildInviteEntryItem>();
            if (r != null && r.record != null && o.activeSelf) return r;
        }
        return null;
    }

    private static List<GuildMemberItem> MemberItems(GuildMemberWindow w)
    {
        List<GuildMemberItem> rows = new List<GuildMemberItem>();
        if (w == null || w.memberList.items == null) return rows;
        foreach (GameObject o in w.memberList.items)
        {
            GuildMemberItem r = o == null ? null : o.GetComponent<GuildMemberItem>();
            if (r != null && r.member != null && o.activeSelf) rows.Add(r);
        }
        return rows;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        TapPath(menu, "Content/Bar/Guild");
        GuildMainNoJoinWindow entry = null;
        yield return StartCoroutine(Until(() => Settled(entry = Windows.FindWindow<GuildMainNoJoinWindow>())));
        TapPath(entry, "Content/create");
        GuildCreateWindow create = null;
        yield return StartCoroutine(Until(() => Settled(create = Windows.FindWindow<GuildCreateWindow>())));
        Check(Settled(create), "at level 20 the entry's create opens the founding window");
        if (!Settled(create)) { Finish(); yield break; }

        // Seven characters are cut to six and nothing is sent.
        create.nameInput.value = "Oakmen7";
        create.priceToggles[0].value = true;
        TapPath(create, "Content/create");
        MessageWindow box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(create.nameInput.value == "Oakmen" && GuildManager.GetInstance().guild == null,
            "a seven-character name is cut to six and the window stays: " + create.nameInput.value);
        if (box != null) Tap(box.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));

        TapPath(create, "Content/create");
        GuildMainWindow main = null;
        yield return StartCoroutine(Until(() => Settled(main = Windows.FindWindow<GuildMainWindow>()) && main.guild != null));
        Guild g = GuildManager.GetInstance().guild;
        Check(Settled(main) && g != null && g.name == "Oakmen" && g.position == 1 && g.memberCount == 2
              && PlayerManager.GetInstance().player.currency1 == 100000,
            "the founding takes 1500000 and opens the guild's main screen, the player its leader, the waiting member in it");
        if (!Settled(main)) { Finish(); yield break; }
        UITextLabel hall = main.hallButton.transform.Find("Caption").GetComponent<UITextLabel>();
        UIWidget shopImage = main.shopButton.transform.Find("Image").GetComponent<UIWidget>();
        Check(hall.text == "Main hall Lv.1" && shopImage.color == new Color(0f, 0f, 1f, 1f) && main.managerGroup.activeSelf,
            "the hall shows level 1, the unbuilt shop is blue, the leader sees the managers' group: " + hall.text);

        // The unbuilt shop, for its leader: its level-up window builds it
        // for 500 of the guild's 1000 funds; the close plays its effect on
        // the main screen, whose caption then shows level 1.
        TapPath(main, "Content/shop");
        GuildBuildLevelUpWindow up = null;
        yield return StartCoroutine(Until(() => Settled(up = Windows.FindPopup<GuildBuildLevelUpWindow>())));
        Check(Settled(up) && up.actionLabel.text == "Build" && up.costLabel.text == "500" && up.fundsLabel.text == "1000",
            "the unbuilt shop offers its leader the build for 500 of 1000 funds: " + (up == null ? "no window" : up.actionLabel.text + " " + up.costLabel.text));
        if (!Settled(up)) { Finish(); yield break; }
        // Its picture is the look the main screen's button shows for the
        // level, and its funds are captioned.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0));
        UITextureImage upImage = up.buildingImage as UITextureImage;
        Texture upPicture = upImage == null ? null : upImage.mainTexture;
        Texture buttonPicture = main.shopButton.transform.Find("Image").GetComponent<UITextureImage>().mainTexture;
        UITextLabel fundsCaption = up.fundsLabel.transform.parent.Find("Caption").GetComponent<UITextLabel>();
        Check(upPicture != null && buttonPicture != null && upPicture.name == buttonPicture.name && fundsCaption.text == "Guild funds",
            "the shop's level-up shows the shop's own look and captions its funds: "
            + (upPicture == null ? "no picture" : upPicture.name) + " " + (buttonPicture == null ? "none" : buttonPicture.name) + " " + fundsCaption.text);
        TapPath(up, "Content/action");
        MessageWindow told = null;
        // A box still opening takes no tap: the build's word is answered once it stands open.
        yield return StartCoroutine(Until(() => up.level == 1 && (told = Windows.FindPopup<MessageWindow>()) != null && told.IsOpen && !told.IsOpenPending() && Free()));
        Check(up.level == 1 && up.nameLabel.text == "Shop Lv.1" && up.actionLabel.text == "Upgrade" && main.pendingEffects.Contains("2"),
            "the build's reply shows level 1 with the upgrade next and queues the shop's effect: " + up.nameLabel.text);
        if (told != null) Tap(told.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        up.ButtonClicked(GuildBuildLevelUpWindow.CloseName);
        UITextLabel shopCaption = main.shopButton.transform.Find("Caption").GetComponent<UITextLabel>();
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildBuildLevelUpWindow>() == null && shopCaption.text == "Shop Lv.1" && Free()));
        Check(shopCaption.text == "Shop Lv.1" && main.pendingEffects.Count == 0 && shopImage.color == Color.white && Free(),
            "the close plays the effect: the shop's button shows level 1, built white, the lock free: " + shopCaption.text);

        // The develop building is the skill hall and the third building, the
        // one with the marker, the secret realm whose list it opens: unbuilt,
        // each shows level 0 and offers its leader its own build.
        foreach (string[] building in new[] { new[] { "develop", "Skill hall Lv.0", "800" }, new[] { "third", "Secret realm Lv.0", "0" } })
        {
            UITextLabel caption = main.transform.Find("Content/" + building[0] + "/Caption").GetComponent<UITextLabel>();
            TapPath(main, "Content/" + building[0]);
            GuildBuildLevelUpWindow other = null;
            yield return StartCoroutine(Until(() => Settled(other = Windows.FindPopup<GuildBuildLevelUpWindow>())));
            Check(caption.text == building[1] && Settled(other) && other.nameLabel.text == building[1]
                  && other.actionLabel.text == "Build" && other.costLabel.text == building[2],
                "the unbuilt " + building[0] + " building shows and builds its own row: " + caption.text + " "
                + (other == null ? "no window" : other.nameLabel.text + " " + other.costLabel.text));
            if (!Settled(other)) { Finish(); yield break; }
            other.ButtonClicked(GuildBuildLevelUpWindow.CloseName);
            yield return StartCoroutine(Until(() => Windows.FindPopup<GuildBuildLevelUpWindow>() == null && Free()));
        }

        // The buildings' pictures are the looks of their levels, from their
        // bundles; the unbuilt third building's marker sits at the first
        // place the guild's parameter gives.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0));
        Texture hallPicture = main.hallButton.transform.Find("Image").GetComponent<UITextureImage>().mainTexture;
        Texture shopPicture = main.shopButton.transform.Find("Image").GetComponent<UITextureImage>().mainTexture;
        Check(hallPicture != null && hallPicture.name == "guild_building_hall1" && shopPicture != null && shopPicture.name == "guild_building_shop1"
              && main.levelMarker.activeSelf && main.levelMarker.transform.localPosition == new Vector3(-80f, 48f, 0f),
            "the hall and the built shop show their first look, the third building's marker its first place: "
            + (hallPicture == null ? "none" : hallPicture.name) + " " + (shopPicture == null ? "none" : shopPicture.name));

        // The leader's recruiting call: the server takes the first and the
        // countdown runs from the hour the call waits; a second is told to
        // wait, is still sent, and the server's answer keeps the countdown.
        Check(main.cooldownGroup.activeSelf && !main.cooldownLabel.gameObject.activeSelf, "the leader sees the call, no countdown before it");
        TapPath(main, "Content/Managers/Cooldown/recruit");
        yield return StartCoroutine(Until(() => main.cooldownLabel.gameObject.activeSelf && Free()));
        string clock = main.cooldownLabel.text;
        Check(main.cooldownTimer != null && (clock == "01:00:00" || clock.StartsWith("00:59:")),
            "the call is taken and its countdown of an hour starts: " + clock);
        TapPath(main, "Content/Managers/Cooldown/recruit");
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "The guild called for recruits a short while ago; wait for the countdown to end.",
            "a second call inside the hour is told to wait");
        if (box != null) Tap(box.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        // Within a few seconds: the server's clock and the client's are set
        // at the log-in a moment apart.
        clock = main.cooldownLabel.text;
        long left = main.GetCooldownSeconds();
        Check(main.cooldownLabel.gameObject.activeSelf && left > 3590 && left < 3605,
            "the server's answer to the second call keeps the countdown: " + clock);

        // The message log grows over the buildings on its arrow and back. A
        // touch finds the arrow and the chat (the log's drag area lies under
        // them), and, once the log has grown, the log over the hall.
        Transform panel = main.messagePanel.transform;
        UIWidget chatWidget = main.transform.Find("Content/chat").GetComponent<UIWidget>();
        UIWidget drag = main.panelCollider.GetComponent<UIWidget>();
        foreach (object step in UntilInPlace(() => Drawn(panel.Find("expand").GetComponent<UIWidget>()) && Drawn(chatWidget), Patience))
            yield return step;
        GameObject hit = TouchedAtCentre(panel.Find("expand").GetComponent<UIWidget>());
        GameObject chatHit = TouchedAtCentre(main.transform.Find("Content/chat").GetComponent<UIWidget>());
        Check(hit != null && hit.name == "expand" && chatHit != null && chatHit.name == "chat",
            "a touch on the log's arrow and on the chat reaches them: " + (hit == null ? "nothing" : hit.name) + ", " + (chatHit == null ? "nothing" : chatHit.name));
        TapPath(main, "Content/MessagePanel/expand");
        yield return StartCoroutine(Until(() => Mathf.Abs(panel.localPosition.y - 12f) < 0.01f && panel.GetChild(0).localEulerAngles.z != 0f && Free()));
        foreach (object step in UntilInPlace(() => Drawn(drag) && Drawn(chatWidget), Patience)) yield return step;
        GameObject overHall = TouchedAtCentre(main.hallButton.GetComponent<UIWidget>());
        GameObject chatOver = TouchedAtCentre(main.transform.Find("Content/chat").GetComponent<UIWidget>());
        Check(overHall != null && overHall.name == "Drag" && chatOver != null && chatOver.name == "chat",
            "the grown log lies over the hall, the chat above it still takes a touch: " + (overHall == null ? "nothing" : overHall.name)
            + ", " + (chatOver == null ? "nothing" : chatOver.name));
        Check(Mathf.Abs(panel.localPosition.y - 12f) < 0.01f && main.expanded && main.panelBackground.height == 470
              && Mathf.Abs(Mathf.DeltaAngle(panel.GetChild(0).localEulerAngles.z, -90f)) < 0.5f,
            "the arrow grows the log to its full height: y " + panel.localPosition.y + ", height " + main.panelBackground.height);
        TapPath(main, "Content/MessagePanel/expand");
        yield return StartCoroutine(Until(() => Mathf.Abs(panel.localPosition.y + 305f) < 0.01f && Mathf.Abs(Mathf.DeltaAngle(panel.GetChild(0).localEulerAngles.z, 90f)) < 0.5f && Free()));
        Check(!main.expanded && main.panelBackground.height == 152, "a second tap shrinks it back: height " + main.panelBackground.height);

        // The chat opens over the guild and its close shows the guild again.
        TapPath(main, "Content/chat");
        ChatWindow chat = null;
        yield return StartCoroutine(Until(() => (chat = Windows.FindWindow<ChatWindow>()) != null && chat.IsOpen && !chat.IsOpenPending() && Free()));
        Check(chat != null && chat.channel == ChatWindow.WorldChannel, "the guild's chat opens on the world channel");
        if (chat == null) { Finish(); yield break; }
        TapPath(chat, "Content/Close");
        yield return StartCoroutine(Until(() => Windows.FindWindow<ChatWindow>() == null && Settled(main) && Free()));
        Check(Settled(main), "the chat's close shows the guild's main screen again");

        // The rules open the guild's rules text over the screen; its close
        // shows the screen again.
        TapPath(main, "Content/rules");
        MineDescWindow rules = null;
        yield return StartCoroutine(Until(() => Settled(rules = Windows.FindPopup<MineDescWindow>()) && Free()));
        Check(Settled(rules) && rules.textLabel.text.Contains("Guild members donate to raise the guild's buildings."),
            "the rules show the guild's rules text");
        if (rules != null) TapPath(rules, "Content/close");
        yield return StartCoroutine(Until(() => Windows.FindPopup<MineDescWindow>() == null && Free()));

        TapPath(main, "Content/home");
        GuildMainJoinWindow home = null;
        yield return StartCoroutine(Until(() => Settled(home = Windows.FindWindow<GuildMainJoinWindow>()) && home.infoPanel.infoView.lines.Count > 0));
        Check(Settled(home) && home.tabState == 1 && home.infoPanel.infoView.lines[0] == "Oakmen  Lv.1  members 2/20" && !home.buildingButtons[0].disabled
              && !home.buildingButtons[1].disabled && home.buildingButtons[2].disabled,
            "the home opens on its first tab: the guild's line, the hall's and the built shop's shortcuts on, the skill hall's off: " + Lines(home == null ? null : home.infoPanel.infoView));
        if (!Settled(home)) { Finish(); yield break; }
        // The unbuilt skill hall's shortcut, tapped, says why it is shut.
        Check(FingerTap(home.buildingButtons[2]) && LastLine() == "The building is not built yet." && Free(),
            "a tap on the shut skill hall says why: " + LastLine());
        GuildMainInfoView info = home.infoPanel;
        Check(info.nameLabel.text == "Oakmen" && info.secondNameLabel.text == "Leader: " + PlayerManager.GetInstance().player.name && info.levelLabel.text == "Guild Lv.1"
              && info.postLabel.text == "Your place: Leader" && info.membersLabel.text == "Members 2/20" && info.postButton.activeSelf,
            "the panel names the guild, its leader, its level and the founder's post, and shows the leader the texts' editor: "
            + info.nameLabel.text + " " + info.secondNameLabel.text + " " + info.levelLabel.text + " " + info.postLabel.text + " " + info.membersLabel.text);
        foreach (object step in WalkBuildings(home)) yield return step;
        foreach (object step in WalkSkills(home)) yield return step;
        foreach (object step in WalkShortcuts(home)) yield return step;

        string name = PlayerManager.GetInstance().player.name;
        TapPath(home, "Content/Tabs/memberTab");
        yield return StartCoroutine(Until(() => home.memberView.lines.Count > 0 && Free()));
        Check(home.tabState == 2 && home.memberView.lines.Count == 4 && home.memberView.lines[0].StartsWith(name + ", Leader, Lv.")
              && home.memberView.lines[1].StartsWith("Bram, Member, Lv.") && home.memberView.lines[2] == "Applies: Cass"
              && home.memberView.lines[3] == "Applies: Dara",
            "the members tab lists the founder as leader, the other member and the two applicants: " + Lines(home.memberView));
        Check(StandsInRows(home.memberView), "each of the members tab's lines stands in a row of its own, one under the other, the words starting at the row's left");
        foreach (object step in AnswerApplications(home, name, h => home = h)) yield return step;
        foreach (object step in InviteAFriend(home)) yield return step;
        TapPath(home, "Content/Tabs/battleTab");
        yield return StartCoroutine(Until(() => home.battleRankingView.lines.Count > 0 && Free()));
        Check(home.tabState == 4 && Lines(home.battleRankingView) == "Border skirmish",
            "the battle tab names the served battle, no member in it yet: " + Lines(home.battleRankingView));
        TapPath(home, "Content/BattlePanel/battleRules");
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "The guild battle: Border skirmish. Hold the ford until the bell.",
            "the battle's rules name the served battle and its text: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        TapPath(home, "Content/BattlePanel/team");
        TeamEditWindow team = null;
        yield return StartCoroutine(Until(() => Settled(team = Windows.FindWindow<TeamEditWindow>())));
        Check(Settled(team) && team.mode == 3, "the battle tab's team opens the team editor in the guild's mode");
        if (team != null) TapPath(team, "Content/" + TeamEditWindow.CloseButton);
        yield return StartCoroutine(Until(() => Windows.FindWindow<TeamEditWindow>() == null && Settled(home)));
        Check(Settled(home) && home.tabState == 4, "the team's close shows the home again on its battle tab");
        // The battle tab's join: the check, then the first team sent for the
        // battle, which the server takes; the member is told so and the
        // screen is free again.
        TapPath(home, "Content/BattlePanel/battle");
        MessageLineWindow joined = null;
        yield return StartCoroutine(Until(() => (joined = Windows.FindPopup<MessageLineWindow>()) != null && joined.shownLines.Count > 0 && Free()));
        Check(joined != null && joined.shownLines.Count > 0 && joined.shownLines[0].Key == "Your team has joined the guild battle."
              && GuildManager.GetInstance().battleAccepted && ArmyManager.GetInstance().GetCurrentArmyId() == 1,
            "the battle's join sends the first team and the server takes it");
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageLineWindow>() == null && Free()));
        // The battle tab asked again lists the member who joined.
        TapPath(home, "Content/Tabs/infoTab");
        yield return StartCoroutine(Until(() => home.tabState == 1 && Free()));
        TapPath(home, "Content/Tabs/battleTab");
        yield return StartCoroutine(Until(() => home.battleRankingView.lines.Count > 1 && Free()));
        Check(Lines(home.battleRankingView) == "Border skirmish|1. " + name + "  0",
            "the battle tab lists the member who joined: " + Lines(home.battleRankingView));
        TapPath(home, "Content/Tabs/shopTab");
        yield return StartCoroutine(Until(() => home.tabState == 3 && Free()));
        Check(home.contributionLabel.text == "0" && home.managerShopControl.activeSelf, "the shop tab shows the contribution and the managers' goods");
        yield return StartCoroutine(Until(() => home.shopListView.goods != null && home.shopListView.goods.Count == 10 && Free()));
        Check(Names(home.shopListView) == GuildGoodsInTheShopsOrder, "the shop lists the guild's goods in the shop's order: " + Names(home.shopListView));
        // A row shows its price in contribution and what was bought against
        // its limit; the founder's contribution of 0 pays for nothing: the
        // buy is told so and asks no count.
        // The list makes its rows after its goods came, a frame or more
        // later in a slower build: the tonic's row once it stands.
        GoodsShopRow tonic = null;
        yield return StartCoroutine(Until(() => (tonic = ShopRow(home, 301)) != null && Free()));
        Check(tonic != null && tonic.priceLabel.text == "100 contribution" && tonic.limitLabel.text == "0/5" && tonic.shopKind == GoodsShopRow.GuildShop,
            "the tonic's row shows its price and none bought of its five: " + (tonic == null ? "no row" : tonic.priceLabel.text + " " + tonic.limitLabel.text));
        if (tonic != null)
        {
            Tap(tonic.buyButton);
            MessageLineWindow shortLine = null;
            yield return StartCoroutine(Until(() => (shortLine = Windows.FindPopup<MessageLineWindow>()) != null && shortLine.shownLines.Count > 0 && Free()));
            Check(shortLine != null && shortLine.shownLines.Count > 0 && shortLine.shownLines[0].Key == "Your guild contribution is too low for these goods."
                  && Windows.FindPopup<BuyWindow>() == null, "without the contribution the buy is told so and asks no count");
            yield return StartCoroutine(Until(() => Windows.FindPopup<MessageLineWindow>() == null && Free()));
        }
        foreach (object step in WalkGuildGoods(home)) yield return step;
        foreach (object step in WalkGuildActivity(home)) yield return step;
        foreach (object step in WalkShopFilter(home)) yield return step;
        TapPath(home, "Content/Tabs/exchangeTab");
        yield return StartCoroutine(Until(() => home.exchangeView.lines.Count > 0 && Free()));
        GuildExchangeRow stamina = home.exchangeView.rows.Count > 0 ? home.exchangeView.rows[0] : null;
        Check(home.tabState == 5 && Lines(home.exchangeView) == "Breakthrough Stone|Radiant Stone" && stamina != null
              && stamina.priceLabel.text == "30 contribution" && stamina.leftLabel.text == "3 left" && GuildManager.GetInstance().exchangeCounts != null,
            "the exchange tab asks the member's exchange counts and lists the guild's exchanges with their prices and what is left: " + Lines(home.exchangeView));
        if (stamina != null)
        {
            Tap(stamina.exchangeButton);
            MessageLineWindow shortLine = null;
            yield return StartCoroutine(Until(() => (shortLine = Windows.FindPopup<MessageLineWindow>()) != null && shortLine.shownLines.Count > 0 && Free()));
            Check(shortLine != null && shortLine.shownLines.Count > 0 && shortLine.shownLines[0].Key == "Your guild contribution is too low for this exchange.",
                "without the contribution the exchange is told so and not sent");
            yield return StartCoroutine(Until(() => Windows.FindPopup<MessageLineWindow>() == null && Free()));
        }
        TapPath(home, "Content/Tabs/realmTab");
        yield return StartCoroutine(Until(() => home.realmListView.lines.Count > 0 && Free()));
        Check(home.tabState == 6 && home.realmListView.gameObject.activeInHierarchy, "the realm tab lists the realms: " + Lines(home.realmListView));
        foreach (object step in AllocationIsEmpty(home, "Content/RealmPanel/allocation", "the realm tab's")) yield return step;

        // The realms from the realm tab: the forest barrow opened with 100
        // of the player's gems, entered, its map with its two points.
        TapPath(home, "Content/RealmPanel/realms");
        GuildMijingListWindow realms = null;
        yield return StartCoroutine(Until(() => Settled(realms = Windows.FindWindow<GuildMijingListWindow>()) && realms.realmListView.rows.Count == 2));
        GuildMijingStageItem barrow = realms == null || realms.realmListView.rows.Count == 0 ? null : realms.realmListView.rows[0];
        Check(barrow != null && barrow.nameLabel.text == "Forest barrow" && barrow.stateLabel.text == "Closed",
            "the realm tab's button lists the guild's realms, the barrow closed");
        if (barrow == null) { Finish(); yield break; }
        // The list's upgrade is the secret realm building's: built once at
        // its top level, the leader is offered no upgrade (the skill hall,
        // unbuilt, has levels to go but is not this building).
        Check(realms.buildingSample != null && realms.buildingSample.name == "Secret realm" && !realms.upgradeButton.activeSelf
              && realms.besideButton.transform.localPosition.x == 0f,
            "the realm list upgrades the secret realm, at its top: no upgrade, the allocation centred: "
            + (realms.buildingSample == null ? "(no building)" : realms.buildingSample.name) + " " + realms.upgradeButton.activeSelf);
        GuildMijingStageItem vault = realms.realmListView.rows[1];
        Check(barrow.percentLabel.text == "Cleared 0%" && barrow.inactiveObject.activeSelf && !barrow.activeObject.activeSelf
              && vault.percentLabel.text == "Needs Secret realm Lv.2" && !vault.inactiveObject.activeSelf && !vault.activeObject.activeSelf,
            "the built realm building opens the barrow to the guild, the vault shows the level it needs: "
            + barrow.percentLabel.text + " / " + vault.percentLabel.text);
        // The vault the building is too low for is neither opened nor entered:
        // both its controls stand shut and say the level it needs.
        Check(vault.openButton != null && vault.openButton.IsDisabled() && vault.openButton.offText == "Needs Secret realm Lv.2"
              && vault.enterButton != null && vault.enterButton.IsDisabled() && vault.enterButton.offText == "Needs Secret realm Lv.2"
              && !barrow.openButton.IsDisabled(),
            "the locked vault's open and enter stand shut with the level it needs, the barrow's open is offered: "
            + (vault.openButton == null ? "(no open)" : vault.openButton.IsDisabled() + " " + vault.openButton.offText));
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0));
        Texture barrowPicture = barrow.icon == null ? null : barrow.icon.mainTexture;
        Texture vaultPicture = vault.icon == null ? null : vault.icon.mainTexture;
        Check(barrowPicture != null && barrowPicture.name == "guild_realm_icon_barrow" && vaultPicture != null && vaultPicture.name == "guild_realm_icon_vault",
            "each realm's row shows its own picture: " + (barrowPicture == null ? "none" : barrowPicture.name) + " / " + (vaultPicture == null ? "none" : vaultPicture.name));
        realms.ButtonClicked(barrow.transform.Find("open").gameObject);
        GuildMijingOpenSelectWindow pay = null;
        yield return StartCoroutine(Until(() => Settled(pay = Windows.FindPopup<GuildMijingOpenSelectWindow>())));
        Check(Settled(pay) && pay.guildOption.activeSelf && pay.diamondOption.activeSelf && pay.guildPriceLabel.text == "Costs 500 Guild funds"
              && pay.diamondPriceLabel.text == "Costs 100 Gems" && pay.diamondsLabel.text == "Gems: 500",
            "its opening offers the leader 500 funds or 100 gems: " + (pay == null ? "" : pay.guildPriceLabel.text + " " + pay.diamondPriceLabel.text));
        if (!Settled(pay)) { Finish(); yield break; }
        TapOnceItTakes(pay.diamondOption.transform, "the gems' row");
        // The list asks for the realms again; the row that showed the
        // barrow closed sees it open and shows the opened effect once.
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildMijingOpenSelectWindow>() == null && Free()));
        yield return StartCoroutine(Until(() => realms.realmListView.rows.Count == 2 && realms.realmListView.rows[0].stateLabel.text == "Opened" && Free()));
        Check(realms.realmListView.rows[0] == barrow && barrow.realm.open && barrow.stateLabel.text == "Opened" && barrow.activeObject.activeSelf
              && !barrow.inactiveObject.activeSelf && barrow.effectsShown == 1 && barrow.transform.Find(GuildMijingStageItem.EffectName) != null,
            "paid with gems, the barrow is open, its row says so and shows the opened effect once: " + barrow.effectsShown);
        realms.ButtonClicked(barrow.transform.Find("enter").gameObject);
        GuildMijingWindow map = null;
        yield return StartCoroutine(Until(() => Settled(map = Windows.FindWindow<GuildMijingWindow>()) && map.pointItems.Count == 2));
        Check(Settled(map) && map.nameLabel.text == "Forest barrow" && map.pointItems[0].nameLabel.text == "Outer gate"
              && map.pointItems[1].transform.localScale.x > 1.2f && map.attemptsLabel.text == "Attempts left: 3/3"
              && map.timeLabel.text.StartsWith("Time left:"),
            "entered, the map shows its gate and its larger boss, the time and the attempts left: " + (map == null ? "" : map.attemptsLabel.text));
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0));
        Texture mapPicture = map == null || map.pictureTarget == null ? null : map.pictureTarget.mainTexture;
        Check(mapPicture != null && mapPicture.name == "guild_realm_barrow",
            "the map shows the realm's own picture: " + (mapPicture == null ? "none" : mapPicture.name));
        Texture gateIcon = map == null || map.pointItems.Count == 0 || map.pointItems[0].icon == null ? null : map.pointItems[0].icon.mainTexture;
        string gateIconName = map == null || map.pointItems.Count == 0 ? "" : "card_icon_" + map.pointItems[0].point.cards[0].GetIconId();
        Check(gateIcon != null && gateIcon.name == gateIconName,
            "the gate shows the icon of the enemy that leads it: " + (gateIcon == null ? "none" : gateIcon.name) + " for " + gateIconName);
        if (!Settled(map)) { Finish(); yield break; }
        // The boss first: its point's fight is refused while the gate stands.
        map.pointItems[1].gameObject.SendMessage(UICamera.ClickEvent);
        GuildMijingFightPointWindow fightPoint = null;
        yield return StartCoroutine(Until(() => Settled(fightPoint = Windows.FindPopup<GuildMijingFightPointWindow>())));
        Check(Settled(fightPoint) && fightPoint.textLabel.text == "The hall keeper" && fightPoint.point.text8 == "boss",
            "the boss's point opens its fight window with its text: " + (fightPoint == null ? "" : fightPoint.textLabel.text));
        Check(Settled(fightPoint) && fightPoint.enemyViews.Count == fightPoint.point.cards.Count && fightPoint.enemyViews.Count > 0
              && fightPoint.enemyViews[fightPoint.enemyViews.Count - 1].card == fightPoint.bossCard && fightPoint.bossMarker.activeSelf
              && fightPoint.bossMarker.transform.position == fightPoint.enemyViews[fightPoint.enemyViews.Count - 1].transform.position
              && fightPoint.rewardIcons.Count == fightPoint.point.prizes.Count,
            "the point shows its enemies as cards, the boss marked at the last, and its rewards as icons: "
            + (fightPoint == null ? "" : fightPoint.enemyViews.Count + " cards, " + fightPoint.rewardIcons.Count + " rewards"));
        if (!Settled(fightPoint)) { Finish(); yield break; }
        fightPoint.ButtonClicked(GuildMijingFightPointWindow.FightName);
        MessageLineWindow line = null;
        yield return StartCoroutine(Until(() => (line = Windows.FindPopup<MessageLineWindow>()) != null && Windows.FindPopup<GuildMijingFightPointWindow>() == null));
        Check(line != null && Windows.FindPopup<GuildMijingFightPointWindow>() == null && realms.realmListView.rows.Count == 2,
            "the boss's fight closes the window and is refused while the gate stands");
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageLineWindow>() == null && Free()));

        TapPath(map, "Content/ranking");
        GuildMijingRankWindow ranking = null;
        yield return StartCoroutine(Until(() => Settled(ranking = Windows.FindPopup<GuildMijingRankWindow>())));
        Check(Settled(ranking) && ranking.rankTitle.text == "The realm's ranking", "the map's ranking opens under its title");
        if (ranking != null) ranking.ButtonClicked(GuildMijingRankWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildMijingRankWindow>() == null && Free()));

        // The realm's prizes: nobody queues yet; the founder applies for
        // the first at once, moves to the second after the switch question,
        // then withdraws from it after the withdraw question.
        TapPath(map, "Content/awards");
        GuildMijingAwardListWindow awards = null;
        yield return StartCoroutine(Until(() => Settled(awards = Windows.FindPopup<GuildMijingAwardListWindow>()) && awards.awardListView.items.Count == 2));
        Check(Settled(awards) && awards.awardListView.items[0].statusLabel.text == "Nobody has applied yet."
              && awards.awardListView.items[0].actionLabel.text == "Apply" && awards.awardListView.items[1].titleLabel.text.EndsWith("Count:1"),
            "the map's prizes list the barrow's two prizes with empty queues: " + AwardTexts(awards));
        if (!Settled(awards)) { Finish(); yield break; }
        foreach (object step in ApplyFrom(awards, 0, false)) yield return step;
        Check(awards.awardListView.myPosition == 1 && awards.awardListView.items[0].statusLabel.text == "You are number 1 in this queue."
              && awards.awardListView.items[0].actionLabel.text == "Withdraw",
            "a first application asks nothing and puts the founder first in the queue: " + AwardTexts(awards));
        foreach (object step in ApplyFrom(awards, 1, true)) yield return step;
        Check(awards.awardListView.items[0].statusLabel.text == "Nobody has applied yet."
              && awards.awardListView.items[1].statusLabel.text == "You are number 1 in this queue." && lastQuestion.Contains("as number 1"),
            "applying for the second prize asks the switch and moves the founder: " + AwardTexts(awards) + " / " + lastQuestion);
        foreach (object step in ApplyFrom(awards, 1, true)) yield return step;
        Check(awards.awardListView.myPosition == 0 && awards.awardListView.items[1].statusLabel.text == "Nobody has applied yet."
              && lastQuestion.StartsWith("Leave this queue?"),
            "withdrawing asks first and empties the queue: " + AwardTexts(awards));
        // Asked again, the server keeps the empty queues.
        List<GuildMijingAwardData> served = null;
        PortRegistry.get_Instance().GetPort<GuildMijingAwardListPort>().Access(delegate(List<GuildMijingAwardData> l) { served = l; });
        yield return StartCoroutine(Until(() => served != null && Free()));
        Check(served != null && served.Count == 2 && served.TrueForAll(a => a.entries.Count == 0), "the server kept the withdrawal");
        awards.ButtonClicked(GuildMijingAwardListWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildMijingAwardListWindow>() == null && Settled(map)));
        // The map took the list's place, so its close leads to the home;
        // the realm tab's button brings the list back.
        map.ButtonClicked(GuildMijingWindow.CloseName);
        yield return StartCoroutine(Until(() => Settled(home) && Windows.FindWindow<GuildMijingWindow>() == null));
        Check(Settled(home) && Windows.FindWindow<GuildMijingListWindow>() == null, "the map's close leads back to the guild's home");
        TapPath(home, "Content/RealmPanel/realms");
        yield return StartCoroutine(Until(() => Settled(realms = Windows.FindWindow<GuildMijingListWindow>()) && realms.realmListView.rows.Count == 2));
        foreach (object step in AllocationIsEmpty(realms, "Content/allocation", "the realm list's")) yield return step;
        realms.ButtonClicked(GuildMijingListWindow.CloseName);
        yield return StartCoroutine(Until(() => Settled(home) && Windows.FindWindow<GuildMijingListWindow>() == null));
        Check(Settled(home), "the list's close leads back to the guild's home");
        if (!Settled(home)) { Finish(); yield break; }

        // The notice edited inline: the first tap opens the input, the
        // second sends it; the server keeps it.
        TapPath(home, "Content/Tabs/infoTab");
        yield return StartCoroutine(Until(() => home.tabState == 1 && Free()));
        Check(home.infoPanel.noticeLabel.text == "No notice yet. Tap the pen to write one.",
            "the leader is invited to write the empty notice: " + home.infoPanel.noticeLabel.text);

        // The guild's prizes, a row each in the table's order.
        TapPath(home, "Content/InfoPanel/prizes");
        GuildPrizeWindow prizes = null;
        yield return StartCoroutine(Until(() => Settled(prizes = Windows.FindPopup<GuildPrizeWindow>())));
        List<GuildPrizeItem> prizeRows = prizes == null ? new List<GuildPrizeItem>() : prizes.prizeListView.rows;
        Check(prizeRows.Count == 3 && prizeRows[0].nameLabel.text == "Breakthrough Stone" && prizeRows[0].countLabel.text == "x2"
              && prizeRows[0].numbersLabel.text == "From guild Lv.1\nCosts 50 contribution" && prizeRows[0].qualityFrame.spriteName == "quality_frame_3_a"
              && prizeRows[2].nameLabel.text == "Radiant Stone" && prizeRows[2].gameObject.name == "03",
            "the prizes button lists the guild's three prizes with their counts, levels and quality frames: "
            + string.Join("; ", prizeRows.ConvertAll(r => r.nameLabel.text + " " + r.countLabel.text + " " + r.numbersLabel.text).ToArray()));
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0));
        Texture stonePicture = prizeRows.Count == 0 || prizeRows[0].icon == null ? null : prizeRows[0].icon.mainTexture;
        string stonePictureName = prizeRows.Count == 0 ? "" : "item_icon_" + prizeRows[0].prop.GetIconId();
        Check(stonePicture != null && stonePicture.name == stonePictureName,
            "each prize shows its prop's picture in its frame: " + (stonePicture == null ? "none" : stonePicture.name) + " for " + stonePictureName);
        if (prizes != null) TapPath(prizes, "Content/prizeClose");
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildPrizeWindow>() == null && Settled(home)));
        Check(Settled(home) && home.tabState == 1, "the prizes' close leaves the home on its first tab");
        TapPath(home, "Content/InfoPanel/editNotice");
        yield return StartCoroutine(Until(() => home.noticeEditView.activeSelf && Free()));
        home.noticeInput.value = "Hold the line";
        TapPath(home, "Content/InfoPanel/editNotice");
        yield return StartCoroutine(Until(() => !home.noticeEditView.activeSelf && home.infoPanel.noticeLabel.text == "Hold the line" && Free()));
        Check(GuildManager.GetInstance().guild.notice == "Hold the line" && home.editKind == GuildMainJoinWindow.NeutralKind,
            "the notice is edited inline and saved");

        // The texts' editor: its input takes the text its choice edits; the
        // save keeps it on the server and closes onto the panel.
        TapPath(home, "Content/InfoPanel/editTexts");
        yield return StartCoroutine(Until(() => home.editView.activeSelf && Free()));
        Check(home.editInput.value == "Hold the line", "the editor opens on the notice: " + home.editInput.value);
        TapPath(home, "Content/EditPanel/editPanelDeclaration");
        yield return StartCoroutine(Until(() => home.editKind == GuildMainJoinWindow.DeclarationKind && Free()));
        Check(home.editInput.value == GuildManager.GetInstance().guild.declaration, "the declaration's choice fills its text: " + home.editInput.value);
        home.editInput.value = "Oaks stand";
        TapPath(home, "Content/EditPanel/editPanelSave");
        yield return StartCoroutine(Until(() => !home.editView.activeSelf && home.infoPanel.gameObject.activeSelf
                                                && home.infoPanel.declarationLabel.text == "Oaks stand" && Free()));
        Check(GuildManager.GetInstance().guild.declaration == "Oaks stand" && home.editKind == GuildMainJoinWindow.NeutralKind,
            "the editor's save keeps the declaration and shows the panel with it");

        // A leader with another member may not leave.
        TapPath(home, "Content/InfoPanel/leave");
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "A leader cannot leave while other members remain.",
            "the leave of a leader with a member is refused: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        Check(GuildManager.GetInstance().guild != null, "the leader keeps his guild");

        // The rankings: the gained board ranks the other member by the
        // contribution he ever gained, the founder at 0 left out; the
        // guild's own board ranks him by what he ever gave.
        TapPath(home, "Content/InfoPanel/ranking");
        GuildInsideRankWindow ranks = null;
        yield return StartCoroutine(Until(() => Settled(ranks = Windows.FindWindow<GuildInsideRankWindow>())));
        GuildRankRow gained = ranks == null ? null : ranks.memberRankViewB.rows[0];
        Check(Settled(ranks) && ranks.currentRanking == 2 && ShownRows(ranks.memberRankViewB) == 1 && gained.nameLabel.text == "Bram" &&
              gained.valueLabel.text == "5" && gained.badge.activeSelf && gained.badge.transform.Find("Label").GetComponent<UITextLabel>().text == "VIP2",
            "the home's ranking opens on the gained board, Bram with the 5 he gained and his VIP level 2 marked, the founder's 0 left out: " +
            (ranks == null ? "no ranking" : ShownRows(ranks.memberRankViewB) + " rows"));
        if (!Settled(ranks)) { Finish(); yield break; }
        TapPath(ranks, "Content/Tabs/rank3");
        yield return StartCoroutine(Until(() => ranks.currentRanking == 3 && ShownRows(ranks.rankDataView) > 0 && Free()));
        GuildRankRow top = ranks.rankDataView.rows[0];
        Check(ShownRows(ranks.rankDataView) == 1 && top.nameLabel.text == "Bram" && top.valueLabel.text == "5" && !top.badge.activeSelf,
            "the guild's board ranks Bram with the 5 he gave, no badge, the founder's 0 left out: " + ShownRows(ranks.rankDataView));
        ranks.ButtonClicked(GuildInsideRankWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.FindWindow<GuildInsideRankWindow>() == null && Free()
            && (Settled(home = Windows.FindWindow<GuildMainJoinWindow>()) || (Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen))));
        Check(Windows.FindWindow<GuildInsideRankWindow>() == null && Free(), "the rankings' close leaves them, the lock free");

        if (Settled(home)) home.ButtonClicked(GuildMainJoinWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the home's close leads back to the menu, the lock free");

        // The guild battle's task, for a member: its go opens the guild's
        // home on the battle tab, whose close leads back to the menu.
        // (The menu's tasks open the task awards; the task list is opened as
        // the tutorial's task step and the task guides open it.)
        Windows.OpenWindow<TaskListWindow>();
        TaskListWindow tasks = null;
        TaskItem battleTask = null;
        yield return StartCoroutine(Until(() => Settled(tasks = Windows.FindWindow<TaskListWindow>()) && (battleTask = TaskRow(tasks, 14)) != null));
        Check(battleTask != null && battleTask.buttonShown && battleTask.nameLabel.text == "Guild Battle",
            "the task list shows the member the guild battle's task with its go button");
        if (battleTask == null) { Finish(); yield break; }
        TapPath(battleTask, "go");
        home = null;
        yield return StartCoroutine(Until(() => Settled(home = Windows.FindWindow<GuildMainJoinWindow>()) && home.tabState == 4
            && home.battleRankingView.lines.Count > 0 && Free()));
        Check(Settled(home) && home.tabState == 4 && home.battleRankingView.lines[0] == "Border skirmish",
            "the task's go opens the guild's home on its battle tab: tab " + (home == null ? -1 : home.tabState));
        if (!Settled(home)) { Finish(); yield break; }
        home.ButtonClicked(GuildMainJoinWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow.IsOpen && Free(), "the battle tab's close leads back to the menu, the lock free");

        // The lead handed over: the menu's guild, the main screen's members,
        // the other member's row, the transfer and its question.
        TapPath(Windows.mainMenuWindow, "Content/Bar/Guild");
        yield return StartCoroutine(Until(() => Settled(main = Windows.FindWindow<GuildMainWindow>()) && main.guild != null));
        TapPath(main, "Content/members");
        GuildMemberWindow members = null;
        yield return StartCoroutine(Until(() => Settled(members = Windows.FindWindow<GuildMemberWindow>()) && MemberItems(members).Count == 3));
        GuildMemberItem bram = members == null ? null : MemberItems(members).Find(r => r.member.name == "Bram");
        GuildMemberItem self = members == null ? null : MemberItems(members).Find(r => r.member.playerId == PlayerManager.GetInstance().player.uid);
        Check(bram != null && bram.postLabel.text == "Member" && !bram.nameLabel.markupEnabled && bram.rowButton.gameObject.activeSelf
              && self != null && !self.rowButton.gameObject.activeSelf,
            "the main screen's members list the other member, his name as plain text, his row button for the leader, none on the leader's own row");
        Check(members != null && members.applicationsButton.activeSelf && members.otherButton.activeSelf
              && members.leaveButton.transform.localPosition.x == -205 && members.memberCountLabel.text.StartsWith("3/"),
            "the leader sees the applications and the home beside the leave, and the member count: " + (members == null ? "" : members.memberCountLabel.text));
        if (bram == null) { Finish(); yield break; }
        TapPath(bram, "Bram");
        GuildManagerWindow manage = null;
        yield return StartCoroutine(Until(() => Settled(manage = Windows.FindPopup<GuildManagerWindow>())));
        UITextLabel viceLabel = manage == null ? null : manage.viceLeaderButton.transform.Find("Label").GetComponent<UITextLabel>();
        Check(Settled(manage) && manage.transferButton.gameObject.activeSelf && viceLabel.text == "Make vice leader"
              && manage.expelButton.gameObject.activeSelf && manage.gameObject.name == "Bram",
            "his row opens the leader's management: transfer, appoint the vice leader, expel");
        if (!Settled(manage)) { Finish(); yield break; }
        TapPath(manage, "Content/Buttons/transfer");
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "Hand the lead of the guild to this member?", "the transfer asks first");
        if (box != null) Tap(box.confirmButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<GuildManagerWindow>() == null && GuildManager.GetInstance().guild.position == 4 && Free()));
        Check(GuildManager.GetInstance().guild.position == 4 && GuildManager.GetInstance().FindMember(bram.member.playerId).position == 1 && Free(),
            "the transfer makes him the leader and the player a member, the window gone, the lock free");
        // The list again for a plain member: no manage buttons, the leave in
        // the middle, and no row button on the leader's row (he is not away).
        yield return StartCoroutine(Until(() => Settled(members) && !members.applicationsButton.activeSelf
            && MemberItems(members).Exists(r => r.member.name == "Bram" && r.postLabel.text == "Leader")));
        bram = MemberItems(members).Find(r => r.member.name == "Bram");
        Check(!members.applicationsButton.activeSelf && !members.otherButton.activeSelf && members.leaveButton.transform.localPosition.x == 0
              && bram != null && bram.postLabel.text == "Leader" && !bram.rowButton.gameObject.activeSelf,
            "a member sees the leave alone in the middle, and no row button on the leader's row: "
            + members.applicationsButton.activeSelf + " " + members.otherButton.activeSelf + " " + members.leaveButton.transform.localPosition.x
            + " " + string.Join("|", MemberItems(members).ConvertAll(r => r.gameObject.name + " " + r.member.name + " " + r.postLabel.text + " " + r.rowButton.gameObject.activeSelf).ToArray()));

        // Now a plain member: the leave asks to leave.
        TapPath(members, "Content/leave");
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "Leave the guild?", "a member is asked to leave");
        if (box != null) box.ButtonClicked(MessageWindow.DismissName);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        members.ButtonClicked(members.transform.Find("Content/close").gameObject);
        yield return StartCoroutine(Until(() => Settled(main) && Windows.FindWindow<GuildMemberWindow>() == null));
        Check(Settled(main), "the member list's close shows the main screen again");
        if (!Settled(main)) { Finish(); yield break; }
        main.ButtonClicked(GuildMainWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow.IsOpen && Free(), "the main screen's close leads back to the menu, the lock free");
        Finish();
    }

    private static int ShownRows(GuildRankBoard board)
    {
        int n = 0;
        if (board != null) foreach (GuildRankRow r in board.rows) if (r != null && r.gameObject.activeSelf) n++;
        return n;
    }

    private static TaskItem TaskRow(TaskListWindow w, int sid)
    {
        if (w == null || w.taskList == null || w.taskList.items == null) return null;
        foreach (GameObject o in w.taskList.items)
        {
            TaskItem row = o == null ? null : o.GetComponent<TaskItem>();
            if (row != null && row.task != null && row.task.sid == sid) return row;
        }
        return null;
    }

    private string lastQuestion = "";

    // A fresh guild has had nothing allocated: the button says so and opens
    // no window.
    private IEnumerable AllocationIsEmpty(WindowBase from, string path, string which)
    {
        TapPath(from, path);
        MessageLineWindow line = null;
        foreach (object step in UntilInPlace(() => (line = Windows.FindPopup<MessageLineWindow>()) != null || Windows.FindPopup<GuildMijingAllocationWindow>() != null, Patience))
            yield return step;
        Check(line != null && Windows.FindPopup<GuildMijingAllocationWindow>() == null,
            which + " allocation with nothing allocated says so and opens no window");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageLineWindow>() == null && Free(), Patience)) yield return step;
    }

    private static UICheckToggle Toggle(GuildShopSiftWindow w, string path) { return w.transform.Find("Content/" + path).GetComponent<UICheckToggle>(); }

    private static GuildShopGoodsItem GoodsOnPage(GuildMainJoinWindow home, int page)
    {
        Transform cell = home.shopGoodsGrid.transform.Find(GameUtil.FormatNumber(page) + "/goodsItem");
        return cell == null ? null : cell.GetComponent<GuildShopGoodsItem>();
    }

    private static string CellNames(GuildMainJoinWindow home)
    {
        List<string> names = new List<string>();
        foreach (Transform c in home.shopGoodsGrid.transform) names.Add(c.name + "(" + c.childCount + (c.childCount > 0 ? ":" + c.GetChild(0).name : "") + ")");
        return string.Join(",", names.ToArray());
    }

    private static string Arrows(GuildMainJoinWindow home)
    {
        return (home.shopGoodsGrid.leftArrow.activeSelf ? "<" : "-") + (home.shopGoodsGrid.rightArrow.activeSelf ? ">" : "-");
    }

    // The word a goods' short price stands after: the contribution it is
    // paid in, never a money mark.
    private static string ShortCaption(Component goods)
    {
        Transform t = goods == null ? null : goods.transform.Find("ShortCaption");
        UITextLabel label = t == null ? null : t.GetComponent<UITextLabel>();
        return label == null ? "none" : label.text;
    }

    // The guild's goods a page each: the arrows step through them, the last
    // page's goods opens its details, and the goods list shows them all with
    // the member's contribution alone.
    private IEnumerable WalkGuildGoods(GuildMainJoinWindow home)
    {
        GuildShopGoodsItem first = null;
        foreach (object step in UntilInPlace(() => (first = GoodsOnPage(home, 1)) != null && first.goods != null && Free(), Patience)) yield return step;
        Check(first != null && first.nameLabel.text == "Breakthrough Stone x2" && first.priceShortLabel.text == " 50" && ShortCaption(first) == "Contribution"
            && first.priceLabel.text == "Price: 50 contribution" && first.balanceLabel.text == "0/50" && Arrows(home) == "->",
            "the shop's first goods page shows its prop, count, price and the contribution held, with only the right arrow: "
            + (first == null ? "no goods under " + CellNames(home) : first.nameLabel.text + " " + first.balanceLabel.text + " " + Arrows(home)));
        Check(first != null && first.affordabilityView.state.spriteName == AffordabilityBar.ShortSprite, "no contribution is short of the price");
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        Texture firstPicture = first == null || first.icon == null ? null : first.icon.mainTexture;
        string firstPictureName = first == null || first.prop == null ? "" : "item_icon_" + first.prop.GetIconId();
        Check(firstPicture != null && firstPicture.name == firstPictureName,
            "the goods show the prop's picture in its frame: " + (firstPicture == null ? "none" : firstPicture.name) + " for " + firstPictureName);
        TapPath(home, "Content/ShopPanel/goodsRight");
        GuildShopGoodsItem second = null;
        foreach (object step in UntilInPlace(() => home.shopGoodsGrid.currentPage == 1 && (second = GoodsOnPage(home, 2)) != null && second.goods != null && Free(), Patience)) yield return step;
        Check(second != null && second.nameLabel.text == "Dawn Blade" && Arrows(home) == "<>",
            "the right arrow brings the equipment's page, both arrows shown: " + (second == null ? "none" : second.nameLabel.text + " " + Arrows(home)));
        TapPath(home, "Content/ShopPanel/goodsRight");
        GuildShopGoodsItem third = null;
        foreach (object step in UntilInPlace(() => home.shopGoodsGrid.currentPage == 2 && (third = GoodsOnPage(home, 3)) != null && third.goods != null && Free(), Patience)) yield return step;
        Check(third != null && third.nameLabel.text == "Brann" && third.priceShortLabel.text == " 300" && Arrows(home) == "<-",
            "the last page shows the card and no right arrow: " + (third == null ? "none" : third.nameLabel.text + " " + Arrows(home)));
        TapPath(home, "Content/ShopPanel/GoodsGrid/" + GameUtil.FormatNumber(3) + "/goodsItem");
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => (detail = Windows.FindPopup<PropAttrWindow>()) != null && Settled(detail), Patience)) yield return step;
        Check(detail != null && detail.prize != null && detail.prize.type == PrizeSample.TypeCard && detail.nameLabel.text == "Brann",
            "the card's goods opens the card's details: " + (detail == null ? "no popup" : detail.nameLabel.text));
        if (detail != null) TapPath(detail, "Content/Tap");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;
        TapPath(home, "Content/ShopPanel/goodsLeft");
        foreach (object step in UntilInPlace(() => home.shopGoodsGrid.currentPage == 1 && Free(), Patience)) yield return step;
        Check(Arrows(home) == "<>", "the left arrow steps back a page: " + Arrows(home));

        TapPath(home, "Content/ShopPanel/goodsList");
        GuildPrizePanelWindow list = null;
        foreach (object step in UntilInPlace(() => (list = Windows.FindPopup<GuildPrizePanelWindow>()) != null && Settled(list)
            && list.list.items != null && list.list.items.FindAll(i => i != null).Count == 3, Patience)) yield return step;
        GuildPrizeRow row = list == null || list.list.items == null || list.list.items[0] == null ? null : list.list.items[0].GetComponent<GuildPrizeRow>();
        // The row says its price once, and against it the founder's 0, which
        // is not enough yet, in words beside the bar.
        Check(row != null && row.priceLabel.text == "Price: 50 contribution" && row.balanceLabel.text == "0"
              && row.affordabilityView != null && row.affordabilityView.stateLabel != null && row.affordabilityView.stateLabel.text == "Not enough yet",
            "the goods list has a row a goods, its price and the contribution against it: "
            + (row == null ? "no rows" : row.priceLabel.text + " / " + row.balanceLabel.text
               + " / " + (row.affordabilityView == null || row.affordabilityView.stateLabel == null ? "no words" : row.affordabilityView.stateLabel.text)));
        List<string> goodsNames = new List<string>();
        if (list != null && list.list.items != null)
            foreach (GameObject item in list.list.items)
            {
                GuildPrizeRow r = item == null ? null : item.GetComponent<GuildPrizeRow>();
                goodsNames.Add(r == null || r.nameLabel == null ? "none" : r.nameLabel.text);
            }
        Check(string.Join(", ", goodsNames.ToArray()) == "Breakthrough Stone x2, Dawn Blade, Brann",
            "each goods row names what it gives, as the shop's pages do: " + string.Join(", ", goodsNames.ToArray()));
        // The member's 0 of 50 leaves the bar empty; a share of it fills the
        // track from its left end, as far as the share goes.
        AffordabilityBar bar = row == null ? null : row.affordabilityView;
        Transform track = bar == null ? null : bar.transform.Find("Back");
        UIWidget back = track == null ? null : track.GetComponent(typeof(UIWidget)) as UIWidget;
        if (bar != null) bar.Show(20f, 50f);
        float fillLeft = bar == null ? 0f : bar.fill.worldCorners[0].x, backLeft = back == null ? 1f : back.worldCorners[0].x;
        float fillWidth = bar == null ? 0f : bar.fill.worldCorners[2].x - fillLeft, backWidth = back == null ? 1f : back.worldCorners[2].x - backLeft;
        Check(back != null && Math.Abs(fillLeft - backLeft) < 0.01f * backWidth && Math.Abs(fillWidth / backWidth - 0.4f) < 0.05f,
            "20 of a price of 50 fills the row's bar from its left end, two fifths of it: " + fillLeft + ".." + (fillLeft + fillWidth) + " on " + backLeft + ".." + (backLeft + backWidth));
        if (bar != null) bar.Show(0f, 50f);
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        List<string> goodsPictures = new List<string>();
        if (list != null && list.list.items != null)
            foreach (GameObject item in list.list.items)
            {
                GuildPrizeRow r = item == null ? null : item.GetComponent<GuildPrizeRow>();
                Texture t = r == null || r.icon == null ? null : r.icon.mainTexture;
                goodsPictures.Add(t == null ? "none" : t.name);
            }
        string firstGoodsPicture = row == null || row.prop == null ? "" : "item_icon_" + row.prop.GetIconId();
        Check(goodsPictures.Count == 3 && goodsPictures[0] == firstGoodsPicture && !goodsPictures.Contains("none"),
            "each goods row shows the picture of what it gives (the prop, the equipment, the card): " + string.Join(", ", goodsPictures.ToArray()));
        if (list != null) TapPath(list, "Content/goodsClose");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<GuildPrizePanelWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindPopup<GuildPrizePanelWindow>() == null && !MaskWindow.instance.IsLocked, "the list's close leaves the shop tab free");
    }

    private static Dictionary<string, GuildBuildItem> ShownBuildings(GuildBuildWindow w)
    {
        Dictionary<string, GuildBuildItem> rows = new Dictionary<string, GuildBuildItem>();
        if (w.buildList.items != null)
            foreach (GameObject o in w.buildList.items)
                if (o != null && o.activeSelf && o.GetComponent<GuildBuildItem>().sample != null) rows[o.GetComponent<GuildBuildItem>().sample.name] = o.GetComponent<GuildBuildItem>();
        return rows;
    }

    private static string RowText(GuildBuildItem r)
    {
        return string.Join(" ", new[] { r.levelLabel.text, r.costRow.activeSelf ? r.costLabel.text : "-", r.requirementObject.activeSelf ? r.requirementLabel.text : "-",
            r.buildButton.gameObject.activeSelf ? r.buildButton.label.text + (r.buildButton.disabled ? " off" : " on") : "-", r.maxMark.activeSelf ? "max" : "" });
    }

    // The info tab's building list, with 500 funds left after the shop: a
    // row per building; the hall's row needs no hall; the secret realm,
    // free, is built after its question and the reply tells it; the back
    // shows the home again on its first tab.
    private IEnumerable WalkBuildings(GuildMainJoinWindow home)
    {
        TapPath(home, "Content/InfoPanel/building");
        GuildBuildWindow build = null;
        foreach (object step in UntilInPlace(() => Settled(build = Windows.FindWindow<GuildBuildWindow>()) && ShownBuildings(build).Count == 4 && Free(), Patience)) yield return step;
        Check(Settled(build), "the info tab's building opens the building list");
        if (!Settled(build)) { Finish(); yield break; }
        Dictionary<string, GuildBuildItem> rows = ShownBuildings(build);
        string all = string.Join("|", new List<GuildBuildItem>(rows.Values).ConvertAll(RowText).ToArray());
        Check(build.fundsLabel.text == "Guild funds: 500" && RowText(rows["Main hall"]) == "Lv.1 2000 - Upgrade off "
              && RowText(rows["Shop"]) == "Lv.1 1000 Needs main hall level 2 Upgrade off "
              && RowText(rows["Skill hall"]) == "Lv.0 800 Needs main hall level 1 Build off "
              && RowText(rows["Secret realm"]) == "Lv.0 0 Needs no main hall level Build on "
              && rows["Shop"].descriptionLabel.text == "Sells goods for contribution." && rows["Shop"].nameLabel.text == "Shop",
            "each building shows its level, the next level's cost and hall level, and its build or upgrade, off while the funds fall short: " + all);
        Tap(rows["Secret realm"].buildButton);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending(), Patience)) yield return step;
        Check(box != null && box.messageLabel.text == "Build Secret realm for the guild?", "the build asks first: " + (box == null ? "(none)" : box.messageLabel.text));
        if (box != null) Tap(box.confirmButton);
        MessageWindow told = null;
        foreach (object step in UntilInPlace(() => (told = Windows.FindPopup<MessageWindow>()) != null
                                                   && told.messageLabel.text == "Building Secret realm was raised." && told.IsOpen && !told.IsOpenPending() && Free(), Patience)) yield return step;
        Check(told != null && told.messageLabel.text == "Building Secret realm was raised.", "the reply tells the building was raised: " + (told == null ? "(none)" : told.messageLabel.text));
        if (told != null) Tap(told.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(build.fundsLabel.text == "Guild funds: 500", "the free build leaves the funds at 500: " + build.fundsLabel.text);
        Check(GuildManager.GetInstance().GetBuildingLevel(GuildManager.ThirdKey) == 1,
            "the built secret realm's level is kept: " + GuildManager.GetInstance().GetBuildingLevel(GuildManager.ThirdKey));
        TapPath(build, "Content/back");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildBuildWindow>() == null && Settled(home) && home.tabState == 1 && Free(), Patience)) yield return step;
        Check(Settled(home) && home.tabState == 1, "the list's back shows the home again on its first tab");
    }

    // The buildings' shortcuts below the first tab, the secret realm built:
    // the hall's opens the building list, the shop's the shop tab, the
    // develop building's its own window; each way back shows the home's
    // first tab with the screen free.
    private IEnumerable WalkShortcuts(GuildMainJoinWindow home)
    {
        Check(!home.buildingButtons[3].disabled && FingerTap(home.buildingButtons[0]), "the hall's shortcut takes a tap");
        GuildBuildWindow build = null;
        foreach (object step in UntilInPlace(() => Settled(build = Windows.FindWindow<GuildBuildWindow>()) && ShownBuildings(build).Count == 4 && Free(), Patience)) yield return step;
        Check(Settled(build) && ShownBuildings(build).Count == 4, "the hall's shortcut opens the building list");
        if (!Settled(build)) { Finish(); yield break; }
        TapPath(build, "Content/back");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildBuildWindow>() == null && Settled(home) && home.tabState == 1 && Free(), Patience)) yield return step;
        Check(Settled(home) && home.tabState == 1 && Free(), "the building list's back shows the home's first tab again");

        Check(FingerTap(home.buildingButtons[1]), "the shop's shortcut takes a tap");
        foreach (object step in UntilInPlace(() => home.tabState == 3 && home.shopListView.goods != null && home.shopListView.goods.Count == 10 && Free(), Patience)) yield return step;
        Check(home.tabState == 3 && home.tabStrip.selectedTab == home.tabStrip.tabs[GuildMainJoinWindow.ShopTab] && home.shopListView.gameObject.activeInHierarchy
              && !home.buildingRow.activeSelf && home.shopListView.goods != null && home.shopListView.goods.Count == 10 && Free(),
            "the shop's shortcut shows the shop tab, selected, with the guild's goods and the screen free");
        TapPath(home, "Content/Tabs/infoTab");
        foreach (object step in UntilInPlace(() => home.tabState == 1 && home.buildingRow.activeSelf && Free(), Patience)) yield return step;
        Check(home.tabState == 1 && home.buildingRow.activeSelf, "the info tab shows the shortcuts again");

        Check(FingerTap(home.buildingButtons[3]), "the develop building's shortcut takes a tap");
        GuildDevelopWindow develop = null;
        foreach (object step in UntilInPlace(() => Settled(develop = Windows.FindWindow<GuildDevelopWindow>()) && Free(), Patience)) yield return step;
        Check(Settled(develop) && Free(), "the develop building's shortcut opens the develop building");
        if (!Settled(develop)) { Finish(); yield break; }
        TapPath(develop, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildDevelopWindow>() == null && Settled(home) && home.tabState == 1 && Free(), Patience)) yield return step;
        Check(Settled(home) && home.tabState == 1 && Free(), "the develop building's close shows the home's first tab again");
    }

    private static List<GuildSkillItem> ShownSkills(GuildMainJoinWindow home)
    {
        List<GuildSkillItem> rows = new List<GuildSkillItem>();
        if (home.skillList.items != null)
            foreach (GameObject o in home.skillList.items)
                if (o != null && o.activeInHierarchy && o.GetComponent<GuildSkillItem>().sample != null) rows.Add(o.GetComponent<GuildSkillItem>());
        return rows;
    }

    private static string SkillText(GuildSkillItem r)
    {
        return string.Join(" ", new[] { r.nameLabel.text, r.costLabel.text, r.effectLabel.text, r.lockMark.activeSelf ? "locked" : "-",
            r.learnButton.gameObject.activeSelf ? "learn" + (r.learnButton.disabled ? " off" : " on") : "-", r.raiseButton.gameObject.activeSelf ? "raise" : "-" });
    }

    // The info tab's skills, with the skill hall not built: a row a skill,
    // each locked with its learn off, the first level's cost and effect;
    // the panel's back shows the info tab again.
    private IEnumerable WalkSkills(GuildMainJoinWindow home)
    {
        TapPath(home, "Content/InfoPanel/skills");
        foreach (object step in UntilInPlace(() => ShownSkills(home).Count == 2 && Free(), Patience)) yield return step;
        List<GuildSkillItem> rows = ShownSkills(home);
        string all = string.Join("|", rows.ConvertAll(SkillText).ToArray());
        Guild g = GuildManager.GetInstance().guild;
        Check(rows.Count == 2 && SkillText(rows[0]) == "Guild Vigour 100 Hit points +50 locked learn off -"
              && SkillText(rows[1]) == "Guild Might 150 Attack +10 locked learn off -"
              && home.skillPointsLabel.text == g.contribution.ToString() && !home.transform.Find("Content/InfoPanel").gameObject.activeSelf,
            "the skill panel lists each skill, locked below its skill hall level, with the first level's cost and effect: " + all);
        if (rows.Count > 0) Tap(rows[0].learnButton);
        Check(Windows.FindPopup<MessageWindow>() == null && Free(), "a learn that is off sends nothing");
        TapPath(home, "Content/SkillPanel/skillsBack");
        foreach (object step in UntilInPlace(() => home.transform.Find("Content/InfoPanel").gameObject.activeSelf && Free(), Patience)) yield return step;
        Check(!home.transform.Find("Content/SkillPanel").gameObject.activeSelf && home.tabState == 1, "the skills' back shows the info tab again");
    }

    private static List<GuildApplicantRow> ShownApplicants(GuildAppWindow w)
    {
        List<GuildApplicantRow> rows = new List<GuildApplicantRow>();
        if (w.applicantList.items != null)
            foreach (GameObject o in w.applicantList.items)
                if (o != null && o.activeSelf && o.GetComponent<GuildApplicantRow>().entry != null) rows.Add(o.GetComponent<GuildApplicantRow>());
        return rows;
    }

    private static string Names(List<GuildApplicantRow> rows) { return string.Join(",", rows.ConvertAll(r => r.nameLabel.text).ToArray()); }

    // The applications, from the information tab: a row each with its level
    // and mark; the first is
    // accepted and joins, the second refused, and with none left the window
    // says so; its close shows the members tab with the new member.
    private IEnumerable AnswerApplications(GuildMainJoinWindow home, string founder, Action<GuildMainJoinWindow> shown)
    {
        TapPath(home, "Content/Tabs/infoTab");
        foreach (object step in UntilInPlace(() => home.tabState == 1 && Free(), Patience)) yield return step;
        TapPath(home, "Content/InfoPanel/applications");
        GuildAppWindow apps = null;
        foreach (object step in UntilInPlace(() => Settled(apps = Windows.FindWindow<GuildAppWindow>()) && ShownApplicants(apps).Count == 2, Patience)) yield return step;
        List<GuildApplicantRow> rows = apps == null ? new List<GuildApplicantRow>() : ShownApplicants(apps);
        Check(Names(rows) == "Cass,Dara" && rows[0].levelLabel.text.StartsWith("Lv.") && rows[0].markSprite.gameObject.activeSelf
            && rows[0].markSprite.spriteName == "mark2" && !rows[1].markSprite.gameObject.activeSelf && !rows[0].markLabel.gameObject.activeSelf
            && !apps.emptyLabel.gameObject.activeSelf,
            "the applications list each applicant with his level, a mark only for one who has one: " + Names(rows));
        if (rows.Count < 2) yield break;
        // A guild the client holds full takes nobody: told, nothing sent.
        Guild held = GuildManager.GetInstance().guild;
        int limit = held.memberLimit;
        held.memberLimit = held.memberCount;
        TapPath(rows[0], "accept");
        MessageWindow full = null;
        foreach (object step in UntilInPlace(() => (full = Windows.FindPopup<MessageWindow>()) != null && full.IsOpen && !full.IsOpenPending(), Patience)) yield return step;
        Check(full != null && full.messageLabel.text == "The guild is full." && Names(ShownApplicants(apps)) == "Cass,Dara" && held.memberCount == 2,
            "a full guild's accept is told so and sends nothing: " + (full == null ? "(none)" : full.messageLabel.text));
        held.memberLimit = limit;
        if (full != null) Tap(full.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        TapPath(rows[0], "accept");
        foreach (object step in UntilInPlace(() => Names(ShownApplicants(apps)) == "Dara" && Free(), Patience)) yield return step;
        Check(Names(ShownApplicants(apps)) == "Dara" && GuildManager.GetInstance().guild.memberCount == 3,
            "the accept takes the applicant into the guild and his row away: " + Names(ShownApplicants(apps)));
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageLineWindow>() == null && Free(), Patience)) yield return step;
        // A tap on the row shows the applicant; the view's close leaves the
        // applications as they were.
        ShownApplicants(apps)[0].gameObject.SendMessage(UICamera.ClickEvent);
        PvpPlayerWindow view = null;
        foreach (object step in UntilInPlace(() => (view = Windows.FindWindow<PvpPlayerWindow>()) != null && Settled(view) && view.player != null, Patience)) yield return step;
        Check(view != null && view.player != null && view.player.name == "Dara", "the row's tap shows the applicant: " + (view == null || view.player == null ? "no view" : view.player.name));
        if (view != null) view.Close(false, 0, 0);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<PvpPlayerWindow>() == null && Settled(apps) && Free(), Patience)) yield return step;
        refusedId = ShownApplicants(apps)[0].entry.playerId;
        TapPath(ShownApplicants(apps)[0], "refuse");
        foreach (object step in UntilInPlace(() => ShownApplicants(apps).Count == 0 && Free(), Patience)) yield return step;
        Check(ShownApplicants(apps).Count == 0 && apps.emptyLabel.gameObject.activeSelf && apps.emptyLabel.text == "No application waits.",
            "the refusal takes the last row away and the window says none waits: " + apps.emptyLabel.text);
        // The applications took the home's place; the close brings it back.
        TapPath(apps, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildAppWindow>() == null && Settled(home = Windows.FindWindow<GuildMainJoinWindow>()), Patience)) yield return step;
        shown(home);
        if (home == null) yield break;
        if (home.tabState != 2) TapPath(home, "Content/Tabs/memberTab");
        foreach (object step in UntilInPlace(() => home.tabState == 2 && home.memberView.lines.Count == 3 && Free(), Patience)) yield return step;
        Check(Lines(home.memberView).StartsWith(founder + ", Leader, Lv.") && Lines(home.memberView).Contains("Cass, Member, Lv.") && !Lines(home.memberView).Contains("Applies"),
            "the close shows the members tab, the accepted applicant a member and no application left: " + Lines(home.memberView));
    }

    private static string Ranking(GuildActivityPanel p)
    {
        List<string> rows = new List<string>();
        foreach (GuildActivityRankRow r in p.rankRows) if (r.gameObject.activeSelf) rows.Add(r.nameLabel.text + " " + r.valueLabel.text);
        return string.Join("|", rows.ToArray());
    }

    // The guild activity beside the goods at the served clock's hour six:
    // open, three attempts, the members best first; each enter uses one,
    // and with none left the enter is off and the panel says so.
    private IEnumerable WalkGuildActivity(GuildMainJoinWindow home)
    {
        GuildActivityPanel p = home.activityPanel;
        foreach (object step in UntilInPlace(() => p.nameLabel.text == "Muster" && Free(), Patience)) yield return step;
        Check(!p.closedNotice.activeSelf && p.attemptsLabel.text == "3/3" && !p.enterButton.disabled && !p.secondButton.disabled
            && p.balanceLabel.text == "Guild total 0" && p.ownValueLabel.text == "Yours 0",
            "the open activity shows three attempts and the founder's contribution and value: "
            + p.attemptsLabel.text + " " + p.balanceLabel.text + " " + p.ownValueLabel.text + (p.closedNotice.activeSelf ? " closed" : ""));
        Check(Ranking(p).StartsWith("Bram 5|") && Ranking(p).Contains(PlayerManager.GetInstance().player.name + " 0") && Ranking(p).Contains("Cass 0")
            && !p.rankRows[3].gameObject.activeSelf,
            "the members ranked by their value, the rows past them left hidden: " + Ranking(p));
        for (int left = 2; left >= 0; left--)
        {
            TapPath(home, "Content/ShopPanel/Activity/activityEnter");
            int expected = left;
            foreach (object step in UntilInPlace(() => (expected > 0 ? p.attemptsLabel.text == expected + "/3" : p.statusLabel.gameObject.activeSelf) && Free(), Patience)) yield return step;
        }
        Check(p.enterButton.disabled && !p.attemptsLabel.gameObject.activeSelf && p.statusLabel.gameObject.activeSelf
            && p.statusLabel.text == "No attempt left today.",
            "three enters use every attempt: the enter is off and the panel says none is left: " + p.statusLabel.text);
        TapPath(home, "Content/ShopPanel/Activity/activityEnter");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Windows.FindPopup<MessageWindow>() == null && p.statusLabel.gameObject.activeSelf, "the enter that is off sends nothing");
    }

    private IEnumerable OpenShopFilter(GuildMainJoinWindow home, Action<GuildShopSiftWindow> found)
    {
        TapPath(home, "Content/ShopPanel/shopSift");
        GuildShopSiftWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<GuildShopSiftWindow>()), Patience)) yield return step;
        found(Settled(w) ? w : null);
    }

    private IEnumerable CloseShopFilter(GuildMainJoinWindow home, GuildShopSiftWindow w, string button)
    {
        TapPath(w, "Content/" + button);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GuildShopSiftWindow>() == null && Settled(home) && home.tabState == 3, Patience))
            yield return step;
    }

    // The shop's filter: equipment only empties the list; reopened, the
    // choice shows again; items with the price rising order them cheapest
    // first; a close after unchecking everything keeps what was stored.
    private IEnumerable WalkShopFilter(GuildMainJoinWindow home)
    {
        GuildShopSiftWindow sift = null;
        foreach (object step in OpenShopFilter(home, w => sift = w)) yield return step;
        Check(sift != null && !Toggle(sift, "Kinds/Kind_3").value && !Toggle(sift, "Sorts/Sort_7").value, "the shop's filter opens with nothing checked");
        if (sift == null) yield break;
        Tap(Toggle(sift, "Kinds/Kind_4"));
        foreach (object step in CloseShopFilter(home, sift, "Confirm")) yield return step;
        Check(home.shopListView.goods.Count == 0 && home.tabState == 3 && home.tabPanels[2].activeSelf,
            "equipment only: the guild's items leave the list, the shop tab shown again: " + Names(home.shopListView));

        foreach (object step in OpenShopFilter(home, w => sift = w)) yield return step;
        Check(sift != null && Toggle(sift, "Kinds/Kind_4").value && !Toggle(sift, "Kinds/Kind_3").value, "reopened, the stored kind shows checked");
        if (sift == null) yield break;
        Tap(Toggle(sift, "Kinds/Kind_3"));
        Tap(Toggle(sift, "Sorts/Sort_7"));
        foreach (object step in CloseShopFilter(home, sift, "Confirm")) yield return step;
        Check(Names(home.shopListView) == GuildGoodsByRisingPrice, "items with the price rising: the cheaper goods first: " + Names(home.shopListView));

        foreach (object step in OpenShopFilter(home, w => sift = w)) yield return step;
        Check(sift != null && Toggle(sift, "Kinds/Kind_3").value && Toggle(sift, "Kinds/Kind_4").value && Toggle(sift, "Sorts/Sort_7").value
              && !Toggle(sift, "Sorts/Sort_8").value && !Toggle(sift, "Parts/Part_1").value,
            "reopened, every stored value shows checked, the empty part group nothing");
        if (sift == null) yield break;
        Tap(Toggle(sift, "Kinds/Kind_3"));
        Tap(Toggle(sift, "Kinds/Kind_4"));
        foreach (object step in CloseShopFilter(home, sift, "Close")) yield return step;
        SortCondition kept = SortConditionManager.GetInstance().GetCondition(GuildShopSiftWindow.ListKind);
        Check(Names(home.shopListView) == GuildGoodsByRisingPrice && kept.siftConditions[0].values.Count == 2 && kept.siftConditions[1].values.Count == 0,
            "the close keeps the stored filter and shows the shop again: " + Names(home.shopListView));
    }

    private static string AwardTexts(GuildMijingAwardListWindow w)
    {
        if (w == null) return "";
        List<string> t = new List<string>();
        foreach (GuildMijingAwardItem i in w.awardListView.items) t.Add(i.titleLabel.text + " | " + i.statusLabel.text + " | " + i.actionLabel.text);
        return string.Join("; ", t.ToArray());
    }

    // Taps a prize entry, then its apply control, confirming the question
    // when one is expected, until the queue window has gone.
    private IEnumerable ApplyFrom(GuildMijingAwardListWindow awards, int index, bool asked)
    {
        awards.ButtonClicked(awards.awardListView.items[index].gameObject);
        GuildMijingAwardApplyListWindow queue = null;
        foreach (object step in UntilInPlace(() => Settled(queue = Windows.FindPopup<GuildMijingAwardApplyListWindow>()), Patience)) yield return step;
        if (!Settled(queue)) yield break;
        TapPath(queue, "Content/apply");
        if (asked)
        {
            MessageWindow box = null;
            foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending(), Patience)) yield return step;
            if (box == null) yield break;
            lastQuestion = box.messageLabel.text;
            Tap(box.confirmButton);
        }
        foreach (object step in UntilInPlace(() => Windows.FindPopup<GuildMijingAwardApplyListWindow>() == null && Windows.FindPopup<MessageWindow>() == null && Free(), Patience))
            yield return step;
    }

    private static bool Drawn(UIWidget w) { return w != null && w.isVisible; }

    // What a touch at the widget's centre reaches, as the event camera finds it.
    private static GameObject TouchedAtCentre(UIWidget w)
    {
        if (w == null) return null;
        UICamera events = UICamera.FindCameraForLayer(w.gameObject.layer);
        Vector3[] rc = w.worldCorners;
        Vector3 centre = events.ownCamera.WorldToScreenPoint((rc[0] + rc[2]) * 0.5f);
        return UICamera.Raycast(new Vector3(centre.x, centre.y, 0f)) ? UICamera.pointerTarget : null;
    }
}
