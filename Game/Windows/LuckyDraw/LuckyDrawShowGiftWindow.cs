// The prizes of a lucky draw that are not cards, one icon each in a grid;
// any touch closes it. Prizes past the grid's places are logged and left
// out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawShowGiftWindow : WindowBase
{
    public const int Columns = 5;
    public const float CellWidth = 96f;
    public const float CellHeight = 110f;
    public const int MaxIcons = 20;

    public GameObject iconPrefab;
    public GameObject grid;
    [NonSerialized] public List<GoodsIconButton> icons = new List<GoodsIconButton>();

    public void Init(List<PrizeSample> prizes)
    {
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
            icon.SetPrize(prizes[i]);
            icons.Add(icon);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name) { CloseWindow(); }
}
