// Notices and links in the running game on its own prefabs against the
// loopback game server: an exchange notice the server defines, opened from
// the notice window, lists the server's offers and exchanges one; equipment
// links open the equipment windows. It logs one line per check and a
// summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LinksScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        PlayerManager.GetInstance().player.level = 60;
        // Past the tutorial, whose steps an exchange's tap would report.
        GuideManager.GetInstance().stepIndex = int.MaxValue;
        // The gems the first offer costs: an offer the player cannot pay
        // for keeps its button off.
        PlayerManager.GetInstance().player.currency2 = 100;
        PlayerManager.GetInstance().player.currency1 = 100;

        yield return StartCoroutine(Exchange(windows));
        yield return StartCoroutine(EquipLinks(windows));
        yield return StartCoroutine(PlayersMarkup(windows));
        yield return StartCoroutine(ScrolledColumn(windows));
        Finish();
    }

    private IEnumerator Exchange(WindowManager windows)
    {
        bool updated = false;
        PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { updated = true; });
        yield return StartCoroutine(Until(() => updated, WaitLimit));
        ServerNotice notice = NoticeManager.GetInstance().FindNotice(90) as ServerNotice;
        Check(notice != null && notice.exchangeOffers != null && notice.exchangeOffers.Count == 2, "the update's exchange notice holds the server's two offers");

        windows.OpenWindowWithCallback<NoticeWindow>(w => w.number = 90);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<NoticeActivityExchangeWindow>()), WaitLimit));
        NoticeActivityExchangeWindow exchange = windows.FindWindow<NoticeActivityExchangeWindow>();
        Check(exchange != null, "the notice window opens the exchange window for the exchange notice");
        if (exchange == null) yield break;
        yield return StartCoroutine(Until(() => exchange.exchangeList.exchangeEntries.Count == 2, WaitLimit));
        Check(exchange.exchangeList.exchangeEntries.Count == 2 && exchange.stateRequests == 1, "after the state reply the list holds both offers");
        ActivityExchangeItem second = null;
        yield return StartCoroutine(Until(() => (second = FindRow(exchange, GameUtil.FormatNumber(2))) != null, WaitLimit));
        string reward = second == null || second.resultIcon == null || second.resultIcon.prop == null ? "no row" : second.resultIcon.prop.GetName() + " " + second.resultIcon.GetCount();
        Check(reward == "Healing Draught 4", "the second row shows the offer's reward: " + reward);
        ActivityExchangeItem first = FindRow(exchange, GameUtil.FormatNumber(1));
        Check(second != null && second.entry.blocking == 1 && first.entry.blocking == 0,
            "the offer taken up to its limit is blocked, the other is not");
        Check(second != null && second.exchangeButton.disabled && second.exchangeLabel.text == "Used up" && second.timesLabel.text.StartsWith(": 0/")
            && !first.exchangeButton.disabled && first.exchangeLabel.text == "Exchange",
            "the used-up offer shows no times left and its caption says so, its button off; the other's is on: "
            + (second == null ? "" : second.exchangeLabel.text + " " + second.timesLabel.text + " / " + first.exchangeLabel.text));
        if (second == null) yield break;
        Check(first.costIcons[0].gameObject.activeSelf && first.costIcons[1].gameObject.activeSelf && !first.costIcons[2].gameObject.activeSelf
            && first.costIcons[0].GetCount() == 20 && first.costIcons[1].GetCount() == 10,
            "of the first offer's three costs the row shows the first two");

        // With the storage full the tap says so and asks nothing.
        Storage props = StorageManager.GetInstance().props;
        props.capacity = props.Count;
        first.exchangeButton.gameObject.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<MessageWindow>()), WaitLimit));
        MessageWindow full = windows.FindPopup<MessageWindow>();
        Check(full != null && full.messageLabel.text.StartsWith("Storage full") && exchange.pendingExchange == null,
            "a full storage is told and nothing is asked: " + (full == null ? "no box" : full.messageLabel.text));
        if (full != null) full.ButtonClicked(MessageWindow.ConfirmName);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, WaitLimit));
        props.capacity = props.Count + 100;

        FindRow(exchange, GameUtil.FormatNumber(1)).exchangeButton.gameObject.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<MessageWindow>()), WaitLimit));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && exchange.pendingExchange != null, "the offer asks for its confirmation");
        if (box == null) yield break;
        box.ButtonClicked(MessageWindow.ConfirmName);
        yield return StartCoroutine(Until(() => exchange.stateRequests == 2 && exchange.pendingExchange == null, WaitLimit));
        Check(exchange.stateRequests == 2 && exchange.pendingExchange == null, "the exchange is sent and the window asks for the state again");
        exchange.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeActivityExchangeWindow>() == null, WaitLimit));
    }

    // A point on the label over a link of the kind: the label's area is
    // searched on a grid of 4-pixel steps, as a finger finds the coloured name.
    private static string FindLink(UITextLabel label, string kind, out Vector3 world)
    {
        world = label.transform.position;
        // Over the label's rectangle, wherever its pivot is.
        Vector2 po = label.pivotOffset;
        float left = -po.x * label.width, bottom = -po.y * label.height;
        for (float y = bottom + label.height; y >= bottom; y -= 4f)
            for (float x = left; x <= left + label.width; x += 4f)
            {
                string link = label.GetUrlAtPosition(new Vector2(x, y));
                if (link == null || !link.StartsWith(kind)) continue;
                world = label.transform.TransformPoint(new Vector3(x, y, 0f));
                return link;
            }
        return null;
    }

    private static ActivityExchangeItem FindRow(NoticeActivityExchangeWindow w, string name)
    {
        Transform t = w.exchangeList.transform.Find(name);
        return t == null ? null : t.GetComponent<ActivityExchangeItem>();
    }

    // The stacked windows from the bottom up and the popups, each with its
    // state, for a check's text.
    private static string Stack(WindowManager windows)
    {
        List<string> names = new List<string>();
        foreach (WindowBase w in windows.StackedWindows())
            names.Add(w.GetType().Name + (w.isDestroyed ? " destroyed" : w.IsOpen ? " open" : " shut"));
        foreach (WindowBase w in windows.popupWindows)
            names.Add("popup " + (w == null ? "gone" : w.GetType().Name + (w.isDestroyed ? " destroyed" : w.IsOpen ? " open" : " shut")));
        return string.Join(", ", names.ToArray());
    }

    private IEnumerator EquipLinks(WindowManager windows)
    {
        ChatLinkHandler links = new GameObject("links").AddComponent<ChatLinkHandler>();
        links.HandleLink(ChatLinkHandler.EquipSampleKind, "2001");
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<EquipAttrWindow>()), WaitLimit));
        EquipAttrWindow detail = windows.FindWindow<EquipAttrWindow>();
        Check(detail != null && detail.equip.sid == 2001 && detail.mode == 3, "an equipment link opens the detail on its sample in mode 3");
        if (detail != null) detail.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<EquipAttrWindow>() == null, WaitLimit));

        // A shared piece of the highest quality, posted in the world channel:
        // a tap on its link in the chat window's line opens its evolution page.
        EquipSample top = EquipSampleManager.GetInstance().GetSample(2001);
        int quality = top.quality;
        top.quality = ChatLinkHandler.EvolutionQuality;
        ErlArray record = new ErlArray(new ErlTerm[] { new ErlString("e9"), new ErlInt(2001), new ErlInt(0), new ErlInt(0), new ErlInt(0) });
        ChatManager chats = ChatManager.GetInstance();
        chats.AddChat("u2", "Bo", 0, 1, 0, 0, 2, 0, "look", record, "", "", 0, "");
        // Over the login window, which it hides and does not close: a chat
        // window that closed the window below would go back to a main menu
        // opened anew, whose arrival races the link's window.
        windows.OpenWindowHidePreviousWithCallback<ChatWindow>(w => w.Init(0));
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<ChatWindow>()), WaitLimit));
        ChatWindow chat = windows.FindWindow<ChatWindow>();
        ChatMessageItem line = null;
        if (chat != null)
        {
            Transform t = chat.messageList.transform.Find(GameUtil.FormatNumber(chat.messageList.count));
            line = t == null ? null : t.GetComponent<ChatMessageItem>();
        }
        Check(line != null && line.chat.senderName == "Bo", "the chat window shows the posted line last");
        if (line == null) yield break;
        yield return null;
        Vector3 point;
        string link = FindLink(line.label, ChatLinkHandler.SharedEquipKind + ChatLinkHandler.Separator, out point);
        Check(link == ChatLinkHandler.SharedEquipKind + ":" + chats.IndexOfChat(line.chat), "the line's label carries the shared piece's link: " + link);
        UICamera.lastHitWorldPoint = point;
        line.label.gameObject.SendMessage(UICamera.ClickEvent);
        // The windows' states on the way, for the check's text.
        List<string> seen = new List<string> { Stack(windows) };
        yield return StartCoroutine(Until(() =>
        {
            string now = Stack(windows);
            if (now != seen[seen.Count - 1]) seen.Add(now);
            return Shown(windows.FindWindow<EquipEvoAttrWindow>());
        }, WaitLimit));
        EquipEvoAttrWindow evo = windows.FindWindow<EquipEvoAttrWindow>();
        Check(evo != null && evo.equip.uid == "e9" && evo.mode == 100 && evo.nameLabel.text.EndsWith("Dawn Blade"),
            "a tap on a shared piece of quality 5 in a chat line opens its evolution page with 100 (windows: " + string.Join(" / ", seen.ToArray()) + "; linked chat "
            + (link != null && chats.GetChatByIndexText(link.Substring(link.IndexOf(':') + 1)) == line.chat ? "the posted one" : "another")
            + ", sample quality " + top.quality + ", " + (Free() ? "free" : "locked") + ")");
        Check(windows.FindWindow<ChatWindow>() == null || !windows.FindWindow<ChatWindow>().IsOpen, "the chat window closes before the link's window opens");
        top.quality = quality;
        if (evo != null) evo.CloseWindow();

        ErlArray cut = new ErlArray(new ErlTerm[] { new ErlString("e10"), new ErlInt(2001) });
        links.HandleLink(ChatLinkHandler.SharedEquipKind, chats.IndexOfChat(chats.AddChat("u2", "Bo", 0, 1, 0, 0, 2, 0, "look", cut, "", "", 0, "")).ToString());
        yield return StartCoroutine(Until(() => !MaskWindow.instance.IsLocked, WaitLimit));
        Check(!MaskWindow.instance.IsLocked && windows.FindWindow<EquipAttrWindow>() == null, "a cut record is no equipment: nothing opens and the input is free");
    }

    // A link and a colour another player typed print in his line as he
    // wrote them and open nothing; the server's own call keeps its link.
    private IEnumerator PlayersMarkup(WindowManager windows)
    {
        const string typed = "[url=guild:g1]x[/url] [ff0000]red[-]";
        ChatManager chats = ChatManager.GetInstance();
        chats.AddChat("u3", "[b]Cy", 0, 1, 1, 0, 1, 0, typed, null, "", "", 0, "");
        chats.AddChat("u0", "Sys", 0, 5, 2, 0, 1, 0, "The wardens call: [url=guild:g1]join[/url]", null, "", "", 0, "");
        yield return StartCoroutine(OpenWorldChat(windows, "the new lines"));
        ChatWindow chat = openedChat;
        if (chat == null) yield break;
        ChatMessageItem player = null, call = null;
        foreach (ChatMessageItem item in chat.messageList.GetComponentsInChildren<ChatMessageItem>())
        {
            if (item.chat != null && item.chat.senderUid == "u3") player = item;
            if (item.chat != null && item.chat.senderUid == "u0") call = item;
        }
        Check(player != null && call != null, "both lines are in the list");
        if (player == null || call == null) yield break;
        Vector3 point;
        string printed = UITextLayout.RemoveMarkup(player.label.text).Replace("\u200B", "");
        Check(printed.Contains(typed), "the player's link and colour print as typed: " + printed);
        Check(FindLink(player.label, ChatLinkHandler.GuildKind, out point) == null, "the player's typed link is no link");
        string name = UITextLayout.RemoveMarkup(player.label.text + (player.nameLabel == null ? "" : player.nameLabel.text)).Replace("\u200B", "");
        Check(name.Contains("[b]Cy"), "the player's name prints as typed: " + name);
        string link = FindLink(call.label, ChatLinkHandler.GuildKind, out point);
        Check(link == ChatLinkHandler.GuildKind + ":g1", "the server's call links its guild: " + link);
        chat.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<ChatWindow>() == null || !windows.FindWindow<ChatWindow>().IsOpen, WaitLimit));
    }

    // The chat on the world channel, opened over the window below, which it
    // hides, and given a frame to lay out its lines; null when it did not open.
    private ChatWindow openedChat;

    private IEnumerator OpenWorldChat(WindowManager windows, string lines)
    {
        windows.OpenWindowHidePreviousWithCallback<ChatWindow>(w => w.Init(0));
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<ChatWindow>()), WaitLimit));
        openedChat = windows.FindWindow<ChatWindow>();
        Check(openedChat != null, "the chat window opens on " + lines);
        yield return null;
    }

    // The world channel with more lines than the column holds: it scrolls
    // by whole lines. The line at the top of the view stands where the
    // first line does, below the tabs, with its look button whole inside
    // the clip; the lines gone above it are hidden, so nothing of them
    // shows under the tabs; the newest ends inside the clip, whose bottom
    // stands above the input bar.
    private IEnumerator ScrolledColumn(WindowManager windows)
    {
        ChatManager chats = ChatManager.GetInstance();
        for (int i = 0; i < 14; i++)
        {
            ErlArray piece = new ErlArray(new ErlTerm[] { new ErlString("s" + i), new ErlInt(2001), new ErlInt(0), new ErlInt(0), new ErlInt(0) });
            chats.AddChat("u2", "Bo", 0, 1, 0, 0, 2, 0, "look " + i, piece, "", "", 0, "");
        }
        yield return StartCoroutine(OpenWorldChat(windows, "the world's many lines"));
        ChatWindow chat = openedChat;
        if (chat == null) yield break;
        ChatMessageList column = chat.messageList;
        int first = column.firstShown;
        bool hidden = true;
        for (int i = 0; i < column.items.Count; i++) hidden &= column.items[i].activeSelf == (i >= first);
        ChatMessageItem top = column.items[first].GetComponent<ChatMessageItem>();
        ChatMessageItem newest = column.items[column.items.Count - 1].GetComponent<ChatMessageItem>();
        UIPanel clip = column.GetComponent<UIPanel>();
        float clipTop = clip.worldCorners[1].y, clipBottom = clip.worldCorners[0].y;
        UIWidget tab = chat.channelTabs.tabs[0].GetComponent<UIWidget>();
        UIWidget look = top.linkButton.GetComponent<UIWidget>();
        float inputTop = float.MinValue;
        foreach (UIWidget w in chat.inputBar.GetComponentsInChildren<UIWidget>(false)) inputTop = Mathf.Max(inputTop, w.worldCorners[1].y);
        float newestBottom = newest.transform.position.y - newest.GetHeight() * newest.transform.lossyScale.y;
        float firstPlace = column.transform.parent.TransformPoint(new Vector3(ChatMessageList.ColumnX, ChatMessageList.ColumnY - ChatMessageList.TopGap, 0f)).y;
        Check(first > 0 && hidden, "the overflowing column scrolls to line " + (first + 1) + " of " + column.items.Count + ", the lines above it hidden");
        Check(Mathf.Abs(top.transform.position.y - firstPlace) < 1e-4f && top.linkButton.gameObject.activeInHierarchy
            && look.worldCorners[1].y <= clipTop + 1e-4f && clipTop < tab.worldCorners[0].y,
            "the top line stands in the first line's place, its look button whole inside the clip, which starts below the tabs");
        Check(newestBottom >= clipBottom - 1e-4f && clipBottom > inputTop, "the newest line ends inside the clip, which ends above the input bar");
        KeptFrames.Capture("links-chat-scrolled.png");
        yield return null;
        chat.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<ChatWindow>() == null || !windows.FindWindow<ChatWindow>().IsOpen, WaitLimit));
    }
}
