// A guild's call for recruits in the running game: the call comes as the
// server pushes it to every other role when a guild calls, and the chat
// shows it on the world channel with the apply button beside the narrowed
// text. The tap applies to the guild through the server: the caption says
// applied and the guild is among the player's applications. Tapped again,
// the button withdraws; the server, where an application joins at once,
// holds none and refuses, which is told in a box with the caption kept.
// After each the screen is free.
using System.Collections;
using NuvraEngine;

public class ChatRecruitScenarioDriver : ServedMenuDriver
{
    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        ErlArray call = new ErlArray(new ErlTerm[]
        {
            new ErlArray(new ErlTerm[] { new ErlString("p7"), new ErlString("Bram"), new ErlInt(0), new ErlInt(1), new ErlInt(GameUtil.GetServerTimeSeconds()),
                new ErlInt(1), new ErlInt(0), new ErlString("Forest Wardens is looking for new members!"),
                new ErlArray(new ErlTerm[] { new ErlString(ProtocolLiterals.ChatRecruitmentKind), new ErlString("g1") }) }),
            new ErlArray(new ErlTerm[] { new ErlString("-"), new ErlString("-"), new ErlInt(0) }),
        });
        ChatPort.ReadRecord(call)();
        // A second call from a sender with a VIP level, and a line of the
        // system channel.
        ChatManager chats = ChatManager.GetInstance();
        chats.AddChat("p8", "Cleo", 300, 1, 1, GameUtil.GetServerTimeSeconds(), Chat.RecruitmentKind, 0, "Stone Guard is looking for new members!",
            null, "", "", 0, "", "g2");
        chats.AddChat("p9", "Dora", 0, 1, 1, GameUtil.GetServerTimeSeconds(), Chat.RecruitmentKind, 0, "Iron Hand is looking for new members!",
            null, "", "", 0, "", "g3");
        chats.AddChat("", "", 0, 5, 2, GameUtil.GetServerTimeSeconds(), 1, 0, "The server restarts at noon.", null, "", "", 0, "");

        Windows.OpenWindowHidePreviousWithCallback<ChatWindow>(ChatEntry.SelectRememberedChannel);
        ChatWindow chat = null;
        ChatMessageItem line = null;
        foreach (object step in UntilInPlace(() => Settled(chat = Windows.FindWindow<ChatWindow>()) && (line = RecruitLine(chat)) != null, Patience))
            yield return step;
        if (line == null) { Check(false, "the chat shows the call for recruits"); Finish(); yield break; }
        Check(line.applyButton.gameObject.activeInHierarchy && line.applyLabel.text == "Apply", "the call's line has the apply button: " + line.applyLabel.text);
        Check(line.label.width == 375, "the call's text is narrowed beside it: " + line.label.width);
        // Bram has no VIP experience (VIP 0): his name and text share the
        // first row, whose button stands high, at (195, 16). His is the
        // column's first line, where that place lies above the list, under
        // the window's close: there the button comes down to the line's top.
        UIWidget applyFace = line.applyButton.GetComponent<UIWidget>();
        Check(line.vipLevel == 0 && line.firstInColumn && line.label.transform.localPosition.y >= -10f
              && line.applyButton.transform.localPosition.x == 195f
              && line.applyButton.transform.localPosition.y + applyFace.height / 2f == 0f,
              "the first line's button beside its first row, its top at the line's top: " + line.applyButton.transform.localPosition);
        // Further down the column nothing covers the high place: Dora, also
        // at VIP 0, keeps it.
        ChatMessageItem lower = Item(chat, "Dora");
        Check(lower != null && lower.vipLevel == 0 && !lower.firstInColumn && lower.label.transform.localPosition.y >= -10f
              && lower.applyButton.transform.localPosition.x == 195f && lower.applyButton.transform.localPosition.y == 16f,
              "a later VIP 0 line's button at its high place: " + (lower == null ? "none" : lower.applyButton.transform.localPosition.ToString()));

        Check(line.tagLabel.gameObject.activeSelf && line.tagLabel.text.Contains("[World]") && !line.systemMarker.activeSelf
              && !line.label.text.Contains("[World]"), "the world's tag on its own label: " + line.tagLabel.text);

