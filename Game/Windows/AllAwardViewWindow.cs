// Shows every award of one result, four to a page, with a one-line tip;
// the arrows turn the pages and the close leads back.
using System;
using NuvraEngine;

public class AllAwardViewWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NextName = "next";
    public const string PreviousName = "previous";

    public PrizePageView pageView;
    public UITextLabel tipLabel;
    public GameObject previousArrow;
    public GameObject nextArrow;
    [NonSerialized] public PrizeSample[] awards;
    [NonSerialized] public int valueA;
    [NonSerialized] public int valueB;
    [NonSerialized] public string tip;

    public void Init(PrizeSample[] awards, int valueA, int valueB)
    {
        this.awards = awards;
        this.valueA = valueA;
        this.valueB = valueB;
    }

    public void SetTip(string text)
    {
        tip = text;
        if (tipLabel != null) tipLabel.text = text ?? "";
    }

    // The awards of one kind of result, listed when the window begins.
    public void SetAwards(PrizeSample[] awards, int kind) { Init(awards, kind, 0); }

    public override void OnBegin()
    {
        if (pageView != null && !pageView.initialised)
        {
            pageView.prevArrow = previousArrow;
            pageView.nextArrow = nextArrow;
            pageView.SetData(awards, this);
            pageView.Init(pageView.prizes.Length);
            pageView.RefreshCurrentPage();
        }
        if (tipLabel != null) tipLabel.text = tip ?? "";
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case NextName:
                if (pageView != null) pageView.NextPage();
                break;
            case PreviousName:
                if (pageView != null) pageView.PreviousPage();
                break;
        }
        MaskWindow.Unlock();
    }
}
