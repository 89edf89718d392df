// What a right guess of a finals match pays: the award's prizes as a row of
// icons, and a title named by the award. The guess window opens it on the
// match it shows.
using System;
using NuvraEngine;

public class GuessAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitleKeyPrefix = "arena_guess_award_";
    public const int IconSpacing = 135;

    public GameObject iconPrefab;
    public new UITextLabel titleLabel;
    public GameObject iconGrid;
    [NonSerialized] public ArenaMatchNode guessItem;
    [NonSerialized] public ArenaBracketEntry sideRecord;

    public void Init(ArenaMatchNode item)
    {
        guessItem = item;
        sideRecord = item == null ? null : item.GuessSideEntry;
        int awardId = sideRecord == null ? 0 : sideRecord.guessAwardId;
        ArenaAwardSample row = awardId == 0 ? null : ArenaAwardSampleManager.GetInstance().GetSample(awardId);
        if (awardId != 0 && row == null) Log.Warn("guess award: no arena award " + awardId);
        if (iconGrid != null)
        {
            TransformUtil.DestroyChildren(iconGrid);
            PrizeSample[] prizes = row == null ? null : row.prizes;
            int n = prizes == null ? 0 : prizes.Length;
            for (int i = 0; i < n; i++)
            {
                if (prizes[i] == null || iconPrefab == null) continue;
                GameObject made = UIToolkitUtil.AddChild(iconGrid, iconPrefab);
                made.SetActive(true);
                made.name = GameUtil.FormatNumber(i + 1);
                GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
                if (icon != null)
                {
                    icon.SetPrize(prizes[i]);
                    icon.SetOwnerWindow(this);
                }
                made.transform.localPosition = IconPosition(i);
            }
            UIChildLayout layout = iconGrid.GetComponent<UIChildLayout>();
            if (layout != null) layout.Reposition();
        }
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(TitleKeyPrefix + awardId);
    }

    // The tap that opened it holds the screen until the window is up.
    public override void OnBegin() { MaskWindow.Unlock(); }

    // Where the i-th icon stands before the grid lays the row out.
    public static Vector3 IconPosition(int i) { return new Vector3(i * IconSpacing, 0, 0); }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
