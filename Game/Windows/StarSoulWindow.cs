// The star-soul pages. The hunt page opens in the mode the player chose
// last, and the window hands its clicks and tab changes to it.
using NuvraEngine;

public class StarSoulWindow : WindowBase
{
    public StarSoulHuntView huntView;
    public StarSoulEquipPanel equipPanel;

    // The hunt page, with the equip page put away.
    public void ShowHunt()
    {
        if (equipPanel != null) equipPanel.gameObject.SetActive(false);
        if (huntView != null) { huntView.gameObject.SetActive(true); huntView.Refresh(); }
        MaskWindow.Unlock();
    }

    // The equip page for a card of a team, over the hunt page.
    public void ShowEquip(Card card, int team)
    {
        if (equipPanel == null) return;
        if (huntView != null) huntView.gameObject.SetActive(false);
        equipPanel.gameObject.SetActive(true);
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

    public override void Refresh()
    {
        if (huntView != null) huntView.RefreshLabels();
    }
}
