// The star-up tab of the strengthening window: ten star levels make a
// tier; a star-up pays one material and money from the star table, and a
// completed tier sends the ten stars flying to the tier display.
using System;
using System.Collections;
using NuvraEngine;

public partial class EquipChangeWindow
{
    public const int StarsPerTier = 10;
    public const string LitStarChild = "Lit";
    public const string TierSuffixKey = "equip_star_tier_suffix";
    public const string LastStarKey = "equip_star_next_tier";
    public const string NextStarKey = "equip_star_next_star";
    public const string TierPrefix = "+";
    public const string StarMaxKey = "equip_star_max";
    public const string StarLevelKey = "equip_star_level_needed";
    public const string StarFailedKey = "equip_star_failed";
    public const string LevelPrefix = "Lv.";
    public const float TierEffectDelay = 0.8f;
    public const int StarSwitch = 5;
    public static readonly string[] RowCaptionKeys = { "equip_star_row_attr", "equip_star_row_attr", "equip_star_row_type", "equip_star_row_quality", "equip_star_row_level" };

    public GameObject[] stars = new GameObject[0];
    public GameObject tierLayout;
    public GameObject tierUpDisplay;
    public UITextLabel tierUpLabel;
    public UITextLabel currentTierLabel;
    public UITextLabel nextTierLabel;
    public UITextLabel nextStepLabel;
    public UITextLabel starNameLabel;
    public LabelPairView[] starRows = new LabelPairView[0];
    public GoodsIconButton[] materialIcons = new GoodsIconButton[0];
    public GameObject starMaterialIcon;
    public UITextLabel starMaterialCountLabel;
    public UITextLabel starMoneyLabel;
    public ButtonBase starUpButton;
    public GameObject starEffectPrefab;

    [NonSerialized] public int tierBeforeStarUp;
    [NonSerialized] public int materialHeld;
    [NonSerialized] public bool starLockHeld;

    public static int TierOf(int starLevel) { return starLevel / StarsPerTier; }
    public static int LitStarsOf(int starLevel) { return starLevel % StarsPerTier; }

    // The pieces of a sid that could be given up for a star-up: no stars,
    // no experience and worn by no card; the piece strengthened is not
    // its own material.
    public static int PlainCount(System.Collections.Generic.IEnumerable<Equip> held, int sid, Equip selected)
    {
        int n = 0;
        foreach (Equip e in held) if (e.sid == sid && IsPlain(e)) n++;
        if (selected != null && selected.sid == sid && IsPlain(selected)) n--;
        return Math.Max(0, n);
    }

    public static bool IsPlain(Equip e) { return e.GetEvolveValue() == 0 && e.exp == 0 && (e.stateBits & StateWorn) == 0; }

    public void BuildStarPanel()
    {
        if (equip == null)
        {
            ClearStarPanel();
            return;
        }
        Equip fresh = StorageManager.GetInstance().GetEquip(equip.uid);
        if (fresh != null) equip = fresh;
        int starLevel = equip.GetEvolveValue();
        int lit = LitStarsOf(starLevel), tier = TierOf(starLevel);
        for (int i = 0; i < stars.Length; i++) ShowLit(i, i < lit);
        if (lit >= 1) SoundManager.GetInstance().PlaySound(StarShownSound);
        if (nextStepLabel != null) nextStepLabel.text = WindowManager.Text(lit == StarsPerTier - 1 ? LastStarKey : NextStarKey);
        if (tierUpDisplay != null) tierUpDisplay.SetActive(tier >= 1);
        if (tierUpLabel != null) tierUpLabel.text = TierPrefix + tier;
        string suffix = WindowManager.Text(TierSuffixKey);
        if (currentTierLabel != null) currentTierLabel.text = tier + suffix;
        if (nextTierLabel != null) nextTierLabel.text = (tier + 1) + suffix;
        if (starNameLabel != null) starNameLabel.text = equip.GetName();
        AttrChange[] attrs = equip.GetAttrChanges();
        SetRow(0, attrs.Length > 0 ? attrs[0].value + "" : "", attrs.Length > 0 ? attrs[0].GetAttrLabel() : "");
        if (starRows.Length > 1 && starRows[1] != null)
        {
            starRows[1].gameObject.SetActive(attrs.Length > 1);
            if (attrs.Length > 1) SetRow(1, attrs[1].value + "", attrs[1].GetAttrLabel());
        }
        SetRow(2, TypeText(equip.GetEquipType()), WindowManager.Text(RowCaptionKeys[2]));
        SetRow(3, QualityManager.GetQualityLabel(equip.GetQuality()), WindowManager.Text(RowCaptionKeys[3]));
        SetRow(4, equip.level + "", WindowManager.Text(RowCaptionKeys[4]));
        BuildStarCost(starLevel, tier);
    }

