// The windows the gallery's gestures lead to are drawn in the share that
// makes the gesture: the chat button's over the guild home in the share
// that presses the guild home's controls, the announcements' guides in the
// share that presses the notices'. Their ways start on the menu, as every
// share's presses do, so the rule that leaves to one share the windows a
// menu's control brought beside its own does not hold for them: that share
// draws them as they came (or from their prefabs, where its gesture
// stopped short) and no other share draws them.
using System;
using System.Collections;
using System.Collections.Generic;

public partial class WindowGalleryDriver
{
    // A gesture's way: the windows it reaches, whether this share makes it,
    // and the walk that makes it (from the menu, back to the menu).
    private sealed class GestureWay
    {
        public readonly string[] reaches;
        public readonly Func<WindowGalleryDriver, bool> madeHere;
        public readonly Func<WindowGalleryDriver, WindowManager, IEnumerator> walk;

        public GestureWay(string[] reaches, Func<WindowGalleryDriver, bool> madeHere, Func<WindowGalleryDriver, WindowManager, IEnumerator> walk)
        {
            this.reaches = reaches;
            this.madeHere = madeHere;
            this.walk = walk;
        }
    }

    // The gestures in the order they are made. The back key is pressed in
    // every share. The chat button floats over the guild home, which the
    // guild's share opens; the notices' swipe and the timed notice's way to
    // the announcements are made in the share that presses the notices'
    // controls (the latter where the menu opens the ways to grow, whose
    // timed notice leads there): a guide's window and the windows its go
    // jumps to (the role's guides lead to the guild, the platform's friends
    // and the ladder's hub).
    private static GestureWay[] gestureWays;

    private static GestureWay[] GestureWays
    {
        get { return gestureWays ?? (gestureWays = new[] {
        new GestureWay(new[] { typeof(QuitConfirmWindow).Name }, d => true, (d, w) => d.BackKeyOverTheMenu(w)),
        new GestureWay(ChatButtonWindows(), d => d.GuildHere(), (d, w) => d.ChatButtonOverTheGuild(w)),
        new GestureWay(new string[0], d => d.NoticesHere(), (d, w) => d.NoticeRowsBelowTheClip(w)),
        new GestureWay(new[] { typeof(TextSeverNoticeGuideWindow).Name, typeof(GuildWindow).Name, typeof(PlatformFriendWindow).Name, typeof(LaddersWindow).Name },
                       d => d.NoticesHere() && d.menuOpeners.ContainsKey(typeof(IncreaseWayWindow)), (d, w) => d.GuideNoticesOfTheAnnouncements(w)),
        new GestureWay(new[] { typeof(DiscountSeverNoticeGuideWindow).Name, typeof(TextNoticeGuideWindow).Name }, d => d.NoticesHere(), (d, w) => d.AnnouncedNoticeRows(w)),
        }); }
    }

    private bool NoticesHere()
    {
        return menuShare.Contains(typeof(NoticeWindow));
    }

    // True where this share makes the gesture that reaches the window,
    // false where another share does, null for a window no gesture reaches.
    private bool? GestureOwns(Type t)
    {
        if (RoleState != null) return null;
        GestureWay way = Array.Find(GestureWays, g => Array.IndexOf(g.reaches, t.Name) >= 0);
        return way == null ? (bool?)null : way.madeHere(this);
    }
}
