// One slot of a card's star souls: the star soul it holds, with the buttons
// that take it off, change it for another stored one or strengthen it, or the bag's star
// souls this card may wear there, one tap putting one on. Either change goes through the star-soul port and
// the star-soul window's pages are refreshed on its reply.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulAWindow : WindowBase
{
    public const int SlotMode = 8;
    public const string TakeOffName = "takeoff";
    public const string ChangeName = "change";
    public const string StrengName = "streng";
    public const string CloseName = "close";
    public const string EmptyTextKey = "star_soul_slot_empty";

    public UITextLabel nameLabel;
    public StarSoulGridContainer candidates;
    public ButtonBase takeOffButton;
    public ButtonBase changeButton;
    public ButtonBase strengButton;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public int mode;
    [NonSerialized] public Card card;
    [NonSerialized] public int slot;
    [NonSerialized] public List<StarSoul> choices = new List<StarSoul>();

    public void Init(StarSoul soul, int mode) { InitFull(soul, mode, null, 0); }

    public void InitFull(StarSoul soul, int mode, Card card, int slot)
    {
        starSoul = soul;
        this.mode = mode;
        this.card = card;
        this.slot = slot;
        Show();
    }

    public virtual void Show()
    {
        StarSoulSample s = StarSoulIconButton.SampleOf(starSoul);
        if (nameLabel != null)
            nameLabel.text = s == null ? GetText(EmptyTextKey) : QualityManager.GetQualityColorTag(s.quality) + s.name;
        bool canTakeOff = starSoul != null && card != null && mode == SlotMode;
        if (takeOffButton != null) takeOffButton.gameObject.SetActive(canTakeOff);
        if (changeButton != null) changeButton.gameObject.SetActive(canTakeOff);
        if (strengButton != null) strengButton.gameObject.SetActive(starSoul != null);
        choices = starSoul == null && card != null ? StarSoulSlotButton.Choices(card, slot) : new List<StarSoul>();
        if (candidates == null) return;
        candidates.ownerWindow = this;
        candidates.gameObject.SetActive(choices.Count > 0);
        candidates.Clear();
        candidates.Reload(choices, OnChosen);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A star soul of the bag goes on the card's slot.
    public void OnChosen(StarSoulIconButton icon)
    {
        if (icon == null || icon.starSoul == null || card == null) { MaskWindow.Unlock(); return; }
        PortRegistry.get_Instance().GetPort<StarSoulPort>().Equip(card.uid, icon.starSoul.uid, slot, Changed);
        MaskWindow.Unlock();
    }

    private void Changed()
    {
        StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
        if (this != null) CloseWindow();
        if (pages != null) pages.Refresh();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == TakeOffName && starSoul != null && card != null)
            PortRegistry.get_Instance().GetPort<StarSoulPort>().Unequip(card.uid, slot, Changed);
        else if (buttonName == ChangeName && starSoul != null && card != null)
        {
            CloseWindow();
            StarSoulSlotButton.OpenStore(card, slot, starSoul);
        }
        else if (buttonName == StrengName && starSoul != null)
        {
            StarSoul soul = starSoul;
            CloseWindow();
            WindowManager.get_Instance().OpenPopupWithCallback<StarSoulStoreStrengWindow>(delegate(StarSoulStoreStrengWindow w) { w.Init(soul); });
        }
        else if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
