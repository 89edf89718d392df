// The lucky draw window's column of draw buttons: one button a draw, spread
// evenly over a fixed height, in the draws' sort order. While the tutorial
// runs the column holds the tutorial's own draw alone and the guide shows.
// Buttons are the view's own children, made once from the window's entry
// prefab and kept: a later call sets the draws of the buttons it has and
// places only the buttons it adds.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawListView : BehaviourBase
{
    public const int GuideDrawSid = 81003;
    public const float ColumnHeight = 865f;
    public const float GuideY = 108f;
    public static readonly Vector3 ColumnPosition = new Vector3(0, 410, 0);

    [NonSerialized] public LuckyDraw[] draws;
    [NonSerialized] public LuckyDrawListWindow drawWindow;
    // The buttons that show the current draws, in column order.
    [NonSerialized] public List<LuckyDrawEntryButton> rows = new List<LuckyDrawEntryButton>();

    // How far below the column's top button i of n stands.
    public static float ColumnY(int i, int n, bool guide)
    {
        if (guide) return GuideY;
        float step = ColumnHeight / n;
        return i * step + step / 2;
    }

    // The draws in ascending sort order; equal orders keep their places.
    public static List<LuckyDraw> Sorted(List<LuckyDraw> list)
    {
        List<LuckyDraw> sorted = new List<LuckyDraw>(list);
        for (int i = 0; i < sorted.Count - 1; i++)
            for (int j = 0; j < sorted.Count - i - 1; j++)
                if (sorted[j].GetSample().value10 > sorted[j + 1].GetSample().value10)
                {
                    LuckyDraw t = sorted[j];
                    sorted[j] = sorted[j + 1];
                    sorted[j + 1] = t;
                }
        return sorted;
    }

    public void Show()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (!guide.IsGuideOver())
        {
            LuckyDraw guided = LuckyDrawManager.GetInstance().GetDrawBySid(GuideDrawSid) ?? new LuckyDraw(GuideDrawSid);
            draws = new[] { guided };
            Layout(true);
            guide.ShowGuide();
            return;
        }
        List<LuckyDraw> list = LuckyDrawManager.GetInstance().GetListedDraws();
        // No draws: the column stays as it was.
        if (list == null || list.Count == 0) return;
        draws = Sorted(list).ToArray();
        Layout(false);
    }

    public void Refresh() { Show(); }

    private void Layout(bool guide)
    {
        rows.Clear();
        int n = draws.Length;
        GameObject prefab = drawWindow == null ? null : drawWindow.entryPrefab;
        for (int i = 0; i < n; i++)
        {
            LuckyDrawEntryButton item;
            if (transform.childCount > i)
            {
                item = transform.GetChild(i).GetComponent<LuckyDrawEntryButton>();
                if (item != null) item.Init(draws[i]);
            }
            else
            {
                if (prefab == null) break;
                GameObject made = UIToolkitUtil.AddChild(gameObject, prefab);
                made.name = i.ToString(System.Globalization.CultureInfo.InvariantCulture);
                made.SetActive(true);
                item = made.GetComponent<LuckyDrawEntryButton>();
                if (item != null)
                {
                    item.SetOwnerWindow(drawWindow);
                    item.Init(draws[i]);
                }
                made.transform.localPosition = new Vector3(0, -ColumnY(i, n, guide), 0);
            }
            if (item != null) rows.Add(item);
        }
        transform.localPosition = ColumnPosition;
    }
}
