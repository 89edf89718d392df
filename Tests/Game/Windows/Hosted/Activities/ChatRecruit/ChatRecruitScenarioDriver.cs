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

        Windows.OpenWindowHidePreviousWithCallback<ChatWindow>(ChatEntry.SelectRememberedChannel);
        ChatWindow chat = null;
        ChatMessageItem line = null;
        foreach (object step in UntilInPlace(() => Settled(chat = Windows.FindWindow<ChatWindow>()) && (line = RecruitLine(chat)) != null, Patience))
            yield return step;
        if (line == null) { Check(false, "the chat shows the call for recruits"); Finish(); yield break; }
        Check(line.applyButton.gameObject.activeInHierarchy && line.applyLabel.text == "Apply", "the call's line has the apply button: " + line.applyLabel.text);
        Check(line.label.width == 375, "the call's text is narrowed beside it: " + line.label.width);
        Check(line.applyButton.transform.localPosition.x == 195f && line.applyButton.transform.localPosition.y == 16f,
              "the button beside the first line of text: " + line.applyButton.transform.localPosition);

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
