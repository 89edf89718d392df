// The hallows strengthening: the hallows' level on experience curve 4, a bar
// that runs from the old experience to the new, the day's free uses left
// and the names and held counts of the three material props, and the first army's
// strength counting up to its current value. A strengthening uses a free
// use or a prop and is decided by the server; a level gained plays the
// level-up effect of the old level's band and keeps the screen locked for
// two seconds. The experience runs in 64 bits.
using System;
using NuvraEngine;

public class IntensifyHallowsWindow : TitledWindow
{
    public const string TitleKey = "title_intensify_hallows";
    public const string SingleButton = "strengthenOnce";
    public const string SecondButton = "strengthenMore";
    public const string LevelTextKey = "hallows_level";
    public const string FreeTextKey = "hallows_free";
    public const string FreeVipTextKey = "hallows_free_vip";
    public const string VipLevelTextKey = "hallows_vip_level";
    public const string MaxLevelTextKey = "hallows_max_level";
    public const string NoMaterialTextKey = "hallows_no_material";
    public const string NoMaterialGoKey = "hallows_no_material_go";
    public const string NoMaterialCancelKey = "hallows_no_material_cancel";
    public const string LevelUpEffect = "Effect/UiEffect/cardLevelUp";
    public const string BandEffectPrefix = "Effect/UiEffect/hallowsLevelUp";
    public const string PropIconPrefix = "icon/";
    public static readonly int[] MaterialSids = { 71041, 71042, 71043 };
    public const int Curve = LevelExpSampleManager.BeastCurve;
    public const int StrengthenSound = 600013;
    public const float LevelUpHold = 2.0f;
    public const int PowerSteps = 20;

    public ExpBar expBar;
    public UITextLabel levelLabel;
    public UITextLabel progressLabel;
    public UITextLabel descriptionLabel;
    public UITextLabel[] propCountLabels = new UITextLabel[0];
    public UITextureImage[] propIcons = new UITextureImage[0];
    public UIWidget clickHint;
    public Transform effectAnchor;
    public UITextLabel powerLabel;
    [NonSerialized] public Prop[] heldProps = new Prop[3];
    [NonSerialized] public LevelChangeInfo barData;
    [NonSerialized] public int requestOnBegin = 1;
    [NonSerialized] public int freeLimit;
    [NonSerialized] public int vipBonus;
    [NonSerialized] public long exp;
    [NonSerialized] public long newExp;
    [NonSerialized] public int maxLevel;
    [NonSerialized] public int shownLevel;
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerCounting;
    [NonSerialized] public int strengthenings;
    [NonSerialized] public int lastBand = -1;
    [NonSerialized] public int seenPropVersion = -1;

    private static Action<ExChangeWindow> sourceSetUp;
    private static LevelExpSampleManager Curves { get { return LevelExpSampleManager.GetInstance(); } }
    private static BeastEvolveManager Hallows { get { return BeastEvolveManager.GetInstance(); } }
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    public override string TitleTextKey { get { return TitleKey; } }

    public override void PlayOpenSound() { }

    public override void OnBegin()
    {
        if (requestOnBegin == 1) PortRegistry.get_Instance().GetPort<BeastHallowsPort>().Access(OnState);
        else OnState();
        GuideManager.GetInstance().ShowGuide();
        GuideManager.GetInstance().ContinueSubGuide();
        MaskWindow.Unlock();
    }

    public void OnState()
    {
        if (isDestroyed) return;
        exp = Hallows.GetHallowsExp();
        barData = BarData(exp, exp);
        if (expBar != null) expBar.SetExp(barData);
        if (progressLabel != null) progressLabel.text = Curves.GetProgressText(Curve, exp);
        shownLevel = Curves.GetLevelForExp(Curve, exp);
        ShowLevel();
        RefreshTexts();
    }

    // The bar's record from one experience to another on curve 4.
    public static LevelChangeInfo BarData(long from, long to)
    {
        LevelExpSampleManager curves = Curves;
        int a = curves.GetLevelForExp(Curve, from), b = curves.GetLevelForExp(Curve, to);
        return new LevelChangeInfo
        {
            oldExp = from, oldLevel = a,
            oldLevelStartExp = curves.GetLevelStartExp(Curve, a), oldNextLevelExp = curves.GetNextLevelExp(Curve, a),
            newExp = to, newLevel = b,
            newLevelStartExp = curves.GetLevelStartExp(Curve, b), newNextLevelExp = curves.GetNextLevelExp(Curve, b),
        };
    }

