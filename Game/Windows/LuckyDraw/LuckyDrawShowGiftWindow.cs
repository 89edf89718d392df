// The prizes of a lucky draw, one icon each in a grid: those of the
// reveal that are not cards, or every prize of a draw shown without a
// reveal; any touch closes it. Prizes past the grid's places are logged
// and left out; a draw that brought none (or the window before a draw has
// given it any) says so in words where the icons would stand.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawShowGiftWindow : WindowBase
{
    public const int Columns = 5;
    public const float CellWidth = 96f;
    public const float CellHeight = 110f;
    public const int MaxIcons = 20;

    // The floating lines stack down from y -190 (their first plate spans
    // -168 to -212); the gifts' frame stands clear of them: under the first
    // line, below the row the reveal pages its entries in and over the
    // whole of the close button at the foot of the window beneath, when its
    // rows fit there above the screen's foot, else above the line.
    public const float LineTop = -166f;
    public const float BelowTop = -262f;
    public const float FootLimit = -446f;
    public const float TitleBand = 60f;
    public const float FramePadding = 10f;
    public const float TitleDrop = 25f;

    public GameObject iconPrefab;
    public GameObject grid;
    public UIAtlasSprite frame;
    public UITextLabel title;
    // The line shown while there is no prize to show.
    public GameObject emptyLabel;
    [NonSerialized] public List<GoodsIconButton> icons = new List<GoodsIconButton>();

    public void Init(List<PrizeSample> prizes)
    {
        if (emptyLabel != null) emptyLabel.SetActive(prizes == null || prizes.Count == 0);
        if (prizes == null || iconPrefab == null || grid == null) return;
        for (int i = 0; i < prizes.Count; i++)
        {
            if (i >= MaxIcons)
            {
                EngineLog.LogWarning("lucky draw gifts: " + (prizes.Count - MaxIcons) + " prizes past the grid's " + MaxIcons + " places");
                break;
            }
            GameObject made = UIToolkitUtil.AddChild(grid, iconPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            // Each row centred on the grid.
            int shown = Math.Min(prizes.Count, MaxIcons);
            int rows = (shown + Columns - 1) / Columns;
            int inRow = Math.Min(Columns, shown - i / Columns * Columns);
            made.transform.localPosition = new Vector3((i % Columns - (inRow - 1) / 2f) * CellWidth, ((rows - 1) / 2f - i / Columns) * CellHeight, 0);
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            if (icon == null) continue;
            icon.SetOwnerWindow(this);
            // Each prize's plate names it with its count ("Coins x50").
            icon.namesPrize = true;
            icon.SetPrize(prizes[i]);
            icons.Add(icon);
        }
        PlaceFrame(Math.Min(prizes.Count, MaxIcons));
    }

    // The frame holds its rows of icons under its title and stands clear of
    // the floating lines, which a draw that moves the hero road shows as
    // this window opens.
    public void PlaceFrame(int shown)
    {
        if (frame == null || grid == null) return;
        int rows = Math.Max(1, (shown + Columns - 1) / Columns);
        int height = (int)(TitleBand + rows * CellHeight + FramePadding);
        float bottom = BelowTop - height >= FootLimit ? BelowTop - height : LineTop;
        frame.height = height;
        frame.transform.localPosition = new Vector3(frame.transform.localPosition.x, bottom + height / 2f, 0);
        UIToolkitUtil.FitWidgetCollider(frame.gameObject);
        grid.transform.localPosition = new Vector3(grid.transform.localPosition.x, bottom + FramePadding + 5f + rows * CellHeight / 2f, 0);
        if (title != null) title.transform.localPosition = new Vector3(0, height / 2f - TitleDrop, 0);
    }

    public const string HeroRoadTextKey = LuckyDrawShowWindow.HeroRoadTextKey;

    // The gifts of one draw without its reveal: every prize of the reply,
    // cards one icon each as the reveal counts them. Cards that move the
    // hero road on say so in a line.
    public void ShowResult(LuckyDrawResults results, LuckyDraw draw, int mode, int noticeId)
    {
        List<PrizeSample> prizes = Prizes(results);
        if (prizes.Count > 0 && HeroRoadManager.GetInstance().AddCardAwards(prizes.ToArray()))
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(HeroRoadTextKey));
        Init(prizes);
    }

    public static List<PrizeSample> Prizes(LuckyDrawResults results)
    {
        List<PrizeSample> prizes = new List<PrizeSample>();
        if (results == null) return prizes;
        PrizeSample parser = new PrizeSample();
        foreach (LuckyDrawShowItem item in results.GetShowList())
            prizes.Add(PrizeSample.ConstructFromValues(parser.ParseType(item.awardType), item.sid, item.count));
        return prizes;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name) { CloseWindow(); }
}
