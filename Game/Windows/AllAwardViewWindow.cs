// Shows every award of one result at once: a grid of award icons, three to
// a row, in a clipped panel whose frame grows with the rows, a one-line
// tip above it and the close button. Its callers set it up in their open
// callback, before it begins; it builds its icons once, so a window shown
// again keeps them and its size.
using System;
using NuvraEngine;

public class AllAwardViewWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TipKey = "all_award_tip";
    public const string NoneKey = "all_award_none";
    public const int PerRow = 3;
    public const int SecondRowExtra = 30;
    public const int MoreRowsExtra = 168;

    public UIChildLayout awardGrid;
    public UITextLabel tipLabel;
    public GameObject awardIconPrefab;
    // The prize slot a mission's prizes are shown in, and its count's label.
    public GameObject prizeSlotPrefab;
    public const string PrizeSlotCountName = "Count";
    public UIWidget frameTop;
    public UIWidget frameMiddle;
    public UIWidget frameBottom;
    public UIPanel clipPanel;
    [NonSerialized] public PrizeSample[] awards;
    [NonSerialized] public Action openCallback;
    [NonSerialized] public Action returnCallback;
    [NonSerialized] public Action closeCallback;
    // The two values some callers hand over with the awards, kept for them.
    [NonSerialized] public int valueA;
    [NonSerialized] public int valueB;
    // The text the tip line shows.
    [NonSerialized] public string tip;
    [NonSerialized] public int shownIcons;
    // Set by the form that hands over the callbacks of the screen under it
    // (a mission's prizes before its battle): its prizes are prize slots,
    // whose details come back to this window.
    [NonSerialized] public bool prizeSlots;

    private void SetFixedTip() { ShowTip(TextTableManager.GetInstance().GetText(TipKey)); }

    private void ShowTip(string text)
    {
        tip = text;
        if (tipLabel != null) tipLabel.text = text;
    }

    public void Init(PrizeSample[] awards, Action openCallback, Action returnCallback)
    {
        this.awards = awards;
        this.openCallback = openCallback;
        this.returnCallback = returnCallback;
        prizeSlots = openCallback != null || returnCallback != null;
        SetFixedTip();
    }

    public void Init(PrizeSample[] awards, int valueA, int valueB)
    {
        Init(awards, (Action)null, null);
        this.valueA = valueA;
        this.valueB = valueB;
    }

    public void InitWithCallback(PrizeSample[] awards, Action closeCallback)
    {
        this.awards = awards;
        this.closeCallback = closeCallback;
        SetFixedTip();
    }

    public void InitFromAwardRecords(AwardRecord[] records, Action closeCallback)
    {
        InitWithCallback(AwardManager.GetInstance().ParseAwards(records), closeCallback);
    }

    public void InitFromAwardRecord(AwardRecord record, Action closeCallback)
    {
        AwardManager manager = AwardManager.GetInstance();
        manager.currentAward = record;
        InitWithCallback(manager.BuildPrizeList(record).ToArray(), closeCallback);
    }

    public void SetTip(bool show, string text) { if (show) ShowTip(text); }

    public void SetTip(string text) { SetTip(true, text); }

    // The awards of one kind of result.
    public void SetAwards(PrizeSample[] awards, int kind) { Init(awards, kind, 0); }

    // A store beneath shows its goods again, and the award it handed out is
    // done.
    public void RefreshStoreBehind()
    {
        StoreWindow store = previousWindow as StoreWindow;
        if (store == null || store.isDestroyed) return;
        store.ShowLists();
        AwardManager.GetInstance().currentAward = null;
    }

    // The rows past the first make the frame taller: by 30 for a second
    // row, by 168 for more.
    public static int ExtraHeight(int count)
    {
        int rows = count <= 0 ? 0 : (count - 1) / PerRow;
        if (rows < 1) return 0;
        return rows == 1 ? SecondRowExtra : MoreRowsExtra;
    }

    public override void OnBegin()
    {
        if (!closedByAnimation) BuildIcons();
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    private void BuildIcons()
    {
        int count = 0;
        if (awards != null && awards.Length > 0)
        {
            for (int i = 0; i < awards.Length; i++)
                if (AddAwardIcon(awards[i], i)) count++;
            if (awardGrid != null) awardGrid.RequestReposition(true);
        }
        shownIcons = count;
        // Nothing to show is said in words, so the box does not read as
        // broken; a caller's own line stands where it gave one.
        if (count == 0 && (string.IsNullOrEmpty(tip) || tip == TextTableManager.GetInstance().GetText(TipKey)))
            ShowTip(TextTableManager.GetInstance().GetText(NoneKey));
        int extra = ExtraHeight(count);
        if (extra != 0)
        {
            foreach (UIWidget w in new[] { frameTop, frameMiddle, frameBottom })
                if (w != null) w.height = w.height + extra;
            // The frame grows both ways: the tip keeps above the rows and the
            // close below them.
            MoveBy(tipLabel == null ? null : tipLabel.transform, extra / 2);
            MoveBy(transform.Find("Content/" + CloseName), -extra / 2);
        }
        if (clipPanel == null) return;
        if (extra != 0)
        {
            Vector4 region = clipPanel.clipRegion;
            clipPanel.clipRegion = new Vector4(region.x, region.y, region.z, region.w + extra);
            Vector2 offset = clipPanel.clipOffset;
            clipPanel.clipOffset = new Vector2(offset.x, offset.y - extra / 2);
            // The offset takes the window's top down with its bottom; the
            // panel rises by as much, so the window grows both ways with the
            // frame and stays between the tip and the close.
            MoveBy(clipPanel.transform, extra / 2);
        }
        PlaceGrid(count);
    }

    // The icons' own height with the glow of their frames, and the room a
    // row takes in the grid.
    public const int IconRoom = 120;

    // The rows stand in the middle of the clip's window when they all fit,
    // or from its top when the list is longer and scrolls.
    private void PlaceGrid(int count)
    {
        if (awardGrid == null || count <= 0) return;
        int rows = (count + PerRow - 1) / PerRow;
        float rowStep = awardGrid.cellHeight;
        Vector4 region = clipPanel.clipRegion;
        float centre = region.y + clipPanel.clipOffset.y;
        float block = (rows - 1) * rowStep + IconRoom;
        float firstRow = block <= region.w
            ? centre + (rows - 1) * rowStep / 2f
            : centre + region.w / 2f - IconRoom / 2f;
        Transform grid = awardGrid.transform;
        Vector3 p = grid.localPosition;
        grid.localPosition = new Vector3(p.x, firstRow, p.z);
    }

    private static void MoveBy(Transform t, int dy)
    {
        if (t == null) return;
        Vector3 p = t.localPosition;
        t.localPosition = new Vector3(p.x, p.y + dy, p.z);
    }

    // One icon per award, named by its place so that the grid keeps the
    // awards' order; its tap opens the award's detail.
    private bool AddAwardIcon(PrizeSample award, int index)
    {
        if (award != null && prizeSlots && prizeSlotPrefab != null && awardGrid != null && PrizeSlotButton.Shows(award.type))
            return AddPrizeSlot(award, index);
        if (award == null || awardGrid == null || awardIconPrefab == null) return false;
        GameObject made = UIToolkitUtil.AddChild(awardGrid.gameObject, awardIconPrefab);
        made.name = GameUtil.FormatNumber(index + 1);
        made.SetActive(true);
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon == null) return true;
        icon.SetOwnerWindow(this);
        icon.clickCallback = null;
        icon.clickAction = null;
        icon.SetPrize(award);
        return true;
    }

    private bool AddPrizeSlot(PrizeSample award, int index)
    {
        GameObject made = UIToolkitUtil.AddChild(awardGrid.gameObject, prizeSlotPrefab);
        made.name = GameUtil.FormatNumber(index + 1);
        made.SetActive(true);
        PrizeSlotButton slot = made.GetComponent<PrizeSlotButton>();
        if (slot == null) return true;
        slot.SetOwnerWindow(this);
        Transform count = made.transform.Find(PrizeSlotCountName);
        slot.textLabel = count == null ? null : count.GetComponent<UITextLabel>();
        slot.Show(award);
        // The prize by its name and count: a currency's picture alone (and
        // its tap, which opens nothing) would not say what it is.
        if (slot.textLabel != null) slot.textLabel.text = award.GetName() + " " + GoodsIconButton.CountText(Math.Max(1, award.num));
        return true;
    }

    public override void OnDeactivated() { base.OnDeactivated(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName) return;
        AwardManager.GetInstance().currentAward = null;
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.ShowGuide();
        RefreshStoreBehind();
        CloseWindow();
        Action once = closeCallback;
        closeCallback = null;
        if (once != null) once();
    }
}
