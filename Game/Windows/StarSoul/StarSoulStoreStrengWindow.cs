// Strengthening one star soul from the player's star-soul experience pool:
// up to its next level, or as much as the pool holds up to its last level.
// The server moves the experience; its reply refreshes this window and the
// star-soul window below.
using System;
using NuvraEngine;

public class StarSoulStoreStrengWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MaxName = "addMax";
    public const string LevelName = "addLevel";
    public const string LevelPrefix = "Lv.";
    public const string ValuePrefix = "+";

    public UITextLabel poolLabel;
    public UITextLabel neededLabel;
    public UITextLabel expLabel;
    public UITextLabel levelLabel;
    public UITextLabel shortNameLabel;
    public UITextLabel attrNameLabel;
    public UITextLabel attrValueLabel;
    public ButtonBase maxButton;
    public ButtonBase levelButton;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public StarSoul before;

    public void Init(StarSoul soul)
    {
        starSoul = soul;
        Refresh();
    }

    // Both buttons are off with an empty pool or at the last level; a level
    // only when the pool covers what the next level needs.
    public static bool CanAddToMax(long pool, bool atMaxLevel) { return pool > 0 && !atMaxLevel; }
    public static bool CanAddLevel(long pool, bool atMaxLevel, long needed) { return CanAddToMax(pool, atMaxLevel) && needed <= pool; }
    public static long Amount(long target, long exp, long pool) { return Math.Max(0, Math.Min(target - exp, pool)); }

    public static string ShortName(string name)
    {
        if (name == null) return "";
        return name.Length <= 2 ? name : name.Substring(0, 2);
    }

    // The attribute text split at its one '+'; any other text stays whole
    // with no value part (null).
    public static string[] SplitAttr(string text)
    {
        string[] parts = (text ?? "").Split('+');
        return parts.Length == 2 ? parts : new[] { text ?? "", null };
    }

    public override void Refresh()
    {
        if (starSoul == null || starSoul.GetSample() == null) return;
        long pool = StarSoulManager.GetInstance().GetExp();
        long needed = starSoul.GetNextLevelExp() - starSoul.exp;
        bool atMax = starSoul.IsMaxLevel();
        if (poolLabel != null) poolLabel.text = pool.ToString();
        if (neededLabel != null) neededLabel.text = Math.Max(0, needed).ToString();
        if (expLabel != null) expLabel.text = starSoul.exp + "/" + starSoul.GetNextLevelExp();
        if (levelLabel != null) levelLabel.text = LevelPrefix + starSoul.level;
        if (shortNameLabel != null) shortNameLabel.text = ShortName(starSoul.GetName());
        string[] attr = SplitAttr(starSoul.GetEffectText());
        if (attrNameLabel != null) attrNameLabel.text = attr[0];
        if (attrValueLabel != null)
        {
            attrValueLabel.gameObject.SetActive(attr[1] != null);
            if (attr[1] != null) attrValueLabel.text = ValuePrefix + attr[1];
        }
        if (maxButton != null) maxButton.SetDisabled(!CanAddToMax(pool, atMax));
        if (levelButton != null) levelButton.SetDisabled(!CanAddLevel(pool, atMax, needed));
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The popup comes without the window-open sound.
    public override void PlayOpenSound() { }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseWindow(); MaskWindow.Unlock(); return; }
        if (buttonName != MaxName && buttonName != LevelName) { MaskWindow.Unlock(); return; }
        long pool = StarSoulManager.GetInstance().GetExp();
        if (starSoul == null || pool <= 0 || starSoul.IsMaxLevel()) { MaskWindow.Unlock(); return; }
        long target = buttonName == MaxName ? starSoul.GetMaxExp() : starSoul.GetNextLevelExp();
        long amount = Amount(target, starSoul.exp, pool);
        if (amount <= 0) { MaskWindow.Unlock(); return; }
        before = (StarSoul)starSoul.Clone();
        PortRegistry.get_Instance().GetPort<StarSoulPort>().Feed(starSoul.uid, amount, OnAddExpReply);
    }

    public void OnAddExpReply()
    {
        if (this == null) { MaskWindow.Unlock(); return; }
        SoundManager.GetInstance().PlaySound(600036);
        Refresh();
        before = null;
        StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
        if (pages != null) pages.Refresh();
        MaskWindow.Unlock();
    }
}
