// The level ranges that hold the player's level, one entry a range,
// stacked downwards in the table's order; the first two are marked. The
// list is built when the window first shows and kept when it is shown
// again.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LevelRangeListWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ItemPrefix = "range_";
    public const int MarkedItems = 2;
    public const int GuideStep = 604001000;
    public const int GuideSubStep = 604002000;

    public LevelRangeItem itemPrefab;
    public UIChildLayout itemParent;
    [NonSerialized] public readonly List<LevelRangeItem> items = new List<LevelRangeItem>();

    private static readonly Dictionary<string, int> Buttons = new Dictionary<string, int> { { CloseName, 0 } };

    // The places of the rows that hold `level`: row i is shown when its
    // bounds, both inclusive, hold the level, at place i less the rows
    // skipped before it; -1 for a skipped row.
    public static int[] Places(IList<int[]> bounds, int level)
    {
        int[] places = new int[bounds.Count];
        int skipped = 0;
        for (int i = 0; i < bounds.Count; i++)
        {
            int max = bounds[i][0], min = bounds[i][1];
            if (level > max || level < min)
            {
                skipped++;
                places[i] = -1;
            }
            else places[i] = i - skipped;
        }
        return places;
    }

    public override void OnBegin()
    {
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
        if (!closedByAnimation) BuildList();
        MaskWindow.Unlock();
    }

    public void BuildList()
    {
        foreach (LevelRangeItem old in items) if (old != null) Destroy(old.gameObject);
        items.Clear();
        Player me = PlayerManager.GetInstance().player;
        int level = me == null ? 0 : me.level;
        LevelRangeSampleManager table = LevelRangeSampleManager.GetInstance();
        List<int> ids = table.GetSortedIds();
        List<LevelRangeRecord> rows = new List<LevelRangeRecord>();
        List<int[]> bounds = new List<int[]>();
        foreach (int id in ids)
        {
            LevelRangeRecord r = table.GetSample(id);
            if (r == null) continue;
            rows.Add(r);
            bounds.Add(new[] { r.maxLevel, r.minLevel });
        }
        int[] places = Places(bounds, level);
        float height = itemParent == null ? 0f : itemParent.cellHeight;
        for (int i = 0; i < rows.Count; i++)
        {
            int p = places[i];
            if (p < 0 || itemPrefab == null || itemParent == null) continue;
            GameObject made = UIToolkitUtil.AddChild(itemParent.gameObject, itemPrefab.gameObject);
            made.name = ItemPrefix + items.Count.ToString(System.Globalization.CultureInfo.InvariantCulture);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0f, -p * height, 0f);
            made.transform.localRotation = Quaternion.identity;
            made.transform.localScale = Vector3.one;
            LevelRangeItem item = made.GetComponent<LevelRangeItem>();
            if (item == null) continue;
            item.Init(rows[i], p < MarkedItems, this);
            items.Add(item);
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep))
        {
            guide.FinishSubGuideStep(GuideSubStep);
            guide.ShowGuideObjects();
        }
    }

    public override void ButtonClicked(string name)
    {
        int action;
        if (name != null && Buttons.TryGetValue(name, out action) && action == 0)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
