// The notices the server announces to the role itself, open throughout, are
// listed last on the menu's Notices, below the rows its list first makes:
// a discount notice of each of its two classes (a table notice's row shows
// one class, a notice the server defines the other) and the guide a
// rewards notice makes. The list is swiped until each such row stands in
// its clip, the row is tapped as a player taps it, and the window it opens
// is pictured; the next row is looked for on the list opened afresh.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const int AnnouncedRowSwipes = 6;

    private static bool AnnouncedRowKind(int kind)
    {
        return kind == 5 || kind == 6 || kind == NoticeWindow.TextGuideKind;
    }

    private IEnumerator AnnouncedNoticeRows(WindowManager windows)
    {
        if (TraceNames != null && !Traced("NoticeWindow")) yield break;
        string control;
        if (!menuShare.Contains(typeof(NoticeWindow)) || !menuOpeners.TryGetValue(typeof(NoticeWindow), out control)) yield break;
        HashSet<int> tapped = new HashSet<int>();
        List<string> reached = new List<string>();
        while (true)
        {
            List<Notice> left = NoticeWindow.AnnouncedNotices(NoticeListView.SecondaryTab).FindAll(n =>
                n.GetSample() != null && AnnouncedRowKind(n.GetSample().noticeType) && !tapped.Contains(n.sid));
            if (left.Count == 0) break;
            WindowBase host = null;
            IEnumerator opening = OpenFromHome(windows, control, typeof(NoticeWindow), w => host = w);
            while (opening.MoveNext()) yield return opening.Current;
            NoticeItemList list = host == null ? null : host.GetComponentInChildren<NoticeItemList>();
            if (list == null)
            {
                Debug.Log(tag + "the announced notices: no list stands on NoticeWindow as the menu's " + control + " opens it");
                break;
            }
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && (!list.laidOut || Awaiting() || !AllInPanels(host)); f++) yield return null;
            string way = "the menu's " + control;
            NoticeBannerItem row = AnnouncedRowInTheClip(list, host, tapped);
            for (int s = 0; row == null && s < AnnouncedRowSwipes; s++)
            {
                bool swiped = false;
                IEnumerator swiping = Swipe(list.Scroller, m => swiped = m);
                while (swiping.MoveNext()) yield return swiping.Current;
                if (!swiped) break;
                way += s == 0 ? ", then a swipe up its list" : " and another";
                row = AnnouncedRowInTheClip(list, host, tapped);
            }
            if (row == null)
            {
                List<string> names = left.ConvertAll(n => n.sid + " (kind " + n.GetSample().noticeType + ")");
                Debug.Log(tag + "the announced notices: no row of " + string.Join(", ", names.ToArray()) + " came into the list's clip");
                break;
            }
            int sid = row.notice.sid;
            tapped.Add(sid);
            string path = PathBelow(row.transform, host.transform);
            way += ", then NoticeWindow's " + path;
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            WindowBase opened = null;
            if (Tap(host, path))
            {
                IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            Debug.Log(tag + "the announced notices: the row " + path + " (notice " + sid + ") " + (opened == null ? "opened no window" : "opens " + opened.GetType().Name));
            if (opened == null) continue;
            IEnumerator picturing = PictureOverOthers(windows, opened, way, reached);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        Debug.Log(tag + "the announced notices reached " + (reached.Count > 0 ? string.Join(", ", reached.ToArray()) : "nothing new"));
    }

    // The first row of an announced notice not tapped yet whose middle
    // stands in the list's clip, where a tap reaches it.
    private static NoticeBannerItem AnnouncedRowInTheClip(NoticeItemList list, WindowBase host, HashSet<int> tapped)
    {
        List<string> outside = RowsOutsideTheClip(list, host);
        return Rows(list).Find(r => r.sample != null && AnnouncedRowKind(r.sample.noticeType) && !tapped.Contains(r.notice.sid)
                                    && !outside.Contains(PathBelow(r.transform, host.transform)));
    }
}
