// Every rank reward of the ladder, a row each, with the player's rank;
// its close moves the ladder's guide on.
using System;
using NuvraEngine;

public class LaddersAwardWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";

    // The row the reward list makes its rows of.
    public GameObject template;
    public LadderAwardListView rankRewardList;
    public UITextLabel rankLabel;
    [NonSerialized] public bool loaded;

    public GameObject ItemPrefab { get { return template; } }

    public override void OnInit()
    {
        if (template != null) template.SetActive(false);
    }

    public override void OnBegin()
    {
        if (!loaded)
        {
            loaded = true;
            Load();
        }
        MaskWindow.Unlock();
        if (rankLabel != null) rankLabel.text = LadderManager.GetInstance().ownRank.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    // Every rank reward, a row each: its name and its prizes.
    public void Load()
    {
        if (rankRewardList == null) return;
        rankRewardList.ownerWindow = this;
        rankRewardList.Load();
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        CloseWindow();
    }
}
