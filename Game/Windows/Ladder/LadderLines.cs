// The ladder windows' prize icons and description lines, made from their
// templates under a container and laid out.
using System;
using NuvraEngine;

public static class LadderLines
{
    // The container emptied at once, then one line a text (at most max, 0
    // for all); no lines leave it empty.
    public static int Fill(GameObject container, GameObject template, string[] lines, int max)
    {
        if (container == null) return 0;
        TransformUtil.DestroyChildren(container);
        if (lines == null || template == null) return 0;
        int n = max > 0 ? Math.Min(max, lines.Length) : lines.Length;
        for (int i = 0; i < n; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(container, template);
            made.SetActive(true);
            made.name = GameUtil.FormatNumber(i + 1);
            UITextLabel label = made.GetComponent<UITextLabel>() ?? made.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = lines[i] ?? "";
        }
        Reposition(container);
        return n;
    }

    // One icon a prize under the grid, named from 1, its click opening the
    // prize's detail.
    public static int ShowPrizes(WindowBase owner, GameObject grid, GameObject iconPrefab, PrizeSample[] prizes, float scale)
    {
        if (grid == null || iconPrefab == null || prizes == null) return 0;
        int count = 0;
        for (int i = 0; i < prizes.Length; i++)
        {
            if (prizes[i] == null) continue;
            GameObject made = UIToolkitUtil.AddChild(grid, iconPrefab);
            made.SetActive(true);
            made.name = GameUtil.FormatNumber(i + 1);
            if (scale != 1f) made.transform.localScale = new Vector3(scale, scale, 1f);
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            if (icon != null)
            {
                icon.ownerWindow = owner;
                icon.clickCallback = delegate { icon.OpenDetail(); };
                icon.namesPrize = true;
                icon.SetPrize(prizes[i]);
            }
            count++;
        }
        Reposition(grid);
        return count;
    }

    // A bar of value against max; what it shows is kept in its fields.
    public static void SetBar(ProgressBarBase bar, int value, int max)
    {
        if (bar == null) return;
        bar.maxValue = max;
        bar.currentValue = value;
        // The bar stands beside its figure, so it shows the figure's fill
        // as the window opens.
        bar.ShowAtOnce();
    }

    public static void Reposition(GameObject container)
    {
        UIChildLayout layout = container == null ? null : container.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }
}
