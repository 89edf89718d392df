// One remake offer of the activity notices: the source piece and the
// target it becomes, side by side, a countdown to the offer's end, and
// four buttons. A player without the source may claim the target (it comes
// by mail); one who holds it remakes it, spending a count of the offer's
// material and money for the rest. Each side opens the piece's detail.
//
// The offer is a type-20 notice; its nine numbers are, in order: the
// source sample, the target sample, the notice's minimum level and VIP
// level, the VIP level to remake, the VIP level to claim, the material's
// prop sample, the money one unit of material replaces and the remake's
// whole money cost.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RemakeOffer
{
    public int sourceSid;
    public int targetSid;
    public int remakeVipLevel;
    public int claimVipLevel;
    public int propSid;
    public int unitValue;
    public int totalCost;

    public static RemakeOffer FromContent(ThresholdContent c)
    {
        if (c == null) return null;
        return new RemakeOffer
        {
            sourceSid = c.GetValue0(), targetSid = c.GetValue1(), remakeVipLevel = c.GetValue4(), claimVipLevel = c.GetValue5(),
            propSid = c.GetValue6(), unitValue = c.GetValue7(), totalCost = c.GetValue8(),
        };
    }
}

public class EquipRemakeWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    public const string RemakeName = "remake";
    public const string ViewSourceName = "viewSource";
    public const string ViewTargetName = "viewTarget";
    public const int DetailMode = 100;
    public const long CountdownMs = 1000;
    // Scenes without a title of their own: the window's words stand on them.
    public static readonly string[] BackgroundBundles = { "picture/remake_back_1", "picture/remake_back_2" };
    public const string LevelPrefix = "Lv.";
    public const string StorageFullTextKey = "remake_storage_full";
    public const string ClaimVipTextKey = "remake_claim_vip";
    public const string GiftVipTextKey = "remake_gift_vip";
    public const string CannotClaimTextKey = "remake_cannot_claim";
    public const string ClaimedTextKey = "remake_claimed";
    public const string InTempStoreTextKey = "remake_in_temp_store";
    public const string InMailTextKey = "remake_in_mail";
    public const string RemakeVipTextKey = "remake_remake_vip";
    public const string NoSourceTextKey = "remake_no_source";
    public const string RemadeTextKey = "remake_done";
    // Why a shut claim or target view does nothing.
    public const string ClaimHeldTextKey = "remake_claim_held";
    public const string ClaimTakenTextKey = "remake_claim_taken";
    public const string ClaimHeldNoteTextKey = "remake_claim_held_note";
    public const string TargetViewShutTextKey = "remake_target_view_shut";
    public const string MissingTextKey = "remake_missing";
    public const string MissingNamedTextKey = "remake_missing_named";
    public const string ClaimGivesTextKey = "remake_claim_gives";
    public const string NoOfferTextKey = "remake_no_offer";
    public const string CostNoteTextKey = "remake_cost_note";
    public const string CostNotePlainTextKey = "remake_cost_note_plain";

    // Where the player holds the source piece.
    public const int NotHeld = 0;
    public const int InStorage = 1;
    public const int InTempStore = 2;
    public const int InMail = 3;

    public UITextLabel sourceNameLabel;
    public UITextLabel sourceLevelLabel;
    public UIWidget sourceIcon;
    public UIAtlasSprite sourceFrame;
    public UITextLabel sourceAttrNameLabel;
    public UITextLabel sourceAttrValueLabel;
    public UITextLabel targetNameLabel;
    public UITextLabel targetLevelLabel;
    public UIWidget targetIcon;
    public UIAtlasSprite targetFrame;
    public UITextLabel targetAttrNameLabel;
    public UITextLabel targetAttrValueLabel;
    public UITextLabel countdownLabel;
    public ButtonBase claimButton;
    public ButtonBase remakeButton;
    public GameObject infoPanel;
    public GameObject missingPanel;
    public ButtonBase viewSourceButton;
    public ButtonBase viewTargetButton;
    public UIWidget[] backgrounds;
    // Without the source: the line saying which piece is lacking, and the
    // one naming the piece a claim sends.
    public UITextLabel missingLabel;
    public UITextLabel missingOfferLabel;
    // With the source: why the claim is shut, and what a remake costs.
    public UITextLabel claimNoteLabel;
    public UITextLabel costNoteLabel;

    [NonSerialized] public int mode;
    [NonSerialized] public Notice offer;
    [NonSerialized] public Equip sourceEquip;
    [NonSerialized] public Equip targetEquip;
    [NonSerialized] public NoticeSample offerSample;
    [NonSerialized] public RemakeOffer remakeDef;
    [NonSerialized] public Timer countdownTimer;
    [NonSerialized] public bool hasSource;
    [NonSerialized] public int endTime;

    public void Init(Notice notice, int openMode)
    {
        if (backgrounds != null)
            for (int i = 0; i < backgrounds.Length && i < BackgroundBundles.Length; i++)
                if (backgrounds[i] != null) ResourcesManager.get_Instance().LoadBundle(BackgroundBundles[i], backgrounds[i]);
        if (notice is ThresholdNotice) offer = notice;
        mode = openMode;
        offerSample = offer == null ? null : offer.GetSample();
        remakeDef = offerSample == null ? null : RemakeOffer.FromContent(offerSample.content as ThresholdContent);
        SetupButtons();
        Refresh();
    }

    private void SetupButtons()
    {
        foreach (ButtonBase b in new[] { claimButton, remakeButton, viewSourceButton, viewTargetButton })
            if (b != null) b.SetOwnerWindow(this);
    }

    public override void Refresh()
    {
        StartCountdown();
        ShowEquips();
        UpdateButtons();
    }

    public override void OnBegin()
    {
        StartCountdown();
        MaskWindow.Unlock();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopCountdown();
    }

    public override void OnDestroyHook()
    {
        StopCountdown();
        base.OnDestroyHook();
    }

    private void StopCountdown()
    {
        if (countdownTimer == null) return;
        TimerManager.get_Instance().RemoveTimer(countdownTimer);
        countdownTimer = null;
    }

    public void StartCountdown()
    {
        if (countdownTimer != null)
        {
            UpdateCountdown();
            return;
        }
        int[] times = offer == null ? null : offer.GetActivityTime();
        endTime = times != null && times.Length >= 2 ? times[1] : 0;
        countdownTimer = TimerManager.get_Instance().CreateTimer(CountdownMs);
        countdownTimer.SetOnTick(delegate { if (!isDestroyed) UpdateCountdown(); });
        countdownTimer.Start(true);
    }

    public void UpdateCountdown()
    {
        if (countdownLabel == null) return;
        int remaining = endTime - GameUtil.GetServerTimeSeconds();
        countdownLabel.gameObject.SetActive(remaining >= 0);
        if (remaining >= 0) countdownLabel.text = TimeKit.FormatDuration(remaining);
    }

    // Where the source lies: the equipment storage first, then the mails,
    // then the storage of items kept for a time.
    public static int GetSourceState(int sourceSid)
    {
        StorageManager storage = StorageManager.GetInstance();
        if (FirstStored(sourceSid) != null) return InStorage;
        foreach (Mail m in MailManager.GetInstance().GetMails())
        {
            if (m == null || m.attachments == null || m.done) continue;
            foreach (PortRecordA a in m.attachments)
            {
                PrizeSample p = a == null ? null : a.GetPrize();
                if (p != null && p.type == PrizeSample.TypeEquip && p.sid == sourceSid) return InMail;
            }
        }
        foreach (TimedItem t in storage.GetTempItems())
            if (t != null && t.kind == TimedItemKinds.EquipKind && t.sid == sourceSid) return InTempStore;
        return NotHeld;
    }

    public static Equip FirstStored(int sid)
    {
        foreach (Equip e in StorageManager.GetInstance().GetEquipItems()) if (e != null && e.sid == sid) return e;
        return null;
    }

    private int SourceSid { get { return remakeDef == null ? 0 : remakeDef.sourceSid; } }

    private static bool Known(int sid) { return sid > 0 && !EquipSampleManager.GetInstance().IsRowMissing(sid); }

    public void ShowEquips()
    {
        if (remakeDef == null) return;
        int state = GetSourceState(SourceSid);
        if (state != NotHeld) hasSource = true;
        sourceEquip = state == InStorage ? FirstStored(SourceSid) : Known(SourceSid) ? EquipManager.CreateEquipBySid(SourceSid) : null;
        if (targetEquip == null && Known(remakeDef.targetSid))
            targetEquip = EquipManager.CreateEquip("", remakeDef.targetSid, sourceEquip == null ? 0 : sourceEquip.exp, 0, 0);
        if (missingPanel != null) missingPanel.SetActive(!hasSource);
        if (infoPanel != null) infoPanel.SetActive(hasSource);
        if (!hasSource)
        {
            ShowMissing();
            return;
        }
        ShowSide(sourceEquip, sourceNameLabel, sourceLevelLabel, sourceIcon, sourceFrame, sourceAttrNameLabel, sourceAttrValueLabel);
        ShowSide(targetEquip, targetNameLabel, targetLevelLabel, targetIcon, targetFrame, targetAttrNameLabel, targetAttrValueLabel);
    }

    // The lacking piece by its name, and the piece a claim sends with its
    // level and first attribute; an offer whose source the content does not
    // know keeps the plain line, and one whose new piece it does not know
    // says there is nothing to claim.
    private void ShowMissing()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (missingLabel != null)
            missingLabel.text = targetEquip == null ? texts.GetText(NoOfferTextKey)
                : sourceEquip == null ? texts.GetText(MissingTextKey) : texts.GetTextWithOneArg(MissingNamedTextKey, sourceEquip.GetName());
        if (missingOfferLabel != null) missingOfferLabel.text = targetEquip == null ? "" : texts.GetTextWithOneArg(ClaimGivesTextKey, PieceLine(targetEquip));
    }

    // "Gale Boots Lv.1 (Attack 60)": a piece's name, level and first
    // attribute.
    public static string PieceLine(Equip e)
    {
        string line = e.GetName() + " " + LevelPrefix + e.level;
        AttrChange[] attrs = e.GetAttrChanges();
        if (attrs != null && attrs.Length > 0 && attrs[0] != null)
            line += " (" + attrs[0].GetAttrLabel() + " " + attrs[0].value.ToString(System.Globalization.CultureInfo.InvariantCulture) + ")";
        return line;
    }

    private static void ShowSide(Equip e, UITextLabel name, UITextLabel level, UIWidget icon, UIAtlasSprite frame, UITextLabel attrName, UITextLabel attrValue)
    {
        if (e == null) return;
        if (name != null) name.text = e.GetName();
        if (level != null) level.text = LevelPrefix + e.level;
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(e.GetQuality());
        if (icon != null) ResourcesManager.get_Instance().LoadBundle(EquipAttrWindow.IconPrefix + e.GetIconId(), icon);
        AttrChange[] attrs = e.GetAttrChanges();
        if (attrs == null || attrs.Length == 0 || attrs[0] == null) return;
        if (attrName != null) attrName.text = attrs[0].GetAttrLabel();
        if (attrValue != null) attrValue.text = attrs[0].value.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    public bool IsClaimed()
    {
        NoticeFlagRecord f = offer == null ? null : NoticeDataManager.GetInstance().GetData(offer.sid) as NoticeFlagRecord;
        return f != null && f.flag;
    }

    // Why the claim is shut, as the key of its words, or null while it is
    // open: the source held is remade instead, a claimed offer is not
    // claimed again, and an offer whose new piece the content does not know
    // has nothing to claim.
    public static string ClaimShutKey(bool hasSource, bool claimed, bool targetKnown)
    {
        if (hasSource) return ClaimHeldTextKey;
        if (claimed) return ClaimTakenTextKey;
        return targetKnown ? null : NoOfferTextKey;
    }

    // "Remaking costs 2000 gold; each Remake Stone you hold saves 200.": the
    // gold a remake takes with no material, and what each material held
    // takes off it.
    public static string CostNote(RemakeOffer def)
    {
        if (def == null || def.totalCost <= 0) return "";
        TextTableManager texts = TextTableManager.GetInstance();
        PropSampleManager props = PropSampleManager.GetInstance();
        PropSample material = def.propSid > 0 && def.unitValue > 0 && !props.IsRowMissing(def.propSid) ? props.GetSample(def.propSid) : null;
        string name = material == null ? null : material.name;
        if (string.IsNullOrEmpty(name)) return texts.GetTextWithOneArg(CostNotePlainTextKey, def.totalCost);
        return texts.GetTextWithThreeArgs(CostNoteTextKey, def.totalCost, name, def.unitValue);
    }

    public void UpdateButtons()
    {
        if (viewSourceButton != null) viewSourceButton.SetDisabled(false);
        if (viewTargetButton != null)
        {
            viewTargetButton.SetDisabled(true);
            viewTargetButton.offText = Text(TargetViewShutTextKey);
        }
        if (claimButton != null)
        {
            string shut = ClaimShutKey(hasSource, IsClaimed(), targetEquip != null);
            claimButton.SetDisabled(shut != null);
            claimButton.offText = shut == null ? null : Text(shut);
            if (claimNoteLabel != null) claimNoteLabel.text = hasSource ? Text(ClaimHeldNoteTextKey) : "";
        }
        if (costNoteLabel != null) costNoteLabel.text = hasSource ? CostNote(remakeDef) : "";
        if (remakeButton != null) remakeButton.SetDisabled(!hasSource);
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case ClaimName: OnClaim(); return;
            case RemakeName: OnRemake(); return;
            case ViewSourceName: ViewDetail(sourceEquip); return;
            case ViewTargetName: ViewDetail(targetEquip); return;
        }
        MaskWindow.Unlock();
    }

    private void ViewDetail(Equip e)
    {
        if (e == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenWindowWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(e, DetailMode, null); });
    }

    private static int VipLevel { get { return PlayerManager.GetInstance().player.vipLevel; } }

    public static bool StorageFull()
    {
        StorageManager storage = StorageManager.GetInstance();
        return storage.GetEquipItems().Count + 1 > storage.GetEquipCapacity();
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private static string Text(string key, int arg) { return TextTableManager.GetInstance().GetTextWithOneArg(key, arg); }

    public void OnClaim()
    {
        if (remakeDef == null || offer == null)
        {
            MaskWindow.Unlock();
            return;
        }
        // The source among the VIP gifts not yet taken: the gift is the way
        // to it.
        int giftLevel = VipManager.GetInstance().FindUnclaimedGiftLevel(SourceSid);
        if (giftLevel > 0)
        {
            // Below the gift's level the message names the gift's level: the
            // claim's own level may be one the player has already.
            if (VipLevel < giftLevel)
            {
                MessageWindow.Show(Text(ClaimVipTextKey, giftLevel));
                return;
            }
            EquipRemakeWindow self = this;
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(GiftVipTextKey, giftLevel), delegate
                {
                    WindowManager.get_Instance().OpenWindowWithCallback<VipWindow>(delegate(VipWindow vip)
                    {
                        vip.onClosedCallbacks.Add(delegate { if (!self.isDestroyed) { self.ShowWindow(); self.Refresh(); } });
                    });
                });
            });
            return;
        }
        if (VipLevel < remakeDef.claimVipLevel)
        {
            MessageWindow.Show(Text(ClaimVipTextKey, remakeDef.claimVipLevel));
            return;
        }
        if (StorageFull())
        {
            MessageWindow.Show(Text(StorageFullTextKey));
            return;
        }
        if (!offer.IsOpen())
        {
            MessageWindow.Show(Text(CannotClaimTextKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<EquipRemakePort>().Claim(offer.sid, OnClaimReply);
    }

    public void OnClaimReply()
    {
        if (offer != null) NoticeDataManager.GetInstance().PutData(offer.sid, new NoticeFlagRecord(offer.sid, true));
        EquipRemakeWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(ClaimedTextKey), delegate
            {
                if (self.isDestroyed) return;
                self.CloseWindow();
                WindowManager.get_Instance().OpenWindowWithCallback<MailWindow>(delegate(MailWindow mail)
                {
                    mail.SelectTab(MailWindow.MailTab);
                    mail.onClosedCallbacks.Add(delegate { if (!self.isDestroyed) { self.ShowWindow(); self.Refresh(); } });
                });
            });
        });
    }

    public void OnRemake()
    {
        if (remakeDef == null || offer == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int state = GetSourceState(SourceSid);
        if (state == InTempStore || state == InMail)
        {
            WindowManager.get_Instance().ShowMessageLine(Text(state == InTempStore ? InTempStoreTextKey : InMailTextKey));
            return;
        }
        if (StorageFull())
        {
            MessageWindow.Show(Text(StorageFullTextKey));
            return;
        }
        if (VipLevel < remakeDef.remakeVipLevel)
        {
            MessageWindow.Show(Text(RemakeVipTextKey, remakeDef.remakeVipLevel));
            return;
        }
        if (!hasSource)
        {
            MessageWindow.Show(Text(NoSourceTextKey));
            return;
        }
        Prop material = PropManager.GetInstance().CreatePropBySid(remakeDef.propSid);
        RemakeOffer def = remakeDef;
        Equip piece = FirstStored(def.sourceSid);
        string remade = piece == null ? null : piece.GetName();
        WindowManager.get_Instance().OpenPopupWithCallback<RemakeBuyWindow>(delegate(RemakeBuyWindow w) { w.Init(material, def.unitValue, def.totalCost, OnBuyResult, remade); });
    }

    public void OnBuyResult(MessageHandle result)
    {
        if (result == null || result.dismissed != 0 || offer == null) return;
        PortRegistry.get_Instance().GetPort<EquipRemakePort>().Remake(offer.sid, result.value, OnRemakeReply);
    }

    // The window goes when the player has read the message: closed at once
    // it would take the message with it.
    public void OnRemakeReply()
    {
        EquipRemakeWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(RemadeTextKey), delegate { if (!self.isDestroyed) self.CloseWindow(); });
        });
        MaskWindow.Unlock();
    }
}
