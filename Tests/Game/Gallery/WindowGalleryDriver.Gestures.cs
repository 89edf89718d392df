// The gallery's gestures: what a player does beside his taps on a window's
// controls. A swipe up a clipped list brings its rows below the clip into
// view (the notices' list, whose guide and discount rows stand there), the
// device's back key over the menu asks whether to leave, and the chat
// button that floats over the windows other than the menu opens the
// chat's entry panel.
// The swipe and the key come as the platform delivers them: the road plays
// them from the gallery's timeline (Tests/Game/Gallery/gestures.timeline)
// once the gallery raises the gesture's mark, and the toolkit and the
// controller read them from the input as they read a finger's. Each window
// a gesture leads to is pictured as it comes, "<Window> came with <the
// way>", and shown so in the gallery.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    [DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    // The gestures the timeline holds, each once a mark: its swipes and its
    // presses of the back key, counted from the timeline the road plays.
    private static int TimelineSwipes { get { return TimelineMarks("gallery.swipe."); } }
    private static int TimelineBackKeys { get { return TimelineMarks("gallery.back."); } }
    private int swipesMade, backKeysMade;

    // The timeline's marks, read once from the gallery's folder (the one
    // that holds the file NUVRA_GALLERY_REASONS names): by the start of a
    // mark's name, the marks from 1 with none missing before them, since
    // the gallery raises them one after another. No timeline, no marks.
    private const string TimelineFile = "gestures.timeline";
    private static List<string> timelineMarks;

    private static int TimelineMarks(string start)
    {
        if (timelineMarks == null)
        {
            timelineMarks = new List<string>();
            string reasonsFile = Environment.GetEnvironmentVariable("NUVRA_GALLERY_REASONS");
            string file = string.IsNullOrEmpty(reasonsFile) ? null : System.IO.Path.Combine(System.IO.Path.GetDirectoryName(reasonsFile), TimelineFile);
            if (file != null && System.IO.File.Exists(file))
                foreach (string line in System.IO.File.ReadAllLines(file))
                {
                    string[] words = line.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
                    if (words.Length >= 3 && words[0] == "at" && words[1] == "mark" && !timelineMarks.Contains(words[2])) timelineMarks.Add(words[2]);
                }
            else
                Debug.Log("gallery role: no gestures' timeline at " + (file ?? "(no gallery folder named)") + "; no gesture is made");
        }
        int n = 0;
        while (timelineMarks.Contains(start + (n + 1))) n++;
        return n;
    }

    // The swipe's path, in the screen's points from its top left (the
    // timeline's), on a screen 320 by 480 points.
    private static readonly Vector2 SwipeFrom = new Vector2(160, 300), SwipeTo = new Vector2(160, 120);

    private IEnumerator TakeGestures(WindowManager windows)
    {
        // The role-state runs press none of the windows the gestures are
        // for.
        if (RoleState != null) yield break;
        foreach (GestureWay way in GestureWays)
        {
            IEnumerator walking = way.walk(this, windows);
            while (walking.MoveNext()) yield return walking.Current;
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        BackGroundWindow standing = windows.backgroundWindow;
        Debug.Log(tag + "after the gestures: the background " + (standing == null || standing.isDestroyed ? "none" : standing.currentName) +
                  (BackGroundWindow.hidden ? " (hidden)" : " (shown)") + ", the chat button " +
                  (windows.chatEntry != null && windows.chatEntry.gameObject.activeInHierarchy ? "shown" : "hidden"));
    }

    // Pictures a window a gesture's way brought, as the fights' windows
    // are pictured; a popup that a clipped list of a window under it (a
    // list's panel deeper than the popup's) stands over is covered there,
    // which is told as an error of the window.
    private IEnumerator PictureOverOthers(WindowManager windows, WindowBase w, string way, List<string> reached)
    {
        Type type = w.GetType();
        bool known = menuOpeners.ContainsKey(type) || innerOpeners.ContainsKey(type) || cameWith.ContainsKey(type);
        string covered = w.isPopup ? CoveringList(windows, w) : null;
        if (covered != null) Debug.Log(tag + type.Name + " is covered by " + covered);
        IEnumerator picturing = PictureFightWindow(w, way, reached);
        while (picturing.MoveNext()) yield return picturing.Current;
        if (!known && covered != null) RecordError(type, type.Name + " is covered by " + covered);
    }

    private static string CoveringList(WindowManager windows, WindowBase popup)
    {
        UIPanel[] own = popup.GetComponentsInChildren<UIPanel>(false);
        if (own.Length == 0) return null;
        int back = int.MaxValue;
        foreach (UIPanel p in own) back = Math.Min(back, p.depth);
        Bounds area = popup.contentObject != null ? UIMathUtil.WidgetBoundsInWorld(popup.contentObject.transform) : new Bounds();
        foreach (WindowBase under in OpenWindows(windows))
        {
            if (under == popup || under.isDestroyed || !under.gameObject.activeInHierarchy) continue;
            foreach (UIPanel p in under.GetComponentsInChildren<UIPanel>(false))
            {
                if (p.clipMode == UIPanelClipMode.None || p.depth <= back) continue;
                Vector3[] c = p.worldCorners;
                Bounds clip = new Bounds((c[0] + c[2]) * 0.5f, Vector3.zero);
                clip.Encapsulate(c[0]);
                clip.Encapsulate(c[2]);
                if (popup.contentObject != null && (clip.max.x < area.min.x || clip.min.x > area.max.x || clip.max.y < area.min.y || clip.min.y > area.max.y))
                    continue;
                return under.GetType().Name + "'s " + PathBelow(p.transform, under.transform) + " (its panel at depth " + p.depth + ", the popup's at " + back + ")";
            }
        }
        return null;
    }

    // ---- the back key ----

    private const string BackKeyWay = "the device's back key over the menu";

    // Pressed over the menu, it brings the box that asks whether to leave;
    // its stay puts it away and leaves the key free to bring it again.
    private IEnumerator BackKeyOverTheMenu(WindowManager windows)
    {
        if (TraceNames != null && !Traced("QuitConfirmWindow")) yield break;
        if (backKeysMade >= TimelineBackKeys) yield break;
        IEnumerator toTheMenu = Restore(windows, null);
        while (toTheMenu.MoveNext()) yield return toTheMenu.Current;
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        _timelineMark("gallery.back." + (++backKeysMade));
        WindowBase box = null;
        IEnumerator waiting = NewWindow(windows, before, typeof(QuitConfirmWindow), w => box = w);
        while (waiting.MoveNext()) yield return waiting.Current;
        if (box == null)
        {
            Debug.Log(tag + BackKeyWay + " brought no QuitConfirmWindow");
            yield break;
        }
        IEnumerator picturing = PictureOverOthers(windows, box, BackKeyWay, new List<string>());
        while (picturing.MoveNext()) yield return picturing.Current;
        if (box.isDestroyed || !Tap(box, StayPath(box)))
        {
            Debug.Log(tag + "QuitConfirmWindow shows no " + QuitConfirmWindow.StayName + "; its controls: " + string.Join(", ", Controls(box).ToArray()));
            yield break;
        }
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        // Gone once its close has run to the end and put it off the screen.
        for (int f = 0; StillWaiting(f, wall) && !box.isDestroyed && box.gameObject.activeInHierarchy; f++) yield return null;
        GameController controller = GameController.instance;
        Debug.Log(tag + "QuitConfirmWindow's " + QuitConfirmWindow.StayName + " put it away" +
                  (controller != null && controller.escapePending ? "; the back key would not bring it again" : ""));
    }

    private static string StayPath(WindowBase box)
    {
        string found = Controls(box).Find(p => p.Substring(p.LastIndexOf('/') + 1) == QuitConfirmWindow.StayName);
        return found ?? QuitConfirmWindow.StayName;
    }

    // ---- the floating chat button ----

    // The chat button stands over the window the chat closes to (over the
    // menu the menu's own chat stands in for it): the guild home's chat
    // opened and closed leaves it over the guild home, where its tap opens
    // the chat's entry panel; the panel's fold shows the newest world lines'
    // shortcut, whose view's write opens the composer.
    // Each step names the control tapped and the window it opens (none:
    // the fold stays on the panel).
    private static readonly KeyValuePair<string, Type>[] ChatEntrySteps =
    {
        new KeyValuePair<string, Type>(NewChatWindow.FoldName, null),
        new KeyValuePair<string, Type>(NewChatWindow.FirstShortcutName, typeof(ChatViewWindow)),
        new KeyValuePair<string, Type>(ChatViewWindow.WriteName, typeof(ChatSendMsgWindow)),
    };

    // The window the chat button opens over the guild home.
    private static readonly Type ChatButtonOpens = typeof(NewChatWindow);

    // The windows the chat button's way reaches: its entry panel and the
    // windows the panel's steps open.
    private static string[] ChatButtonWindows()
    {
        List<string> reached = new List<string> { ChatButtonOpens.Name };
        foreach (KeyValuePair<string, Type> step in ChatEntrySteps)
            if (step.Value != null) reached.Add(step.Value.Name);
        return reached.ToArray();
    }

    private IEnumerator ChatButtonOverTheGuild(WindowManager windows)
    {
        // The entry panel's channel is the chat's choice of channel: put back
        // as it was, as a player chooses his tab again, so that the chat the
        // menu opens after shows the channel it showed before.
        int channel = ChatManager.GetInstance().currentChannel;
        IEnumerator chat = FloatingChatOverTheGuild(windows);
        while (chat.MoveNext()) yield return chat.Current;
        ChatManager.GetInstance().currentChannel = channel;
        // The panel's close showed the chat button again over the guild
        // home; the way back to the menu hides it (a menu made anew by its
        // begin's refresh, the frame after it has opened), and a button
        // left standing over the menu is the home's error.
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        WindowBase menu = Home(windows);
        System.Diagnostics.Stopwatch begun = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, begun) && menu != null && !menu.isDestroyed && menu.beginsRun == 0; f++) yield return null;
        if (windows.chatEntry != null && windows.chatEntry.gameObject.activeInHierarchy)
        {
            RecordError(typeof(GuildMainWindow), "the chat button stands over the menu after the way back from GuildMainWindow");
        }
    }

    private IEnumerator FloatingChatOverTheGuild(WindowManager windows)
    {
        // The share that presses the guild home's controls: the home shows
        // its background, which would stand behind the windows another
        // share draws after.
        if (TraceNames != null ? !Traced(ChatButtonOpens.Name) : !GuildHere()) yield break;
        WindowBase home = null;
        string control = null;
        IEnumerator opening = OpenByItsMenuControl(windows, typeof(GuildMainWindow), "the chat button", (w, c) => { home = w; control = c; });
        while (opening.MoveNext()) yield return opening.Current;
        if (home == null) yield break;
        string way = "the menu's " + control;
        // The guild home's chat, and the chat's close back onto it.
        string chatPath = Controls(home).Find(p => p.Substring(p.LastIndexOf('/') + 1) == GuildMainWindow.ChatName);
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        if (chatPath == null || !Tap(home, chatPath))
        {
            Debug.Log(tag + "the chat button: GuildMainWindow shows no " + GuildMainWindow.ChatName);
            yield break;
        }
        WindowBase chat = null;
        IEnumerator chatting = NewWindow(windows, before, typeof(ChatWindow), w => chat = w);
        while (chatting.MoveNext()) yield return chatting.Current;
        if (chat == null)
        {
            Debug.Log(tag + "the chat button: GuildMainWindow's " + chatPath + " opened no ChatWindow");
            yield break;
        }
        string close = Controls(chat).Find(Closes);
        if (close == null || !Tap(chat, close)) chat.ButtonClicked("close");
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && !(home.IsOpen && home.gameObject.activeInHierarchy && !Awaiting()); f++) yield return null;
        way += ", then GuildMainWindow's " + chatPath + ", then ChatWindow's " + (close ?? "close");
        ChatEntry entry = windows.chatEntry;
        ButtonBase button = entry == null ? null : entry.button;
        if (button == null || !button.gameObject.activeInHierarchy || !button.TakesTap())
        {
            Debug.Log(tag + "the chat button does not stand over GuildMainWindow after " + way);
            yield break;
        }
        // Its legibility where it stands over the guild home.
        foreach (string fault in LegibilityCheck.Check(entry.gameObject, "ChatEntry")) Debug.Log(tag + "the chat button over GuildMainWindow: " + fault);
        before = new HashSet<WindowBase>(OpenWindows(windows));
        button.OnClick();
        way += ", then the chat button over it";
        WindowBase at = null;
        IEnumerator entering = NewWindow(windows, before, ChatButtonOpens, w => at = w);
        while (entering.MoveNext()) yield return entering.Current;
        if (at == null)
        {
            Debug.Log(tag + "the chat button over GuildMainWindow opened no " + ChatButtonOpens.Name);
            yield break;
        }
        List<string> reached = new List<string>();
        IEnumerator picturing = PictureOverOthers(windows, at, way, reached);
        while (picturing.MoveNext()) yield return picturing.Current;
        // The panel's shortcut to the newest lines, and their view's write.
        foreach (KeyValuePair<string, Type> step in ChatEntrySteps)
        {
            string leaf = step.Key;
            if (at == null || at.isDestroyed || !at.IsOpen) break;
            string path = Controls(at).Find(p => p.Substring(p.LastIndexOf('/') + 1) == leaf);
            string hostName = at.GetType().Name;
            before = new HashSet<WindowBase>(OpenWindows(windows));
            if (path == null || !Tap(at, path))
            {
                Debug.Log(tag + "the chat button's way: " + hostName + " shows no " + leaf + "; its controls: " + string.Join(", ", Controls(at).ToArray()));
                break;
            }
            way += ", then " + hostName + "'s " + path;
            if (step.Value == null)
            {
                // The fold stays on the panel and shows its shortcuts.
                IEnumerator settling = Settle(at);
                while (settling.MoveNext()) yield return settling.Current;
                continue;
            }
            WindowBase opened = null;
            IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
            while (waiting.MoveNext()) yield return waiting.Current;
            if (opened == null)
            {
                Debug.Log(tag + "the chat button's way: " + hostName + "'s " + path + " opened no window");
                break;
            }
            if (opened.GetType() != step.Value)
                Debug.Log(tag + "the chat button's way: " + hostName + "'s " + path + " opened " + opened.GetType().Name + ", not " + step.Value.Name);
            IEnumerator shown = PictureOverOthers(windows, opened, way, reached);
            while (shown.MoveNext()) yield return shown.Current;
            at = opened;
        }
        Debug.Log(tag + "the chat button's way reached " + (reached.Count > 0 ? string.Join(", ", reached.ToArray()) : "nothing new"));
    }

    // ---- a chat line's link to a guild ----

    // The server's line in the world chat that links the wardens' guild
    // (the road keeps it in the world's chat). A player in another guild,
    // or in none, taps the link: the guild is asked for and the guild list
    // opens on it. Taken once the role has left its guild, its link is to
    // another guild than the role's.
    private const string GuildLink = ChatLinkHandler.GuildKind + ":g1";

    private IEnumerator GuildLinkOutOfTheGuild(WindowManager windows)
    {
        if (TraceNames != null && !Traced("GuildListWindow")) yield break;
        WindowBase chat = null;
        string control = null;
        IEnumerator opening = OpenByItsMenuControl(windows, typeof(ChatWindow), "the guild's link", (w, c) => { chat = w; control = c; });
        while (opening.MoveNext()) yield return opening.Current;
        if (chat == null) yield break;
        UITextLabel label = null;
        Vector3 point = Vector3.zero;
        foreach (ChatLineLabel line in chat.GetComponentsInChildren<ChatLineLabel>(false))
        {
            UITextLabel l = line.GetComponent<UITextLabel>();
            if (l != null && l.text != null && l.text.Contains(GuildLink) && LinkPoint(l, GuildLink, out point))
            {
                label = l;
                break;
            }
        }
        if (label == null)
        {
            Debug.Log(tag + "the guild's link: ChatWindow shows no line that links " + GuildLink);
            yield break;
        }
        string way = "the menu's " + control + ", then the link of ChatWindow's " + PathBelow(label.transform, chat.transform) + " out of the guild";
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        // As the toolkit's click on the label: the touch's point, then the
        // click.
        UICamera.lastHitWorldPoint = point;
        label.gameObject.SendMessage("OnClick", SendMessageOptions.DontRequireReceiver);
        WindowBase opened = null;
        IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
        while (waiting.MoveNext()) yield return waiting.Current;
        Debug.Log(tag + way + (opened == null ? " opened no window" : " opens " + opened.GetType().Name));
        if (opened == null) yield break;
        IEnumerator picturing = PictureOverOthers(windows, opened, way, new List<string>());
        while (picturing.MoveNext()) yield return picturing.Current;
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // A point of the label over the link, as a finger would touch it.
    private static bool LinkPoint(UITextLabel label, string link, out Vector3 point)
    {
        // The corners come in an array the label reuses.
        Vector3[] c = label.worldCorners;
        Vector3 origin = c[0], up = c[1] - c[0], across = c[3] - c[0];
        for (int row = 0; row < 12; row++)
            for (int column = 0; column < 48; column++)
            {
                float u = (column + 0.5f) / 48f, v = 1f - (row + 0.5f) / 12f;
                Vector3 p = origin + across * u + up * v;
                if (label.GetUrlAtPosition(p) == link)
                {
                    point = p;
                    return true;
                }
            }
        point = Vector3.zero;
        return false;
    }

    // ---- the swipe ----

    // A swipe of the list, made from the timeline once the list stands at
    // rest under the swipe's path, and waited on until the finger has lifted
    // and the list has come to rest again (its glide and its spring back
    // into its clip). False when the list does not stand under the path or
    // the timeline has no swipe left.
    private IEnumerator Swipe(UIDragScroller list, Action<bool> done)
    {
        bool made = false;
        if (list != null && swipesMade < TimelineSwipes && UnderTheSwipe(list))
        {
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && list != null && !AtRest(list); f++) yield return null;
            _timelineMark("gallery.swipe." + (++swipesMade));
            // The finger comes down once the timeline has the mark; it is
            // down while the list is pressed.
            bool down = false, dragged = false;
            Vector3 from = list.transform.localPosition;
            wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && list != null && !(down && AtRest(list)); f++)
            {
                yield return null;
                if (list != null && Input.touchCount > 0) down = true;
                if (list != null && list.isDragging) dragged = true;
            }
            made = down;
            if (TraceNames != null && list != null)
                Debug.Log(tag + "trace: swipe " + swipesMade + ": the finger " + (down ? "came" : "did not come") + ", the list " +
                          (dragged ? "was dragged" : "was not dragged") + " from " + from + " to " + list.transform.localPosition);
        }
        else if (list != null && swipesMade < TimelineSwipes)
            Debug.Log(tag + "the swipe's path does not cross the list " + PathBelow(list.transform, null));
        done(made);
    }

    private static bool AtRest(UIDragScroller list)
    {
        if (list == null) return true;
        UISpringMover spring = list.GetComponent<UISpringMover>();
        return Input.touchCount == 0 && !list.isDragging && list.momentum.length < 0.001f && (spring == null || !spring.enabled);
    }

    // The list's clip holds both ends of the swipe's path.
    private static bool UnderTheSwipe(UIDragScroller list)
    {
        UIPanel panel = list.panel ?? list.GetComponent<UIPanel>();
        UICamera events = UICamera.FindCameraForLayer(list.gameObject.layer);
        Camera camera = events == null ? null : events.ownCamera;
        if (panel == null || camera == null) return false;
        Vector3[] corners = panel.worldCorners;
        Vector3 low = camera.WorldToScreenPoint(corners[0]), high = camera.WorldToScreenPoint(corners[2]);
        Func<Vector2, bool> inside = p =>
        {
            float x = p.x / 320f * Screen.width, y = (1f - p.y / 480f) * Screen.height;
            return x >= Math.Min(low.x, high.x) && x <= Math.Max(low.x, high.x) && y >= Math.Min(low.y, high.y) && y <= Math.Max(low.y, high.y);
        };
        return inside(SwipeFrom) && inside(SwipeTo);
    }

    // ---- the notices' rows below the clip ----

    // The notices' list the menu's Notices opens shows its first rows in
    // its clip; the rows below it come into view as a player swipes the
    // list up. The swipe is made, and the rows it brought into the clip
    // are named ("the notices' swipe brought ... into view"); a list that
    // shows every row without one is named so.
    private IEnumerator NoticeRowsBelowTheClip(WindowManager windows)
    {
        if (TraceNames != null && !Traced("NoticeWindow")) yield break;
        string control;
        if (!menuShare.Contains(typeof(NoticeWindow)) || !menuOpeners.TryGetValue(typeof(NoticeWindow), out control)) yield break;
        WindowBase host = null;
        IEnumerator opening = OpenFromHome(windows, control, typeof(NoticeWindow), w => host = w);
        while (opening.MoveNext()) yield return opening.Current;
        NoticeItemList list = host == null ? null : host.GetComponentInChildren<NoticeItemList>();
        if (list == null)
        {
            Debug.Log(tag + "the notices' list does not stand on NoticeWindow as the menu's " + control + " opens it");
            yield break;
        }
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && (!list.laidOut || Awaiting() || !AllInPanels(host)); f++) yield return null;
        if (TraceNames != null)
            foreach (int t in new[] { 0, NoticeListView.SecondaryTab })
            {
                List<string> kinds = new List<string>();
                foreach (Notice n in NoticeWindow.AnnouncedNotices(t))
                    kinds.Add(n.sid + ":" + (n.GetSample() == null ? 0 : n.GetSample().noticeType));
                Debug.Log(tag + "trace: the notices of tab " + t + ": " + string.Join(", ", kinds.ToArray()));
            }
        List<string> below = RowsOutsideTheClip(list, host);
        if (below.Count == 0)
        {
            Debug.Log(tag + "the notices' list shows its " + list.totalCount + " rows in its clip");
            yield break;
        }
        bool swiped = false;
        IEnumerator swiping = Swipe(list.Scroller, m => swiped = m);
        while (swiping.MoveNext()) yield return swiping.Current;
        List<string> still = RowsOutsideTheClip(list, host);
        List<string> brought = below.FindAll(r => !still.Contains(r));
        Debug.Log(tag + "the notices' swipe " + (swiped ? "brought " + (brought.Count > 0 ? string.Join(", ", brought.ToArray()) : "no row") + " into view"
                                                         : "was not made") + " of its rows below the clip, " + string.Join(", ", below.ToArray()));
    }

    // ---- the guide notices of the announcements ----

    // The guide and discount notices are listed on the notices' first list,
    // the announcements, which a notice window opened on its first tab
    // shows (the menu's Notices opens its second): the increase ways' timed
    // notice opens one so, whose News tab shows the announcements. Each
    // guide's row is tapped there, its window pictured, and its go tapped,
    // whose feature jump opens a window of the game.
    private static bool GuideKind(int kind)
    {
        return kind == NoticeWindow.TextGuideKind || kind == NoticeWindow.ServerGuideKind || kind == 5 || kind == 6;
    }

    private IEnumerator GuideNoticesOfTheAnnouncements(WindowManager windows)
    {
        if (TraceNames != null && !Traced("NoticeWindow")) yield break;
        string control;
        if (!menuShare.Contains(typeof(NoticeWindow)) || !menuOpeners.TryGetValue(typeof(IncreaseWayWindow), out control)) yield break;
        HashSet<int> tapped = new HashSet<int>();
        List<string> reached = new List<string>();
        for (int round = 0; round < 6; round++)
        {
            WindowBase ways = null;
            IEnumerator opening = OpenFromHome(windows, control, typeof(IncreaseWayWindow), w => ways = w);
            while (opening.MoveNext()) yield return opening.Current;
            IncreaseWayItem timed = null;
            foreach (IncreaseWayItem item in ways == null ? new IncreaseWayItem[0] : ways.GetComponentsInChildren<IncreaseWayItem>(false))
                if (item.way != null && item.way.wayType == IncreaseWayItem.TimedNoticeWay && item.goButton != null) timed = item;
            if (timed == null)
            {
                Debug.Log(tag + "the guide notices: IncreaseWayWindow lists no timed notice's way");
                yield break;
            }
            string go = PathBelow(timed.goButton.transform, ways.transform);
            string way = "the menu's " + control + ", then IncreaseWayWindow's " + go;
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            WindowBase host = null;
            if (Tap(ways, go))
            {
                IEnumerator waiting = NewWindow(windows, before, typeof(NoticeWindow), w => host = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            if (host == null)
            {
                Debug.Log(tag + "the guide notices: " + way + " opened no NoticeWindow");
                yield break;
            }
            // The announcements' tab, the strip's first, unless its list shows.
            NoticeItemList list = host.GetComponentInChildren<NoticeItemList>();
            NoticeTabButton news = ((NoticeWindow)host).tabsById.ContainsKey(NoticeWindow.AnnouncementsId) ? ((NoticeWindow)host).tabsById[NoticeWindow.AnnouncementsId] : null;
            if (list == null && news != null)
            {
                string tab = PathBelow(news.transform, host.transform);
                if (Tap(host, tab)) way += ", then NoticeWindow's " + tab;
                IEnumerator settling = Settle(host);
                while (settling.MoveNext()) yield return settling.Current;
                list = host.GetComponentInChildren<NoticeItemList>();
            }
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; list != null && StillWaiting(f, wall) && (!list.laidOut || Awaiting() || !AllInPanels(host)); f++) yield return null;
            NoticeBannerItem next = list == null ? null : Rows(list).Find(r => r.sample != null && GuideKind(r.sample.noticeType) && !tapped.Contains(r.notice.sid));
            if (next == null)
            {
                Debug.Log(tag + "the guide notices: " + (list == null ? "NoticeWindow shows no list of the announcements" : "no guide row left to tap on the announcements"));
                break;
            }
            int sid = next.notice.sid;
            tapped.Add(sid);
            string path = PathBelow(next.transform, host.transform);
            way += ", then NoticeWindow's " + path;
            before = new HashSet<WindowBase>(OpenWindows(windows));
            WindowBase opened = null;
            if (Tap(host, path))
            {
                IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            Debug.Log(tag + "the guide notices: the row " + path + " (notice " + sid + ") " + (opened == null ? "opened no window" : "opens " + opened.GetType().Name));
            if (opened == null) continue;
            IEnumerator picturing = PictureOverOthers(windows, opened, way, reached);
            while (picturing.MoveNext()) yield return picturing.Current;
            string onward = opened.isDestroyed || !opened.IsOpen ? null : Controls(opened).Find(p => p.Substring(p.LastIndexOf('/') + 1) == NoticeGuide.GoName);
            if (onward == null) continue;
            before = new HashSet<WindowBase>(OpenWindows(windows));
            WindowBase jumped = null;
            if (Tap(opened, onward))
            {
                IEnumerator jumping = NewWindow(windows, before, null, w => jumped = w);
                while (jumping.MoveNext()) yield return jumping.Current;
            }
            Debug.Log(tag + "the guide notices: " + opened.GetType().Name + "'s " + onward + " (notice " + sid + ") " +
                      (jumped == null ? "opened no window" : "opens " + jumped.GetType().Name));
            if (jumped == null) continue;
            IEnumerator shown = PictureOverOthers(windows, jumped, way + ", then " + opened.GetType().Name + "'s " + onward, reached);
            while (shown.MoveNext()) yield return shown.Current;
        }
        Debug.Log(tag + "the guide notices reached " + (reached.Count > 0 ? string.Join(", ", reached.ToArray()) : "nothing new"));
    }

    // The list's rows that show a notice.
    private static List<NoticeBannerItem> Rows(NoticeItemList list)
    {
        List<NoticeBannerItem> rows = new List<NoticeBannerItem>();
        foreach (NoticeBannerItem row in list.GetComponentsInChildren<NoticeBannerItem>(false))
            if (row.notice != null && row.gameObject.activeInHierarchy) rows.Add(row);
        return rows;
    }

    // The list's rows whose middle stands outside its clip, by path.
    private static List<string> RowsOutsideTheClip(NoticeItemList list, WindowBase host)
    {
        List<string> outside = new List<string>();
        UIPanel panel = list.GetComponent<UIPanel>() ?? (UIPanel)list.GetComponentInParent(typeof(UIPanel));
        if (panel == null) return outside;
        Vector3[] c = panel.worldCorners;
        float bottom = Math.Min(c[0].y, c[2].y), top = Math.Max(c[0].y, c[2].y);
        foreach (NoticeBannerItem row in list.GetComponentsInChildren<NoticeBannerItem>(false))
        {
            if (row.notice == null) continue;
            Collider hit = row.GetComponent<Collider>();
            float y = hit != null ? hit.bounds.center.y : row.transform.position.y;
            if (y < bottom || y > top) outside.Add(PathBelow(row.transform, host.transform));
        }
        return outside;
    }
}
