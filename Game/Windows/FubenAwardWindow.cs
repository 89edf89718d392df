// The mission's award window: every part of the award reply at once, the
// money, gems and experience gained and the number of items, until the
// player closes it. Closing frees the input and asks the chain that
// opened it for the next piece; a window opened for one part alone runs
// its own close handler instead.
using System;
using NuvraEngine;

public class FubenAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitleKey = "fuben_award_title";
    public const string GainsKey = "fuben_award_gains";
    public const string ItemsKey = "fuben_award_items";

    public UITextLabel titleLabel;
    public UITextLabel gainsLabel;
    public UITextLabel itemsLabel;

    [NonSerialized] public AwardPopupChain chain;
    [NonSerialized] public Action closed;
    [NonSerialized] public AwardRecord[] parts;
    [NonSerialized] public int money, gems, exp, items;
    [NonSerialized] public bool closing;
    // After a won hero road stage the hero road's panel plays over the
    // awards, a tap a step, and its close closes the window.
    public const string HeroRoadTapName = "heroRoadTap";
    public GameObject awardRoot;
    public GameObject heroRoadPanelPrefab;
    [NonSerialized] public HeroRoadAwardPanel heroRoadPanel;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // Sums every part; a missing part counts as nothing.
    public void ShowAwards(AwardRecord[] parts)
    {
        this.parts = parts ?? new AwardRecord[0];
        money = gems = exp = items = 0;
        foreach (AwardRecord p in this.parts)
        {
            if (p == null) continue;
            money += Math.Max(0, p.moneyGain);
            gems += Math.Max(0, p.currency2Gain);
            exp += Math.Max(0, p.expGain);
            foreach (PropAward prop in p.props) items += Math.Max(0, prop.count);
            items += p.equips.Count + p.cards.Count;
        }
        if (titleLabel != null) titleLabel.text = Texts.GetText(TitleKey);
        if (gainsLabel != null) gainsLabel.text = Texts.GetTextWithThreeArgs(GainsKey, money, gems, exp);
        if (itemsLabel != null) itemsLabel.text = Texts.GetTextWithOneArg(ItemsKey, items);
        if (HeroRoadManager.GetInstance().GetCurrentRoad() != null) ShowHeroRoadPanel();
    }

    private void ShowHeroRoadPanel()
    {
        if (heroRoadPanel != null || heroRoadPanelPrefab == null || awardRoot == null) return;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(heroRoadPanelPrefab);
        made.transform.parent = awardRoot.transform;
        made.transform.localPosition = Vector3.zero;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        // Made after the window's own buttons were readied: its buttons are
        // given to the window and readied here, or they would take the taps
        // over the window and do nothing.
        foreach (ButtonBase b in made.GetComponentsInChildren<ButtonBase>(true))
        {
            b.SetOwnerWindow(this);
            b.TryMarkReady();
        }
        heroRoadPanel = made.GetComponent<HeroRoadAwardPanel>();
        if (heroRoadPanel != null) heroRoadPanel.Init(Math.Max(0, money), Math.Max(0, exp));
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        // While the hero road's part is still stepping, any tap steps it;
        // once it is done, the window's buttons act.
        if (buttonName == HeroRoadTapName || (heroRoadPanel != null && !heroRoadPanel.IsFinished()))
        {
            if (heroRoadPanel != null)
            {
                heroRoadPanel.NextStep();
                // Its last step played, the part's tap catcher goes, or it
                // would take the taps meant for its close.
                if (heroRoadPanel.step > HeroRoadAwardPanel.LastStep && heroRoadPanel.HasObject())
                {
                    Transform catcher = heroRoadPanel.transform.Find(HeroRoadTapName);
                    if (catcher != null) catcher.gameObject.SetActive(false);
                }
            }
            MaskWindow.Unlock();
            return;
        }
        if (buttonName == CloseName) Close();
    }

    // Once only.
    public void Close()
    {
        if (closing || isDestroyed) return;
        closing = true;
        MaskWindow.Unlock();
        AwardPopupChain next = chain;
        Action handler = closed;
        chain = null;
        closed = null;
        CloseWindow();
        if (handler != null) handler();
        else if (next != null) next.ShowNext();
    }
}