        // With a VIP level the sender's name takes its own line with the
        // badge after it, and the text, a row lower, puts the button lower.
        ChatMessageItem vip = Item(chat, "Cleo");
        Check(vip != null && vip.nameLabel.gameObject.activeSelf && vip.nameLabel.text.Contains("Cleo") && vip.vipBadge.activeSelf
              && vip.vipSprite.spriteName == "vip_" + vip.vipLevel && !vip.vipLabel.gameObject.activeSelf && !vip.label.text.Contains("Cleo"),
              "the VIP sender's line: " + (vip == null ? "none" : vip.nameLabel.text + " " + vip.vipSprite.spriteName));
        if (vip != null)
        {
            float after = vip.nameLabel.transform.localPosition.x + vip.nameLabel.printedSize.x + 5f;
            Check(Mathf.Abs(vip.vipBadge.transform.localPosition.x - after) < 0.5f && vip.label.transform.localPosition.y < -10f
                  && vip.applyButton.transform.localPosition.y == -1f && vip.label.width == 375,
                  "the badge after the name, the text below it and the button beside it: " + vip.vipBadge.transform.localPosition + " "
                  + vip.label.transform.localPosition + " " + vip.applyButton.transform.localPosition);
        }
        ChatMessageItem system = Item(chat, "");
        Check(system != null && !system.tagLabel.gameObject.activeSelf && system.systemMarker.activeSelf && system.GetHeight() >= 56
              && system.label.width == 440 && !system.applyButton.gameObject.activeSelf,
              "the system line shows its marker for the tag and is at least 56 high: " + (system == null ? "none" : system.GetHeight().ToString()));
        // A line at VIP level 0 (the system's) has no sender's line and no
        // badge: its text stays on the first row.
        Check(system != null && system.vipLevel == 0 && !system.nameLabel.gameObject.activeSelf && !system.vipBadge.activeSelf
              && system.label.transform.localPosition.y >= -10f && system.label.text.Contains("The server restarts at noon."),
              "the system line at VIP 0 has its text alone on the first row");
        // The lines stack by their heights, and each one's tap area is its own.
        BoxCollider area = vip == null ? null : vip.GetComponent<BoxCollider>();
        Check(area != null && area.size.x == 500f && area.size.y == vip.GetHeight() && area.center.x == -33f && area.center.y == -vip.GetHeight() / 2f,
              "the VIP line's tap area: " + (area == null ? "none" : area.size + " " + area.center));

        // A touch on the button reaches the button, not the line's own tap
        // area under it; one on the text reaches the line. A finger taps
        // what was drawn: the window can come to rest in the frame it is
        // checked in, and its panels test their widgets at the new place
        // only as they draw it (until then the button still counts as off
        // the list's clip, where the slide had it).
        foreach (object step in UntilInPlace(() => Drawn(line.applyButton.GetComponent<UIWidget>()) && Drawn(line.label), Patience))
            yield return step;
        GameObject onButton = TouchedAtCentre(line.applyButton.GetComponent<UIWidget>());
        GameObject onText = TouchedAtCentre(line.label);
        Check(onButton == line.applyButton.gameObject && (onText == line.label.gameObject || onText == line.gameObject),
              "a touch finds the button over the line and the line under its text: " + (onButton == null ? "none" : onButton.name)
              + " " + (onText == null ? "none" : onText.name));

        GuildManager guilds = GuildManager.GetInstance();
        TapOnceItTakes(line.applyButton.transform, "apply");
        foreach (object step in UntilInPlace(() => Free() && line.applyLabel.text == "Applied", Patience)) yield return step;
        Check(line.applyLabel.text == "Applied" && guilds.appliedGuildIds != null && guilds.appliedGuildIds.Contains("g1"),
              "the application went through: the caption says applied and the guild is among the applications");
        Check(Free(), "the screen is free after the application");

        TapOnceItTakes(line.applyButton.transform, "apply");
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => Free() && (box = Windows.FindPopup<MessageWindow>()) != null && Shown(box), Patience)) yield return step;
        Check(Shown(box) && line.applyLabel.text == "Applied" && guilds.appliedGuildIds.Contains("g1"),
              "the withdrawal the server refuses is told in a box and changes nothing");
        Check(Free(), "the screen is free after the refusal");
        Finish();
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

    private static ChatMessageItem Item(ChatWindow chat, string sender)
    {
        foreach (Component c in chat.gameObject.GetComponentsInChildren(typeof(ChatMessageItem), false))
        {
            ChatMessageItem item = (ChatMessageItem)c;
            if (item.chat != null && item.chat.senderName == sender) return item;
        }
        return null;
    }

    private static ChatMessageItem RecruitLine(ChatWindow chat)
    {
        foreach (Component c in chat.gameObject.GetComponentsInChildren(typeof(ChatMessageItem), false))
        {
            ChatMessageItem item = (ChatMessageItem)c;
            if (ChatMessageItem.IsRecruitment(item.chat)) return item;
        }
        return null;
    }
}
