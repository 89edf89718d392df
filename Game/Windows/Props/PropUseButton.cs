// The use button of a prop in the bag. A box that needs a key opens the
// key-box window; a box that opens is opened on the server (asking how
// many when more than one is held) and what it held is shown in the award
// overview; the stamina prop is used and the stamina it gave is told. Any
// other prop does nothing. Whoever finishes the work frees the screen: the
// window opened, the message shown, or the button when nothing happens.
using System;
using System.Globalization;
using NuvraEngine;

public class PropUseButton : ButtonBase
{
    public const int OpenableBoxType = 2;
    public const int StaminaPropSid = 71001;
    // The key box whose window tells more while its key is missing.
    public const int NoticedKeyBoxSid = 71233;
    public const int OpenSoundId = 600014;
    public const int CardAwardKind = 5;

    public const string LevelTextId = "prop_use_level";
    public const string CannotOpenTextId = "prop_box_cannot_open";
    public const string KeyNoticeTextId = "prop_box_key_notice";
    public const string OpenedTipTextId = "prop_box_opened_tip";
    public const string StaminaTextId = "prop_use_stamina";

    // What the button decides a tap does with its prop.
    public enum Use { Nothing, KeyBox, LevelTooLow, OpenBox, CountBoxes, Stamina, CountStamina }

    [NonSerialized] public Prop prop;
    [NonSerialized] public int useCount;

    // The notice of a box that cannot be opened, set up once.
    private static Action<MessageWindow> cannotOpenSetup;

    public void SetProp(Prop value) { prop = value; }

    // The choice by the prop's kind, the count held and the player's level.
    public static Use Choose(Prop p, int held, int playerLevel)
    {
        if (p == null) return Use.Nothing;
        if (p.NeedsKey()) return Use.KeyBox;
        if (playerLevel < p.GetRequiredLevel()) return Use.LevelTooLow;
        if (p.GetPropType() == OpenableBoxType) return held == 1 ? Use.OpenBox : Use.CountBoxes;
        if (p.sid == StaminaPropSid) return held == 1 ? Use.Stamina : Use.CountStamina;
        return Use.Nothing;
    }

