// One slot of a card's star souls: the star soul it holds, with the buttons
// that take it off, change it for another stored one or strengthen it, or the bag's star
// souls this card may wear there, one tap putting one on. Either change goes through the star-soul port and
// the star-soul window's pages are refreshed on its reply. A held star soul
// shows its level against its maximum, its EXP bar and progress, its lock
// mark and its attribute; one at its last level, or of type 0, cannot be
// strengthened.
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
    public const string TakenOffKey = "star_soul_taken_off";
    public const string LevelSeparator = "/";
    public const string ValuePrefix = "+";
    public const int LockedFlag = 2;
    public const int TakeOffSound = 600020;

    public UITextLabel nameLabel;
    public StarSoulGridContainer candidates;
    public ButtonBase takeOffButton;
    public ButtonBase changeButton;
    public ButtonBase strengButton;
    public GameObject infoGroup;
    public UITextLabel levelLabel;
    public ExpBar expBar;
    public UITextLabel expLabel;
    public GameObject lockMark;
    public UITextLabel attrNameLabel;
    public UITextLabel attrValueLabel;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public int mode;
    [NonSerialized] public Card card;
    // The card that wears the star soul, under its attribute.
    public UITextLabel slotCardLabel;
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
        if (strengButton != null) strengButton.gameObject.SetActive(CanStrengthen(starSoul));
        ShowInfo();
        choices = starSoul == null && card != null ? StarSoulSlotButton.Choices(card, slot) : new List<StarSoul>();
        if (candidates == null) return;
        candidates.ownerWindow = this;
        candidates.gameObject.SetActive(choices.Count > 0);
        candidates.Clear();
        candidates.Reload(choices, OnChosen);
    }

    // A star soul at its last level or of type 0 cannot be strengthened.
    public static bool CanStrengthen(StarSoul soul)
    {
        return soul != null && soul.GetSample() != null && !soul.IsMaxLevel() && soul.GetStarSoulType() != 0;
    }

    // The bar's fill: full at the last level, else the EXP into the level.
    public static long[] BarValues(long into, long span, bool atMax)
    {
        return atMax ? new[] { span, span } : new[] { into, span };
    }

    public void ShowInfo()
    {
        bool held = starSoul != null && starSoul.GetSample() != null;
        if (infoGroup != null) infoGroup.SetActive(held);
        if (!held) return;
        if (levelLabel != null) levelLabel.text = starSoul.level + LevelSeparator + starSoul.GetMaxLevel();
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        int curve = starSoul.GetExpCurveId();
        if (expBar != null)
        {
            long[] bar = BarValues(curves.GetExpIntoLevel(curve, starSoul.exp), curves.GetLevelExpSpan(curve, starSoul.exp), starSoul.IsMaxLevel());
            expBar.ShowRatio(bar[0], bar[1]);
        }
        if (expLabel != null) expLabel.text = curves.GetProgressText(curve, starSoul.exp);
        if (lockMark != null) lockMark.SetActive(starSoul.HasStateFlag(LockedFlag));
        string[] attr = StarSoulStoreStrengWindow.SplitAttr(starSoul.GetEffectText());
        if (attrNameLabel != null) attrNameLabel.text = attr[0];
        if (attrValueLabel != null && attr[1] != null) attrValueLabel.text = ValuePrefix + attr[1];
        if (slotCardLabel != null) slotCardLabel.text = card == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(StarSoulItemButton.WornByTextKey, card.GetName());
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A star soul of the bag goes on the card's slot.
    public void OnChosen(StarSoulIconButton icon)
    {
        if (icon == null || icon.starSoul == null || card == null) { MaskWindow.Unlock(); return; }
        PortRegistry.get_Instance().GetPort<StarSoulPort>().Equip(card.uid, icon.starSoul.uid, slot, Changed);
        MaskWindow.Unlock();
    }

    // A step once the close has ended, run only once.
    private void AfterClose(Action step)
    {
        bool ran = false;
        onClosedCallbacks.Add(delegate
        {
            if (ran) return;
            ran = true;
            step();
        });
    }

    // The take-off's reply, the window gone: its sound, a line naming the
    // star soul, and the pages as they now are.
    private void TakenOff()
    {
        SoundManager.GetInstance().PlaySound(TakeOffSound);
        StarSoul gone = starSoul;
        if (gone != null && gone.GetSample() != null)
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(TakenOffKey,
                RoleView.LevelPrefix + gone.level + " " + gone.GetName()), false);
        StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
        if (pages != null) pages.Refresh();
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
        {
            string uid = card.uid;
            int at = slot;
            AfterClose(delegate { PortRegistry.get_Instance().GetPort<StarSoulPort>().Unequip(uid, at, TakenOff); });
            CloseWindow();
        }
        else if (buttonName == ChangeName && starSoul != null && card != null)
        {
            Card wearer = card;
            int at = slot;
            StarSoul held = starSoul;
            AfterClose(delegate { StarSoulSlotButton.OpenReplacements(wearer, at, held); });
            CloseWindow();
        }
        else if (buttonName == StrengName && starSoul != null)
        {
            StarSoul soul = starSoul;
            AfterClose(delegate
            {
                WindowManager.get_Instance().OpenPopupWithCallback<StarSoulStoreStrengWindow>(delegate(StarSoulStoreStrengWindow w) { w.Init(soul); });
            });
            CloseWindow();
        }
        else if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
