// The equipment dismantling window: the pieces that may be broken down
// (free, unstrengthened pieces of qualities 3 to 5 for any card with a
// dismantling record), several picked at a time, the yield of the pick as
// the owned amount and the gain of the strengthening stone and of money, a
// warning before valuable pieces go, one request with the picked pieces'
// uids and the result. The decisions are made from the numbers kept when
// the yield labels were written, never read back from the labels.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class EquipResolveWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ResolveName = "resolve";
    public const int GuideStep = 201006000;
    public const int ListKind = 2;
    public const int QualitySiftType = 2;
    public static readonly int[] SiftQualities = { 3, 4, 5 };
    public const int StonePropSid = 71196;
    public const int OverflowLimit = 999998;
    public const int WarnQuality = 4;
    public const int ResultSound = 600047;
    public const string ListStart = "equip";
    public const string UidSeparator = ",";
    public const string ColourStart = "[ffffff]";
    public const string ColourEnd = "[-]";
    public const string GainSeparator = "+";
    public const string ZeroText = "0";
    public const string WarningSeparator = "\n";
    public const string OverflowKey = "equip_resolve_overflow";
    public const string WarnQualityKey = "equip_resolve_warn_quality";
    public const string WarnLevelKey = "equip_resolve_warn_level";
    public const string WarnConfirmKey = "equip_resolve_warn_confirm";
    public const string ResultKey = "equip_resolve_result";
    public const string ResultFlagKey = "equip_resolve_result_again";
    public const string ResultPropKey = "equip_resolve_result_prop";
    public const string ResultMoneyKey = "equip_resolve_result_money";
    public const string NoGainText = "0";
    public const string ResultSeparator = "\n";
    public static readonly Vector3 WarningAt = new Vector3(-190f, 45f, 0f);

    public GameObject hintObject;
    public GameObject equipPrefab;
    public ResolveEquipList equipList;
    public ButtonBase resolveButton;
    // One label per yield: [0] the stone, [1] money.
    public UITextLabel[] awardLabels;
    [NonSerialized] public List<Equip> sortedEquips = new List<Equip>();
    [NonSerialized] public List<Equip> candidates = new List<Equip>();
    [NonSerialized] public readonly List<Equip> selected = new List<Equip>();
    [NonSerialized] public int[] awardPropIds = { StonePropSid };
    [NonSerialized] public Color textColor = new Color(1.0f, 0.98f, 0.7f, 1.0f);
    [NonSerialized] public Color shadowColor = new Color(0.3f, 0.25f, 0.14f, 1.0f);
    [NonSerialized] public bool resultFlag;
    // What the labels show: per yield the owned amount and the gain of the
    // pick (0 without one).
    [NonSerialized] public long[] owned = new long[2];
    [NonSerialized] public int[] shownGains = new int[2];
    // The gains the last request was sent with, for its result.
    [NonSerialized] public int[] sentGains;

    private static Action<MessageWindow> overflowSetUp;

    public bool IsSelected(Equip equip) { return equip != null && selected.Contains(equip); }

    public void Select(Equip equip)
    {
        if (equip != null && !selected.Contains(equip)) selected.Add(equip);
        UpdatePreview();
    }

    public void Deselect(Equip equip)
    {
        selected.Remove(equip);
        UpdatePreview();
    }

    public void DisableResolve()
    {
        SetResolveEnabled(false);
        ShowPreview(null);
    }

    public void SetHintVisible(bool visible)
    {
        if (hintObject != null) hintObject.SetActive(visible);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep)) guide.ShowGuide();
        MaskWindow.Unlock();
        LoadList();
    }

    public override void Refresh() { Reset(); }

    public void LoadList()
    {
        SortCondition condition = new SortCondition();
        condition.siftConditions = new[] { new Condition(QualitySiftType, SiftQualities) };
        condition.sortCondition = SortConditionManager.GetInstance().GetCondition(ListKind).sortCondition;
        sortedEquips = SortManager.GetInstance().SortEquips(StorageManager.GetInstance().GetEquipItems(), condition);
        candidates = BuildCandidates(sortedEquips);
        if (equipList != null)
        {
            equipList.ownerWindow = this;
            equipList.SetEquips(candidates);
        }
        UpdatePreview();
    }

    // The pieces offered: none worn or locked (state bits 0 and 1, or -1),
    // none strengthened, none without a dismantling record, and only pieces
    // any card may wear. A piece whose sample is missing stays.
    public static List<Equip> BuildCandidates(List<Equip> list)
    {
        List<Equip> result = new List<Equip>();
        if (list == null) return result;
        EquipSampleManager samples = EquipSampleManager.GetInstance();
        foreach (Equip e in list)
        {
            if (e == null) continue;
            if (e.stateBits == -1 || (e.stateBits & 1) != 0 || (e.stateBits & 2) != 0 || e.exp > 0) continue;
            if (!samples.IsRowMissing(e.sid))
            {
                EquipSample s = samples.GetSample(e.sid);
                if (s.resolveGroups == null) continue;
                if (s.wearerList == null || s.wearerList.Length != 1 || s.wearerList[0] != 0) continue;
            }
            result.Add(e);
        }
        return result;
    }

    // What the picked pieces yield, slot by slot: each piece's dismantling
    // record at its evolution value; a value beyond the record yields
    // nothing.
    public static int[] GainsOf(List<Equip> pieces)
    {
        int[] gains = new int[2];
        if (pieces == null) return gains;
        EquipSampleManager samples = EquipSampleManager.GetInstance();
        foreach (Equip e in pieces)
        {
            if (e == null || samples.IsRowMissing(e.sid)) continue;
            int[][] groups = samples.GetSample(e.sid).resolveGroups;
            int v = e.GetEvolveValue();
            if (groups == null || v < 0 || v >= groups.Length || groups[v] == null) continue;
            for (int i = 0; i < gains.Length && i < groups[v].Length; i++) gains[i] += groups[v][i];
        }
        return gains;
    }

    public void UpdatePreview()
    {
        int[] gains = GainsOf(selected);
        ShowPreview(gains);
        SetResolveEnabled(HasGain(shownGains));
    }

    public static bool HasGain(int[] gains)
    {
        if (gains == null) return false;
        foreach (int g in gains) if (g > 0) return true;
        return false;
    }

    // A shut Dismantle says, when tapped, why: no piece chosen, or the
    // chosen pieces give nothing.
    public const string NoneChosenKey = "equip_resolve_none_chosen";
    public const string NoGainKey = "equip_resolve_no_gain";

    private void SetResolveEnabled(bool on)
    {
        if (resolveButton == null) return;
        resolveButton.SetDisabled(!on);
        resolveButton.offText = on ? null : WindowManager.Text(selected.Count == 0 ? NoneChosenKey : NoGainKey);
    }

    public void ShowPreview(int[] gains)
    {
        for (int i = 0; i < shownGains.Length; i++) shownGains[i] = gains != null && i < gains.Length ? gains[i] : 0;
        Prop stone = StorageManager.GetInstance().GetProp(awardPropIds[0]);
        owned[0] = stone == null ? 0 : stone.count;
        owned[1] = PlayerManager.GetInstance().player.currency1;
        for (int i = 0; i < owned.Length; i++) SetLabel(i, YieldText(owned[i], shownGains[i]));
        if (yieldHeading != null) yieldHeading.text = TextTableManager.GetInstance().GetTextWithOneArg(YieldHeadingKey, selected.Count);
    }

    // Over the figures: they are what the player holds, and after a plus
    // what the pieces chosen so far (counted) would give.
    public UITextLabel yieldHeading;
    public const string YieldHeadingKey = "equip_resolve_yield_heading";

    // "owned+gain" in the yield colour; a yield the player has none of
    // shows 0 before its gain, and without a gain the zero alone.
    public static string YieldText(long have, int gain)
    {
        string n = have.ToString(CultureInfo.InvariantCulture);
        if (have > 0) return ColourStart + n + (gain != 0 ? GainSeparator + gain.ToString(CultureInfo.InvariantCulture) : "") + ColourEnd;
        if (gain != 0) return ColourStart + ZeroText + GainSeparator + gain.ToString(CultureInfo.InvariantCulture) + ColourEnd;
        return ZeroText;
    }

    private void SetLabel(int i, string text)
    {
        UITextLabel label = awardLabels != null && i < awardLabels.Length ? awardLabels[i] : null;
        if (label == null) return;
        label.text = text;
        label.color = textColor;
    }

    // Whether a yield would bring what the player holds above the limit.
    public static bool Overflows(long[] have, int[] gains)
    {
        for (int i = 0; i < have.Length && i < gains.Length; i++)
            if (gains[i] != 0 && have[i] + gains[i] > OverflowLimit) return true;
        return false;
    }

    private bool CheckOverflow()
    {
        if (!Overflows(owned, shownGains)) return false;
        if (overflowSetUp == null)
            overflowSetUp = delegate(MessageWindow w)
            {
                w.Init(2, WindowManager.Text(WindowManager.ConfirmTextKey), WindowManager.Text(WindowManager.CancelTextKey),
                    WindowManager.Text(OverflowKey), OnOverflowAnswer);
            };
        WindowManager.get_Instance().OpenPopupWithCallback(overflowSetUp);
        return true;
    }

    // The bag, where the stones can be used up first.
    private static void OnOverflowAnswer(MessageHandle answer)
    {
        if (answer != null && answer.resultCode == 1) WindowManager.get_Instance().OpenWindow<StoreWindow>();
    }

    // The warning lines for the pick: valuable pieces, strengthened pieces,
    // then the question; "" when neither applies.
    public static string BuildWarning(List<Equip> pieces, string quality, string level, string confirm)
    {
        string text = "";
        if (pieces.Exists(e => e != null && e.GetSample() != null && e.GetQuality() >= WarnQuality)) text += WarningSeparator + quality;
        if (pieces.Exists(e => e != null && e.level > 1)) text += WarningSeparator + level;
        return text.Length == 0 ? "" : text + WarningSeparator + confirm;
    }

    public static string BuildUidList(List<Equip> pieces)
    {
        string list = ListStart;
        foreach (Equip e in pieces) list += UidSeparator + e.uid;
        return list;
    }

    private void SendResolve()
    {
        sentGains = (int[])shownGains.Clone();
        PortRegistry.get_Instance().GetPort<ItemResolvePort>().Access(BuildUidList(selected), OnResolveReply);
    }

    public void OnResolveReply()
    {
        string text = BuildResultText(WindowManager.Text(resultFlag ? ResultFlagKey : ResultKey), sentGains ?? new int[2]);
        EquipResolveWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            GuideManager.GetInstance().ShowGuide();
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, delegate { if (!self.isDestroyed) self.Reset(); });
        });
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(ResultSound);
    }

    public string BuildResultText(string prefix, int[] gains)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        PropSampleManager props = PropSampleManager.GetInstance();
        string name = props.IsRowMissing(awardPropIds[0]) ? "" : props.GetSample(awardPropIds[0]).name;
        string stones = gains[0] != 0 ? gains[0].ToString(CultureInfo.InvariantCulture) : NoGainText;
        string money = gains[1] != 0 ? gains[1].ToString(CultureInfo.InvariantCulture) : NoGainText;
        return prefix + ResultSeparator + texts.GetTextWithTwoArgs(ResultPropKey, name, stones) + texts.GetText(ResultMoneyKey) + money;
    }

    public void Reset()
    {
        resultFlag = false;
        SetResolveEnabled(false);
        ShowPreview(null);
        selected.Clear();
        LoadList();
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                SellWindow sell = previousWindow as SellWindow;
                CloseWindow();
                if (sell != null && !sell.isDestroyed) sell.Refresh();
                return;
            case ResolveName:
                if (selected.Count == 0 || !HasGain(shownGains)) break;
                if (CheckOverflow()) return;
                TextTableManager texts = TextTableManager.GetInstance();
                string warning = BuildWarning(selected, texts.GetText(WarnQualityKey), texts.GetText(WarnLevelKey), texts.GetText(WarnConfirmKey));
                if (warning.Length == 0) { SendResolve(); return; }
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
                {
                    w.Init(2, WindowManager.Text(WindowManager.ConfirmTextKey), WindowManager.Text(WindowManager.CancelTextKey), warning, OnConfirm);
                    if (w.messageLabel != null)
                    {
                        w.messageLabel.pivot = (UIWidget.Pivot)3;
                        w.messageLabel.alignment = 1;
                    }
                    w.transform.localPosition = WarningAt;
                });
                return;
        }
        MaskWindow.Unlock();
    }

    // The warning's answer: the close button (0) sends nothing; a missing
    // answer frees the screen.
    public void OnConfirm(MessageHandle answer)
    {
        if (answer == null) { MaskWindow.Unlock(); return; }
        if (answer.resultCode != 0) SendResolve();
    }
}
