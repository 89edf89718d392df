// A chat view: the main screen's and the chat list's. The chat manager
// refreshes the ones the window manager keeps after each message; a view
// shows the newest lines of the world channels, the newest at the bottom,
// and its write button opens the composer on the world channel.
using System.Collections.Generic;
using NuvraEngine;

public class ChatViewWindow : WindowBase
{
    public const string CloseName = "close";
    public const string WriteName = "write";

    private static readonly System.Action<ChatSendMsgWindow> openWorldComposer = delegate(ChatSendMsgWindow w) { w.SetMode(ChatSendMsgWindow.WorldMode); };

    public UITextLabel[] lineLabels = new UITextLabel[0];
    public UITextLabel emptyLabel;
    public int refreshes;

    // The floating chat button would stand lit over the view's dimmed
    // backdrop: it steps aside while the view is open and comes back as the
    // view closes, when it stood before.
    [System.NonSerialized] private bool floatingWasShown;

    public override void OnBegin()
    {
        FloatingChatButton floating = WindowManager.get_Instance().chatEntry;
        // A view begun again over its own hidden button keeps what it found.
        floatingWasShown |= floating != null && floating.IsShown;
        ChatEntry.HideIfAny();
        Refresh();
        MaskWindow.Unlock();
    }

    public override void OnCloseBegin()
    {
        if (floatingWasShown) ChatEntry.ShowIfAny();
    }

    public override void Refresh()
    {
        refreshes++;
        ChatManager chat = ChatManager.GetInstance();
        List<Chat> world = chat.GetWorldChats();
        int first = world.Count > lineLabels.Length ? world.Count - lineLabels.Length : 0;
        for (int i = 0; i < lineLabels.Length; i++)
        {
            if (lineLabels[i] == null) continue;
            int at = first + i;
            lineLabels[i].text = at < world.Count ? chat.FormatChatLine(world[at]) : "";
        }
        if (emptyLabel != null) emptyLabel.gameObject.SetActive(world.Count == 0);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == WriteName) WindowManager.get_Instance().OpenPopupNoHide(openWorldComposer);
        else MaskWindow.Unlock();
    }
}
