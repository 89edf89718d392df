// The three windows of a gift box: the fixed awards, the random awards, or
// both, laid out four icons a row with their counts, the opening period and
// an open button. Opening asks the server; the awards it gives come back
// through the gift-box award mailbox and are shown once the window closed.
using System;
using System.Collections.Generic;
using NuvraEngine;

public abstract class GiftBoxWindowBase : WindowBase
{
    public const string OpenName = "open";
    public const string CloseName = "close";
    public const string AwardKey = ProtocolLiterals.GiftBoxAwardSource;
    public const string TitleTextKey = "gift_box_title";
    public const string PeriodTextKey = "gift_box_period";
    public const string CostTextKey = "gift_box_cost";
    public const string StateTextPrefix = "gift_box_state_";
    public const string HeroRoadTextKey = "gift_box_hero_road_card";
    public const int OpenSoundId = 600014;
    public const int IconsPerRow = 4;
    public const int RowHeight = 90;
    // The rows a grid has room for; awards beyond them are not laid out.
    public const int MaxRows = 3;
    public const int CountPlateHeight = 20;
    public const string CountPlateChild = GoodsIconButton.CountPlateChild;

    public GameObject gridParent;
    public GameObject awardIconPrefab;
    public UITextLabel boxTitleLabel;
    public UITextLabel periodLabel;
    public GameObject countLabelPrefab;
    public UIWidget gridWidget;
    public int baseHeight = 100;
    [NonSerialized] public GiftBox box;
    // The awards laid out in each grid, also without bound grids.
    [NonSerialized] public readonly List<PrizeSample> shownAwards = new List<PrizeSample>();
    [NonSerialized] public AwardRecord[] openedAwards;

    // The awards' icons stand nearly at their full size, four to a row of
    // cells 110 wide, so that each plate has room for its prize's name.
    public const float ShownScale = 0.95f;
    protected abstract PrizeSample[] FirstList(GiftBoxSample s);

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // Four icons a row: one row keeps the base height, each further row
    // adds its height.
    public static int GridHeight(int baseHeight, int awards)
    {
        int rows = Math.Max(1, (Math.Min(awards, MaxRows * IconsPerRow) + IconsPerRow - 1) / IconsPerRow);
        return baseHeight + RowHeight * (rows - 1);
    }

    public virtual void Init(GiftBox box)
    {
        this.box = box;
        shownAwards.Clear();
        grownBacks.Clear();
        grownGrids.Clear();
        GiftBoxSample s = box.GetSample();
        LayOut(FirstList(s), gridParent, gridWidget);
        LayOutMore(s);
        PlaceGrownGrids();
        DateTime start = TimeKit.FromSeconds(box.openStart), end = TimeKit.FromSeconds(box.openEnd);
        if (periodLabel != null)
            periodLabel.text = Texts.GetTextWithFourArgs(PeriodTextKey, start.Month, start.Day, end.Month, end.Day)
                + Texts.GetText(PeriodStateKey(box.openStart, box.openEnd, GameUtil.GetServerTimeSeconds()));
        if (boxTitleLabel != null) boxTitleLabel.text = Texts.GetText(TitleTextKey);
    }

    protected virtual void LayOutMore(GiftBoxSample s) { }

    // After the period, whether the box opens now: not yet before its
    // start, no more after its end.
    public const string PeriodOpenKey = "gift_box_period_open";
    public const string PeriodNotYetKey = "gift_box_period_not_yet";
    public const string PeriodOverKey = "gift_box_period_over";

    public static string PeriodStateKey(long start, long end, long now)
    {
        return now < start ? PeriodNotYetKey : now > end ? PeriodOverKey : PeriodOpenKey;
    }

    protected void LayOut(PrizeSample[] awards, GameObject grid, UIWidget widget)
    {
        int n = awards == null ? 0 : Math.Min(awards.Length, MaxRows * IconsPerRow);
        if (widget != null)
        {
            widget.height = GridHeight(baseHeight, n);
            grownBacks.Add(new KeyValuePair<UIWidget, int>(widget, widget.height - baseHeight));
            grownGrids.Add(grid == null ? null : grid.transform);
        }
        for (int i = 0; i < n; i++)
        {
            PrizeSample award = awards[i];
            shownAwards.Add(award);
            if (grid == null || awardIconPrefab == null) continue;
            GameObject icon = UIToolkitUtil.AddChild(grid, awardIconPrefab);
            icon.SetActive(true);
            icon.transform.localScale = new Vector3(ShownScale, ShownScale, 1f);
            GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
            // The count stands on the icon's own plate, which names its
            // prize too ("Coins x3000", a long name on two lines): the
            // icons stand too small here for a card's picture to say its
            // name.
            UITextLabel label = null;
            if (countLabelPrefab != null)
            {
                GameObject count = UIToolkitUtil.AddChild(icon, countLabelPrefab);
                count.SetActive(true);
                label = count.GetComponent<UITextLabel>();
                PlaceCount(count.transform, label, icon.GetComponent<UIWidget>());
            }
            if (button == null)
            {
                if (label != null) label.text = GoodsIconButton.CountText(award.num);
                continue;
            }
            button.SetOwnerWindow(this);
            if (label != null) button.countLabel = label;
            button.namesPrize = true;
            button.SetPrize(award, award.num);
            button.SetMarkVisible(false);
        }
        UIChildLayout layout = grid == null ? null : grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.RequestReposition(true);
    }

