// The windows the gallery's gestures lead to are drawn in the share that
// makes the gesture: the chat button's over the guild home in the share
// that presses the guild home's controls, the announcements' guides in the
// share that presses the notices'. Their ways start on the menu, as every
// share's presses do, so the rule that leaves to one share the windows a
// menu's control brought beside its own does not hold for them: that share
// draws them as they came (or from their prefabs, where its gesture
// stopped short) and no other share draws them.
using System;
using System.Collections.Generic;

public partial class WindowGalleryDriver
{
    // The chat button's way over the guild home: its entry panel, the
    // newest lines' view and the composer that view's write opens.
    private static readonly HashSet<string> ChatButtonWindows = new HashSet<string> { "NewChatWindow", "ChatViewWindow", "ChatSendMsgWindow" };

    // The timed notice's way to the announcements: a guide's window and
    // the windows its go jumps to (the role's guides lead to the guild, the
    // platform's friends and the ladder's hub).
    private static readonly HashSet<string> GuideWindows = new HashSet<string> { "TextSeverNoticeGuideWindow", "GuildWindow", "PlatformFriendWindow", "LaddersWindow" };

    // True where this share makes the gesture that reaches the window,
    // false where another share does, null for a window no gesture reaches.
    private bool? GestureOwns(Type t)
    {
        if (InSeason) return null;
        if (ChatButtonWindows.Contains(t.Name)) return GuildHere();
        if (GuideWindows.Contains(t.Name)) return menuShare.Contains(typeof(NoticeWindow)) && menuOpeners.ContainsKey(typeof(IncreaseWayWindow));
        return null;
    }
}