    private void ShowLevel()
    {
        if (levelLabel != null) levelLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(LevelTextKey, shownLevel);
    }

    public void RefreshTexts()
    {
        freeLimit = Hallows.GetFreeLimit();
        int free = Math.Max(0, Hallows.GetFreeLeft());
        Player p = PlayerManager.GetInstance().player;
        TextTableManager texts = TextTableManager.GetInstance();
        if (descriptionLabel != null)
        {
            if (p.vipLevel > 0)
            {
                vipBonus = Hallows.GetVipFreeBonus();
                descriptionLabel.text = texts.GetTextWithThreeArgs(FreeVipTextKey, free, freeLimit, texts.GetTextWithOneArg(VipLevelTextKey, p.vipLevel));
            }
            else descriptionLabel.text = texts.GetTextWithTwoArgs(FreeTextKey, free, freeLimit);
        }
        ResourcesManager resources = ResourcesManager.get_Instance();
        PropSampleManager samples = PropSampleManager.GetInstance();
        for (int i = 0; i < MaterialSids.Length; i++)
            if (resources != null && i < propIcons.Length && propIcons[i] != null && !samples.IsRowMissing(MaterialSids[i]))
                resources.LoadBundle(PropIconPrefix + samples.GetSample(MaterialSids[i]).iconId, propIcons[i]);
        RefreshPropCounts();
    }

    // With no free strengthening and no material left the two buttons grey;
    // their tap still says why and offers the way to get more.
    public const string UsableSprite = "btn_blue_normal";
    public const string UnusableSprite = "btn_blue_disabled";

    private void ShowButtonsUsable()
    {
        string sprite = HasMaterialOrFreeUse() ? UsableSprite : UnusableSprite;
        foreach (string name in new[] { SingleButton, SecondButton })
        {
            Transform t = transform.Find("Content/" + name);
            ButtonBase b = t == null ? null : t.GetComponent<ButtonBase>();
            if (b != null) b.SetSpriteName(sprite);
        }
    }

    // The held props; the server's push of the props used comes after its
    // reply, so a change of the prop storage shows them again.
    private void RefreshPropCounts()
    {
        StorageManager storage = StorageManager.GetInstance();
        seenPropVersion = storage.propVersion;
        for (int i = 0; i < MaterialSids.Length; i++)
        {
            heldProps[i] = storage.GetProp(MaterialSids[i]);
            if (i >= propCountLabels.Length || propCountLabels[i] == null) continue;
            // The material's name with the count held, none held written 0.
            PropSampleManager samples = PropSampleManager.GetInstance();
            string name = samples.IsRowMissing(MaterialSids[i]) ? "" : samples.GetSample(MaterialSids[i]).name;
            int held = heldProps[i] == null ? 0 : heldProps[i].count;
            if (string.IsNullOrEmpty(name)) propCountLabels[i].text = GoodsIconButton.CountText(held);
            else GoodsIconButton.FitNameAndCount(propCountLabels[i], name, held);
        }
        ShowButtonsUsable();
    }

    public override void ButtonClicked(string name)
    {
        if (clickHint != null) clickHint.alpha = 0f;
        switch (name)
        {
            case CloseButton:
                CloseWindow();
                return;
            case SingleButton:
                TryStrengthen(1);
                return;
            case SecondButton:
                GuideManager.GetInstance().ContinueSubGuide();
                TryStrengthen(2);
                return;
        }
        MaskWindow.Unlock();
    }

    public bool HasMaterialOrFreeUse()
    {
        foreach (int sid in MaterialSids)
            if (StorageManager.GetInstance().GetProp(sid) != null) return true;
        return Hallows.GetFreeLeft() > 0;
    }

