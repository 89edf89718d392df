// Windows no control of the game opens are drawn with the data their
// callers give them, so the picture shows what each is for: the count
// chooser on the role's healing draughts, the ladder page with the role's own place,
// a timed notice's line and an activity notice counting down to its end.
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // Up to five potions to use, as the shop's use dialog would offer them.
    private const int SampleCountMax = 5;
    // The shop's healing draught and the draught itself.
    private const int SampleCountGoods = 303;
    private const int SampleCountProp = 71001;
    // A festival two days and five hours from its end, begun a day ago.
    private const int SampleNoticeBegunSeconds = 86400;
    private const int SampleNoticeLeftSeconds = 2 * 86400 + 5 * 3600;
    private const string SampleTimedNotice = "The world boss wakes at the city gate in five minutes.";

    private static void AddPrefabFills(System.Collections.Generic.Dictionary<string, System.Func<WindowBase, IEnumerator>> into)
    {
        // The role's own healing draughts, up to five of those it holds.
        into["CountChooseWindow"] = w => Once(delegate
        {
            int held = StorageManager.GetInstance().GetPropCount(SampleCountProp);
            ((CountChooseWindow)w).Init(new Goods(SampleCountGoods), held > 0 ? System.Math.Min(SampleCountMax, held) : SampleCountMax, null);
        });
        into["LadderWindow"] = w => Once(delegate
        {
            int rank = LadderManager.GetInstance().ownRank;
            ((LadderWindow)w).valueLabel = rank > 0 ? rank.ToString(System.Globalization.CultureInfo.InvariantCulture) : "-";
        });
        into["TimedNoticeWindow"] = w => Once(() => ((TimedNoticeWindow)w).Show(SampleTimedNotice));
        into["NoticeCountdownWindow"] = w => Once(delegate
        {
            NoticeCountdownWindow notice = (NoticeCountdownWindow)w;
            int now = GameUtil.GetServerTimeSeconds();
            notice.activityTime = new[] { now - SampleNoticeBegunSeconds, now + SampleNoticeLeftSeconds };
            notice.UpdateCountdown();
        });
    }
}
