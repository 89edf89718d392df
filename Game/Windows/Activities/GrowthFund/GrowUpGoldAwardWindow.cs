// Previews the awards of one growth fund option: its price as the heading
// and one row per award step with the step's prizes. Only the close button
// closes it.
using System;
using NuvraEngine;

public class GrowUpGoldAwardWindow : WindowBase
{
    public const string CloseName = "close";

    public UITextLabel headingLabel;
    public GameObject rowGrid;
    public GameObject rowPrefab;
    [NonSerialized] public GrowthFundOption option;

    public void Init(GrowthFundOption shown)
    {
        option = shown;
        Fill();
    }

    public void Fill()
    {
        if (option == null) return;
        if (headingLabel != null) headingLabel.text = option.price.ToString();
        if (rowGrid == null || rowPrefab == null) return;
        for (int i = 0; i < option.awards.Length; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(rowGrid, rowPrefab);
            row.name = i.ToString("00");
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            row.GetComponent<GrowUpGoldAwardRow>().Init(this, option.awards[i]);
        }
        UIChildLayout layout = rowGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}

public class GrowUpGoldAwardRow : BehaviourBase
{
    public UITextLabel stepLabel;
    public GameObject iconGrid;
    public GameObject iconPrefab;
    public GameObject nameLabelPrefab;
    [NonSerialized] public GrowthFundAward award;
    [NonSerialized] public GrowUpGoldAwardWindow owner;

    public void Init(GrowUpGoldAwardWindow window, GrowthFundAward shown)
    {
        owner = window;
        award = shown;
        Refresh();
    }

    public void Refresh()
    {
        if (award == null) return;
        if (stepLabel != null) stepLabel.text = award.step.ToString();
        GrowthFundIcons.Fill(iconGrid, iconPrefab, nameLabelPrefab, award.prizes, 0.95f, 42f, owner);
    }
}