    private void TryStrengthen(int type)
    {
        maxLevel = Curves.GetMaxLevel(Curve);
        if (shownLevel >= maxLevel)
        {
            MessageWindow.Show(Text(MaxLevelTextKey));
            MaskWindow.Unlock();
            return;
        }
        if (HasMaterialOrFreeUse())
        {
            GuideManager.GetInstance().NextGuideStep();
            GuideManager.GetInstance().HideGuideObjects();
            Strengthen(type);
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.InitAlt(true, 2, Text(NoMaterialCancelKey), Text(NoMaterialGoKey), Text(NoMaterialTextKey), OnNoMaterialAnswer);
        });
        MaskWindow.Unlock();
    }

    public void Strengthen(int type)
    {
        SoundManager.GetInstance().PlaySound(StrengthenSound);
        shownLevel = Curves.GetLevelForExp(Curve, exp);
        ShowLevel();
        PortRegistry.get_Instance().GetPort<BeastHallowsPort>().Strengthen(type, OnStrengthened);
    }

    public void OnStrengthened()
    {
        if (isDestroyed) { MaskWindow.Unlock(); return; }
        strengthenings++;
        newExp = Hallows.GetHallowsExp();
        PlayLevelUp();
        barData = BarData(exp, newExp);
        if (expBar != null)
        {
            expBar.SetExp(barData);
            expBar.SetLevelUpCallback(OnBarLevelUp);
        }
        if (progressLabel != null) progressLabel.text = Curves.GetProgressText(Curve, newExp);
        shownLevel = Curves.GetLevelForExp(Curve, exp);
        // A reply without experience keeps the experience shown.
        if (newExp != 0) exp = newExp;
        RefreshTexts();
    }

    // The level-up band of an old level: 0 up to 30, 1 up to 60, 2 up to
    // 80, 3 above.
    public static int EffectBand(int oldLevel)
    {
        if (oldLevel <= 30) return 0;
        if (oldLevel <= 60) return 1;
        if (oldLevel <= 80) return 2;
        return 3;
    }

    // No level gained: the lock goes at once. A gained level plays the
    // band's effect and the level's; an effect that does not load still
    // frees the lock after the hold.
    private void PlayLevelUp()
    {
        if (Curves.GetLevelForExp(Curve, newExp) <= shownLevel)
        {
            lastBand = -1;
            MaskWindow.Unlock();
            return;
        }
        lastBand = EffectBand(shownLevel);
        EffectManager effects = EffectManager.GetInstance();
        try
        {
            PlayFirstChild(effects.PlayUiEffect(effectAnchor != null ? effectAnchor : transform, BandEffectPrefix + lastBand, null));
            PlayFirstChild(effects.PlayUiEffect(levelLabel != null ? levelLabel.transform : transform, LevelUpEffect, null));
        }
        catch (Exception e) { Log.Error("the hallows level-up effect failed", e); }
        StartCoroutine(SceneLoader.DelayCall(MaskWindow.Unlock, LevelUpHold));
    }

    private static void PlayFirstChild(Component effect)
    {
        if (effect == null || effect.transform.childCount == 0) return;
        ParticleSystem particles = effect.transform.GetChild(0).GetComponent<ParticleSystem>();
        if (particles != null) particles.Play();
    }

    public void OnBarLevelUp(int level)
    {
        shownLevel++;
        ShowLevel();
    }

    public void OnNoMaterialAnswer(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        if (sourceSetUp == null) sourceSetUp = OnSourceOpened;
        WindowManager.get_Instance().OpenWindowWithCallback(sourceSetUp);
    }

    public static void OnSourceOpened(ExChangeWindow w) { w.tabIndex = 0; }

    public void Update()
    {
        if (seenPropVersion >= 0 && seenPropVersion != StorageManager.GetInstance().propVersion) RefreshPropCounts();
        // Before the armies are read there is no strength to count to.
        Army first = ArmyManager.GetInstance().FirstArmy();
        if (first == null) return;
        targetPower = first.GetCombatPower();
        powerCounting = true;
        powerStep = Math.Max(1, Math.Abs(shownPower - targetPower) / PowerSteps);
        if (shownPower != targetPower)
            shownPower = shownPower < targetPower ? Math.Min(shownPower + powerStep, targetPower) : Math.Max(shownPower - powerStep, targetPower);
        if (powerLabel != null) powerLabel.text = shownPower.ToString();
    }
}
