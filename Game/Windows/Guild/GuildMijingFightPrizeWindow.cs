// What a secret-realm fight brought: one icon a prize sample, at most four,
// each counting the entries of its sample (not their amounts). A sample
// shown once is never shown again by this window. Its close leads back
// into the realm.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingFightPrizeWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CountPrefix = "x";
    public const int MaxIcons = 4;

    public GameObject prizeIconPrefab;
    public GameObject prizeGrid;
    [NonSerialized] public List<int> shownSids = new List<int>();
    // The icons' prizes and count texts, in their order.
    [NonSerialized] public List<PrizeSample> shownPrizes = new List<PrizeSample>();
    [NonSerialized] public List<string> shownCounts = new List<string>();

    public void ShowPrizes(PrizeSample[] prizes)
    {
        if (prizes == null) return;
        int made = 0;
        foreach (PrizeSample p in prizes)
        {
            if (p == null || shownSids.Contains(p.sid)) continue;
            shownSids.Add(p.sid);
            int entries = 0;
            foreach (PrizeSample q in prizes) if (q != null && q.sid == p.sid) entries++;
            string count = CountPrefix + entries;
            shownPrizes.Add(p);
            shownCounts.Add(count);
            GoodsIconButton icon = MakeIcon();
            if (icon != null)
            {
                icon.namesPrize = true;
                icon.SetPrize(p);
                // The plate names the prize with the entries that give it.
                string name = GoodsIconButton.PrizeCaptionName(p);
                if (icon.countLabel != null)
                {
                    if (name == null) icon.countLabel.text = count;
                    else GoodsIconButton.FitNameAndCount(icon.countLabel, name, entries);
                }
            }
            if (++made > MaxIcons - 1) break;
        }
        UIChildLayout layout = prizeGrid == null ? null : prizeGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    private GoodsIconButton MakeIcon()
    {
        if (prizeGrid == null || prizeIconPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(prizeGrid, prizeIconPrefab);
        made.SetActive(true);
        return made.GetComponent<GoodsIconButton>();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        NuvraEngine.Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = NuvraEngine.CameraClearFlags.SolidColor;
        GuildMijingManager.GetInstance().EnterRealm();
    }
}
