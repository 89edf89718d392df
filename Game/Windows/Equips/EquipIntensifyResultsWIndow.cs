// What a strengthening did to a piece: its icon, quality frame and name,
// the experience bar running from the old level to the new, the level line
// counting up with an effect at each level gained, the experience line and
// the change of the piece's first two attributes. The close refreshes the
// strengthening window beneath on the piece; the go-on keeps strengthening
// the same piece.
using System;
using System.Globalization;
using NuvraEngine;

public class EquipIntensifyResultsWIndow : TitledWindow
{
    public const string ContinueButton = "Continue";
    public const string TitleKey = "equip_intensify_result_title";
    public const string LevelSeparator = "/";
    public const string ExpSeparator = "/";
    public const string GainLiteral = " +";
    public const string MaxLevelKey = "equip_intensify_result_max";
    public const string NoLevelKey = "equip_intensify_result_no_level";
    public const string LevelUpEffect = EquipChangeWindow.MainSlotEffect;
    public const int GuideLevel = 6;
    public const int GuideStep = 124009000;
    public const int ReportedStep = 38;

    public ExpBar expBar;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel attrNameLabel;
    public UITextLabel attrValueLabel;
    public UITextLabel attr2Label;
    [NonSerialized] public Equip equip;
    public UITextLabel expLabel;
    [NonSerialized] public int shownLevel;
    [NonSerialized] public int lastLevel;
    [NonSerialized] public long nextLevelExp;
    [NonSerialized] public long expGained;
    [NonSerialized] public IntensifySnapshot snapshot;
    [NonSerialized] public int levelUps;

    public override string TitleTextKey { get { return TitleKey; } }

    // The bar still runs to the level the piece reached.
    public override bool Settling { get { return HasObject && expBar != null && expBar.Filling; } }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    public static string LevelText(int level, int maxLevel) { return EquipChangeItemButton.LevelPrefix + Number(level) + LevelSeparator + Number(maxLevel); }

    // An attribute's line: its value before and what the strengthening
    // added.
    public static string GainText(int before, int after) { return Number(before) + GainLiteral + Number(after - before); }

    // The bar measures what the line under it says: the piece's whole
    // experience against the next level's whole requirement, so "200/240"
    // stands under a bar five sixths full (each level it passes starts it
    // again from empty).
    public static LevelChangeInfo ChangeOf(IntensifySnapshot s)
    {
        if (s == null) return null;
        return new LevelChangeInfo
        {
            oldLevel = s.levelBefore, oldExp = s.expBefore, oldNextLevelExp = s.nextLevelExpBefore, oldLevelStartExp = 0,
            newLevel = s.levelAfter, newExp = s.expAfter, newNextLevelExp = s.nextLevelExpAfter, newLevelStartExp = 0,
        };
    }

    public void Init(Equip value, IntensifySnapshot before)
    {
        equip = value;
        snapshot = before;
        if (value == null || before == null) return;
        if (iconTexture != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(EquipAttrWindow.IconPrefix + value.GetIconId(), iconTexture);
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(value.GetQuality());
        int max = value.GetMaxLevel();
        shownLevel = before.levelBefore;
        lastLevel = before.levelBefore;
        if (levelLabel != null) levelLabel.text = LevelText(shownLevel, max);
        if (nameLabel != null) nameLabel.text = value.GetName();
        AttrChange[] old = value.GetAttrChangesAtLevel(before.levelBefore);
        AttrChange[] now = value.GetAttrChangesAtLevel(before.levelAfter);
        if (attrNameLabel != null) attrNameLabel.text = "";
        if (attrValueLabel != null) attrValueLabel.text = "";
        if (attr2Label != null) attr2Label.text = "";
        if (old.Length > 0)
        {
            if (attrNameLabel != null) attrNameLabel.text = old[0].GetAttrLabel();
            if (attrValueLabel != null) attrValueLabel.text = GainText(old[0].value, ValueOf(now, old[0].key));
        }
        if (old.Length > 1 && attr2Label != null)
            attr2Label.text = old[1].GetAttrLabel() + " " + GainText(old[1].value, ValueOf(now, old[1].key));
        // Attributes rise with levels: a strengthening short of the next
        // level says why its "+0" is nothing.
        else if (old.Length > 0 && attr2Label != null && before.levelAfter == before.levelBefore)
            attr2Label.text = TextTableManager.GetInstance().GetText(NoLevelKey);
        expGained = before.expAfter;
        nextLevelExp = before.nextLevelExpBefore;
        if (expLabel != null) expLabel.text = Number(expGained) + ExpSeparator + Number(nextLevelExp);
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnLevelUp);
            expBar.SetStepCallback(OnExpStep);
            expBar.SetExp(ChangeOf(before));
        }
    }

    private static int ValueOf(AttrChange[] list, string key)
    {
        foreach (AttrChange c in list) if (c != null && c.key == key) return c.value;
        return 0;
    }

    public void OnLevelUp(int level)
    {
        if (equip == null) return;
        levelUps++;
        shownLevel++;
        if (iconTexture != null) EffectManager.GetInstance().PlayUiEffect(iconTexture.transform, LevelUpEffect, null);
        int max = equip.GetMaxLevel();
        if (levelLabel != null) levelLabel.text = LevelText(shownLevel, max);
        lastLevel = shownLevel;
        if (lastLevel >= max)
        {
            if (expLabel != null) expLabel.text = TextTableManager.GetInstance().GetText(MaxLevelKey);
            return;
        }
        nextLevelExp = LevelExpSampleManager.GetInstance().GetNextLevelExp(equip.GetExpCurve(), lastLevel);
        if (expLabel != null) expLabel.text = Number(expGained) + ExpSeparator + Number(nextLevelExp);
    }

    public void OnExpStep(int amount)
    {
        if (equip != null && lastLevel >= equip.GetMaxLevel()) return;
        if (expLabel != null) expLabel.text = Number(expGained) + ExpSeparator + Number(nextLevelExp);
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton)
        {
            Player me = PlayerManager.GetInstance().player;
            GuideManager guide = GuideManager.GetInstance();
            if (me != null && me.level == GuideLevel && guide.IsCurrentStep(GuideStep)) GameController.ReportGameStep(ReportedStep);
            Equip shown = equip;
            EquipChangeWindow open = EquipChangeWindow.FindOpen();
            CloseWindow();
            if (open != null) open.RefreshWithEquip(shown);
            guide.NextGuideStep();
            guide.ShowGuide();
            return;
        }
        if (name != ContinueButton)
        {
            base.ButtonClicked(name);
            return;
        }
        Equip kept = equip;
        CloseWindow();
        MaskWindow.Unlock();
        EquipChangeWindow standing = EquipChangeWindow.FindOpen();
        if (standing != null) standing.ContinueWithEquip(kept);
    }
}