    // The localised text of an equipment type 1..5, "" for another.
    public static string TypeText(int type)
    {
        string[] keys = EquipAttrWindow.PartTextKeys;
        return type >= 1 && type <= keys.Length ? WindowManager.Text(keys[type - 1]) : "";
    }

    private void SetRow(int i, string value, string caption)
    {
        if (i < starRows.Length && starRows[i] != null) starRows[i].SetTexts(value, caption);
    }

    private void ShowLit(int i, bool shown)
    {
        Transform child = i < stars.Length && stars[i] != null ? stars[i].transform.Find(LitStarChild) : null;
        if (child != null) child.gameObject.SetActive(shown);
    }

    // The material and money of the next star, and whether the player can
    // pay them; at the last star level, or without a row, there is none.
    private void BuildStarCost(int starLevel, int tier)
    {
        EquipStarRow row = EquipStarTable.GetInstance().GetRow(equip.sid);
        EquipStarStep step = row == null ? null : row.StepAt(starLevel);
        foreach (GoodsIconButton icon in materialIcons) if (icon != null) { icon.Reset(); icon.gameObject.SetActive(false); }
        bool enabled = step != null;
        if (step != null)
        {
            StorageManager storage = StorageManager.GetInstance();
            if (PropSampleManager.GetInstance().GetSample(step.materialSid) != null)
            {
                materialHeld = storage.GetPropCount(step.materialSid);
                ShowMaterial(0, PrizeSample.ConstructFromValues(PrizeSample.TypeItem, step.materialSid, step.materialCount));
            }
            else
            {
                int sid = EquipSampleManager.GetInstance().GetSample(step.materialSid) != null ? step.materialSid : equip.sid;
                materialHeld = PlainCount(storage.equips.items, sid, equip);
                ShowMaterial(1, PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, sid, step.materialCount));
            }
            if (starMaterialCountLabel != null) starMaterialCountLabel.text = materialHeld + "";
            Player me = PlayerManager.GetInstance().player;
            int money = me == null ? 0 : me.currency1;
            if (starMoneyLabel != null) { starMoneyLabel.gameObject.SetActive(true); starMoneyLabel.text = step.money + ""; }
            enabled = materialHeld >= step.materialCount && money >= step.money
                && (tier < 1 || TimedSwitchManager.GetInstance().IsOpenNow(StarSwitch));
        }
        if (starUpButton != null) starUpButton.SetDisabled(!enabled);
    }

    private void ShowMaterial(int index, PrizeSample prize)
    {
        if (index >= materialIcons.Length || materialIcons[index] == null) return;
        materialIcons[index].gameObject.SetActive(true);
        materialIcons[index].SetPrize(prize, prize.num);
    }

    public void ClearStarPanel()
    {
        for (int i = 0; i < stars.Length; i++) ShowLit(i, false);
        if (tierLayout != null) tierLayout.transform.localPosition = new Vector3(-23, 11, 0);
        if (tierUpDisplay != null) tierUpDisplay.SetActive(false);
        if (starMoneyLabel != null) { starMoneyLabel.text = "0"; starMoneyLabel.gameObject.SetActive(false); }
        if (starUpButton != null) starUpButton.SetDisabled(true);
        foreach (GoodsIconButton icon in materialIcons) if (icon != null) icon.Reset();
    }

    private void SendStarUp()
    {
        if (equip == null) { MaskWindow.Unlock(); return; }
        EquipStarRow row = EquipStarTable.GetInstance().GetRow(equip.sid);
        if (row == null || equip.GetEvolveValue() >= row.steps.Count)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(StarMaxKey));
            return;
        }
        if (PlayerLevel() < MinStarUpPlayerLevel)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(StarLevelKey));
            return;
        }
        if (!starUpReady) return;
        tierBeforeStarUp = TierOf(equip.GetEvolveValue());
        starUpReady = false;
        PortRegistry.get_Instance().GetPort<EquipStarUpPort>().Access(equip.uid, OnStarUpReply);
    }

    public void OnStarUpReply(bool success)
    {
        starUpReady = true;
        if (!success)
        {
            MaskWindow.Unlock();
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(StarFailedKey));
            return;
        }
        RefreshAll();
        BuildStarPanel();
        MaskWindow.Unlock();
        if (equip == null || TierOf(equip.GetEvolveValue()) <= tierBeforeStarUp) return;
        starLockHeld = true;
        MaskWindow.Lock();
        for (int i = 0; i < stars.Length; i++) ShowLit(i, true);
        SoundManager.GetInstance().PlaySound(TierUpSound);
        if (tierUpDisplay != null) tierUpDisplay.SetActive(false);
        if (GetInstanceID() == 0) { ShowTierEffect(); ReleaseStarLock(); return; }
        StartCoroutine(StarFlyRoutine(StarsPerTier));
        StartCoroutine(SceneLoader.DelayCall(ShowTierEffect, TierEffectDelay));
    }

    // The sounds of the star panel: a lit star shown, a tier completed and a
    // star arriving at the tier display.
    public const int StarShownSound = 148;
    public const int TierUpSound = 131;
    public const int StarArrivalSound = 138;
    public const float StarArrivalDelay = 0.4f;

    public void PlayStarArrivalSound() { SoundManager.GetInstance().PlaySound(StarArrivalSound); }

    public void ShowTierEffect()
    {
        if (tierUpDisplay != null) tierUpDisplay.SetActive(true);
    }

    // Each lit star, from the last, flies to the tier display; the screen
    // is held until the last has left.
    public IEnumerator StarFlyRoutine(int count)
    {
        count = Math.Min(count, StarsPerTier);
        yield return new WaitForSeconds(0.2f);
        for (int i = Math.Min(count, stars.Length) - 1; i >= 0; i--)
        {
            Transform lit = stars[i] == null ? null : stars[i].transform.Find(LitStarChild);
            if (lit != null && starEffectPrefab != null && tierUpDisplay != null)
            {
                GameObject flying = UIToolkitUtil.AddChild(lit.gameObject, starEffectPrefab);
                flying.name = LitStarChild;
                flying.SetActive(true);
                flying.transform.localScale = Vector3.one;
                Vector3[] path = { flying.transform.position, tierUpDisplay.transform.position };
                MotionTween.TweenToTransform(flying, MotionTween.MakeArgs("route", path, "span", 0.05f * (i + 1), "curve", MotionTween.EaseKind.Linear));
                StartCoroutine(SceneLoader.DelayCall(PlayStarArrivalSound, StarArrivalDelay));
            }
            yield return new WaitForSeconds(NuvraEngine.Random.Range(0.1f, 0.2f));
        }
        ReleaseStarLock();
    }

    private void ReleaseStarLock()
    {
        if (!starLockHeld) return;
        starLockHeld = false;
        MaskWindow.Unlock();
    }
}
