// The star-soul pages. The hunt page opens in the mode the player chose
// last, and the window hands its clicks and tab changes to it.
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulWindow : WindowBase
{
    public StarSoulHuntView huntView;
    public StarSoulEquipPanel equipPanel;
    public StarSoulBagPanel bagPanel;
    public StarSoulShopPanel shopPanel;
    public const string BagName = "bag";
    public const string ShopName = "shop";
    public const string EquipName = "equip";
    public const string BackName = "back";

    // Only one page shows at a time.
    private void ShowOnly(Component page)
    {
        foreach (Component p in new Component[] { huntView, equipPanel, bagPanel, shopPanel })
            if (p != null) p.gameObject.SetActive(p == page);
    }

    // The hunt page, with the other pages put away.
    public void ShowHunt()
    {
        ShowOnly(huntView);
        if (huntView != null) huntView.Refresh();
        MaskWindow.Unlock();
    }

    public void ShowBag()
    {
        if (bagPanel == null) { MaskWindow.Unlock(); return; }
        ShowOnly(bagPanel);
        bagPanel.Init(this, null);
        MaskWindow.Unlock();
    }

    public void ShowShop()
    {
        if (shopPanel == null) { MaskWindow.Unlock(); return; }
        ShowOnly(shopPanel);
        shopPanel.Open(this);
    }

    // The equip page opens on the first card of the main team.
    public void ShowEquipOfMainTeam()
    {
        List<Card> team = StarSoulManager.GetInstance().GetTeamCards(StarSoulEquipPanel.FirstTeam);
        if (team.Count == 0) { MaskWindow.Unlock(); return; }
        ShowEquip(team[0], StarSoulEquipPanel.FirstTeam);
    }

    // The equip page for a card of a team, over the hunt page.
    public void ShowEquip(Card card, int team)
    {
        if (equipPanel == null) return;
        ShowOnly(equipPanel);
        equipPanel.Init(card, this, team);
    }

    public override void OnBegin()
    {
        if (huntView != null)
            huntView.Init(this, GamePrefs.GetInt(StarSoulHuntView.ModePrefName(), 0) == 1 ? 1 : 0);
        MaskWindow.Unlock();
        // The hunt level, points and experience come with the star-soul
        // state, which the player has not had yet this session.
        if (StarSoulManager.GetInstance().GetState() == null)
            PortRegistry.get_Instance().GetPort<StarSoulInfoPort>().Access(delegate { if (this != null) Refresh(); });
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null)
            switch (button.name)
            {
                case BagName: ShowBag(); return;
                case ShopName: ShowShop(); return;
                case EquipName: ShowEquipOfMainTeam(); return;
                case BackName: ShowHunt(); return;
            }
        if (bagPanel != null && bagPanel.gameObject.activeSelf && bagPanel.OnButtonClicked(button)) return;
        if (equipPanel != null && equipPanel.gameObject.activeSelf && equipPanel.OnButtonClicked(button)) return;
        if (huntView != null && huntView.OnButtonClicked(button)) return;
        base.ButtonClicked(button);
    }

    // The hunt page's mode tabs report here.
    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (on && huntView != null && toggle != null && StarSoulHuntView.ModeOfTab(toggle.name) >= 0)
            huntView.OnModeTab(toggle);
        MaskWindow.Unlock();
    }

    // A window that stands alone over the pages puts them away meanwhile.
    public void HideMain() { if (contentObject != null) contentObject.SetActive(false); }
    public void ShowMain() { if (this != null && contentObject != null) contentObject.SetActive(true); }

    // Back from a window over the pages: they show the state as it is now.
    public void ShowAgain() { ShowMain(); Refresh(); }

    public override void Refresh()
    {
        if (huntView != null) huntView.RefreshLabels();
        if (equipPanel != null && equipPanel.gameObject.activeSelf) equipPanel.ShowCard(equipPanel.card);
        if (bagPanel != null && bagPanel.gameObject.activeSelf) bagPanel.Refresh();
    }
}