    // The count's plate spans the award's frame inside its border, on the
    // frame's foot, as a goods icon's own plate does: room for a prize's
    // name ("Healing Draught x2") on a line or two.
    public static void PlaceCount(Transform count, UITextLabel label, UIWidget frame)
    {
        if (frame == null) return;
        int width = frame.width - 2 * GoodsIconButton.CountInset;
        Vector3 at = frame.transform == count.parent ? Vector3.zero : frame.transform.localPosition;
        count.localPosition = new Vector3(at.x, at.y - frame.height / 2f + GoodsIconButton.CountInset + CountPlateHeight / 2f, 0f);
        if (label != null) label.SetDimensions(width, CountPlateHeight);
        Transform plateNode = count.Find(CountPlateChild);
        UIWidget plate = plateNode == null ? null : plateNode.GetComponent<UIWidget>();
        if (plate != null) plate.SetDimensions(width, CountPlateHeight);
    }

    // A grid's layout keeps its rows about its middle: a grid and its
    // backing move down by half their growth, so that the first row and the
    // backing's top stay and the rows grow down; what stands under a backing
    // moves down by its growth, the frame grows by all of it, and the whole
    // stays in the middle of the screen.
    public const string FrameName = "Frame";
    [NonSerialized] private readonly List<KeyValuePair<UIWidget, int>> grownBacks = new List<KeyValuePair<UIWidget, int>>();
    [NonSerialized] private readonly List<Transform> grownGrids = new List<Transform>();
    [NonSerialized] private Dictionary<Transform, float> homes;
    [NonSerialized] private int frameHome = -1;

    private void PlaceGrownGrids()
    {
        if (contentObject == null) return;
        Transform content = contentObject.transform;
        if (homes == null)
        {
            homes = new Dictionary<Transform, float>();
            for (int i = 0; i < content.childCount; i++)
                homes[content.GetChild(i)] = content.GetChild(i).localPosition.y;
        }
        int total = 0;
        foreach (KeyValuePair<UIWidget, int> g in grownBacks) total += g.Value;
        foreach (KeyValuePair<Transform, float> home in homes)
        {
            Transform t = home.Key;
            if (t == null) continue;
            if (t.name == FrameName)
            {
                UIWidget frame = t.GetComponent<UIWidget>();
                if (frame == null) continue;
                if (frameHome < 0) frameHome = frame.height;
                frame.height = frameHome + total;
                continue;
            }
            float dy = total / 2f;
            for (int i = 0; i < grownBacks.Count; i++)
            {
                KeyValuePair<UIWidget, int> g = grownBacks[i];
                Transform back = g.Key.transform;
                if (back == t || grownGrids[i] == t) dy -= g.Value / 2f;
                else if (homes.ContainsKey(back) && home.Value < homes[back] - baseHeight / 2f) dy -= g.Value;
            }
            Vector3 p = t.localPosition;
            t.localPosition = new Vector3(p.x, home.Value + dy, p.z);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == OpenName) OpenBox();
    }

    public void OpenBox()
    {
        int state = box.CanOpen(PlayerManager.GetInstance().player);
        if (state == GiftBox.TooPoor)
        {
            MessageWindow.ShowAltConfirm(Texts.GetText(CostTextKey));
            return;
        }
        if (state == GiftBox.NotYet || state == GiftBox.Over)
        {
            MessageWindow.Show(Texts.GetText(StateTextPrefix + state));
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<GiftBoxOpenPort>().Access(OnOpened, box.uid);
    }

    // A refused opening (its text already shown) leaves the box as it was.
    public void OnOpened()
    {
        if (!PortRegistry.get_Instance().GetPort<GiftBoxOpenPort>().succeeded)
        {
            MaskWindow.Unlock();
            return;
        }
        box.opened = true;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSoundId);
        AwardDisplayHelper.GetInstance().AttachAwards(AwardKey, OnAwardsReady);
    }

    // The award reply has put the items in the player's storages.
    public void OnAwardsReady(AwardRecord[] records)
    {
        openedAwards = records;
        AwardManager.GetInstance().SetAwardsFromResults(records);
        bool fired = false;
        onClosedCallbacks.Add(delegate
        {
            if (fired) return;
            fired = true;
            OnClosedShowAwards();
        });
        CloseWindow();
    }

    public void OnClosedShowAwards()
    {
        PrizeSample[] awards = AwardManager.GetInstance().GetAwardArray();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w) { w.Init(awards, 0, 0); });
        bool counted = false;
        foreach (PrizeSample p in awards ?? new PrizeSample[0])
        {
            if (p == null || p.type != PrizeSample.TypeCard) continue;
            Card card = CardManager.GetInstance().CreateCardBySid(p.sid);
            for (int i = 0; i < p.num; i++)
                if (HeroRoadManager.GetInstance().AddCard(card)) counted = true;
        }
        if (counted) WindowManager.get_Instance().ShowMessageLine(Texts.GetText(HeroRoadTextKey));
    }
}

// The fixed awards only.
public class GiftBoxViewWindow : GiftBoxWindowBase
{
    protected override PrizeSample[] FirstList(GiftBoxSample s) { return s.fixedAwards; }
}

// The random awards only.
public class GiftBoxRandomWindow : GiftBoxWindowBase
{
    protected override PrizeSample[] FirstList(GiftBoxSample s) { return s.randomAwards; }
}

// The fixed awards, then the random ones in a second grid.
public class GiftBoxRandomViewWindow : GiftBoxWindowBase
{
    public GameObject randomGridParent;
    public UIWidget randomGridWidget;

    protected override PrizeSample[] FirstList(GiftBoxSample s) { return s.fixedAwards; }
    protected override void LayOutMore(GiftBoxSample s) { LayOut(s.randomAwards, randomGridParent, randomGridWidget); }
}