    private static int PlayerLevel() { return PlayerManager.GetInstance().player.level; }

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Prop p = prop;
        int held = p == null ? 0 : p.count;
        switch (Choose(p, held, PlayerLevel()))
        {
            case Use.KeyBox:
                OpenKeyBoxWindow(p, held);
                return;
            case Use.LevelTooLow:
                GuideManager.GetInstance().ContinueSubGuide();
                MessageWindow.Show(Texts.GetTextWithOneArg(LevelTextId, p.GetRequiredLevel()));
                return;
            case Use.OpenBox:
                GuideManager.GetInstance().ContinueSubGuide();
                OpenBoxes(1);
                return;
            case Use.CountBoxes:
                GuideManager.GetInstance().ContinueSubGuide();
                GuideManager.GetInstance().NextGuideStep();
                AskCount(p, held, OpenPurposeTextId, OnBoxCountChosen);
                return;
            case Use.Stamina:
                GuideManager.GetInstance().ContinueSubGuide();
                PropManager.GetInstance().SendUseProp(p, 1, OnStaminaUsed);
                return;
            case Use.CountStamina:
                GuideManager.GetInstance().ContinueSubGuide();
                GuideManager.GetInstance().NextGuideStep();
                AskCount(p, held, StaminaPurposeTextId, OnStaminaCountChosen);
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    private void OpenKeyBoxWindow(Prop box, int held)
    {
        PropSample key = PropSampleManager.GetInstance().GetSample(box.GetKeySid());
        bool keyMissing = StorageManager.GetInstance().GetProp(box.GetKeySid()) == null;
        PropUseButton self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<TwoUsePropWindow>(delegate(TwoUsePropWindow w)
        {
            w.SetKeyMissing(keyMissing);
            w.Setup(box, held, key, 1, self.OpenBoxesFromDialog);
            if (keyMissing && box.sid == NoticedKeyBoxSid && w.noticeLabel != null)
                w.noticeLabel.text = Texts.GetText(KeyNoticeTextId);
        });
    }

    // What the count box's title says the use is for.
    public const string OpenPurposeTextId = "prop_use_purpose_open";
    public const string StaminaPurposeTextId = "prop_use_purpose_stamina";

    // How many to use, between one and all held: a use is no purchase, so
    // the prop count box asks, which checks the holding and takes no price.
    private static void AskCount(Prop p, int held, string purposeId, Action<TwoUseprop> chosen)
    {
        string purpose = Texts.GetText(purposeId);
        WindowManager.get_Instance().OpenPopupWithCallback<PropCountWindow>(delegate(PropCountWindow w) { w.Init(p, held, purpose, 1, chosen); });
    }

    private static bool Confirmed(TwoUseprop chosen) { return chosen != null && chosen.count >= 1; }

    public void OnBoxCountChosen(TwoUseprop chosen)
    {
        if (Confirmed(chosen)) OpenBoxes(chosen.count);
    }

    public void OnStaminaCountChosen(TwoUseprop chosen)
    {
        if (Confirmed(chosen)) PropManager.GetInstance().SendUseProp(prop, chosen.count, OnStaminaUsed);
    }

    // The key-box window's confirm: the box and the count chosen there.
    public void OpenBoxesFromDialog(TwoUseprop chosen)
    {
        if (chosen == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (chosen.usedProp != null) prop = chosen.usedProp;
        OpenBoxes(chosen.count);
    }

    public void OpenBoxes(int count)
    {
        useCount = count;
        if (prop == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (prop.GetRequiredLevel() > PlayerLevel() || StorageManager.GetInstance().BoxWouldOverflow(prop, count))
        {
            if (cannotOpenSetup == null)
                cannotOpenSetup = delegate(MessageWindow w)
                {
                    w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Texts.GetText(CannotOpenTextId), null);
                };
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(cannotOpenSetup);
            return;
        }
        PortRegistry.get_Instance().GetPort<PropBoxPort>().SendOpen(count, prop, OnBoxesOpened);
    }

    public void OnBoxesOpened()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSoundId);
        AwardDisplayHelper.GetInstance().AttachAwards(ProtocolLiterals.BoxAwardSource, OnAwardsShown);
    }

    public void OnAwardsShown(AwardRecord[] records)
    {
        AwardManager awards = AwardManager.GetInstance();
        awards.SetAwardsFromResults(records);
        PrizeSample[] shown = awards.GetAwardArray();
        string tip = Texts.GetTextWithTwoArgs(OpenedTipTextId, prop == null ? "" : prop.GetName(),
                                              useCount.ToString(CultureInfo.InvariantCulture));
        WindowBase owner = ownerWindow;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(shown, 0, 0);
            w.SetTip(tip);
            bool counted = false;
            foreach (PrizeSample p in shown ?? new PrizeSample[0])
            {
                if (p == null || p.type != CardAwardKind) continue;
                if (HeroRoadManager.GetInstance().AddCard(CardManager.GetInstance().CreateCardBySid(p.sid))) counted = true;
            }
            if (counted) WindowManager.get_Instance().ShowMessageLine(Texts.GetText(AwardDisplayHelper.HeroRoadCardTextId));
            w.onClosedCallbacks.Add(delegate
            {
                StoreWindow store = owner as StoreWindow;
                if (store != null && !store.isDestroyed) store.RefreshTab();
            });
        });
    }

    // The stamina the use gave is told in a line. The server's stamina push
    // sets the player's total, so it is not added here a second time.
    public void OnStaminaUsed(int used)
    {
        if (used < 0)
        {
            MaskWindow.Unlock();
            return;
        }
        int gained = PortRegistry.get_Instance().GetPort<UsePropPort>().gained;
        WindowBase owner = ownerWindow;
        string line = Texts.GetTextWithOneArg(StaminaTextId, gained.ToString(CultureInfo.InvariantCulture));
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            w.AddMessage(line);
            StoreWindow store = owner as StoreWindow;
            if (store != null && !store.isDestroyed) store.RefreshTab();
        });
    }
}
