// Strengthening one star soul from the player's star-soul experience pool:
// up to its next level, or as much as the pool holds up to its last level.
// The server moves the experience; its reply plays the strengthening's
// flash, runs the EXP bar from before to after and counts each attribute's
// gain beside the attribute, and a moment and a half later refreshes this
// window and the star-soul window below.
using System;
using NuvraEngine;

public class StarSoulStoreStrengWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MaxName = "addMax";
    public const string LevelName = "addLevel";
    public const string GainReset = "0";
    public const string EffectPrefab = "Effect/sweepLevelUp";
    public const int GainLines = 3;
    public const int ReplySound = 600036;
    public const float GainCountSpan = 0.5f;
    public const float ReplyAnimationSpan = 1.5f;

    public UITextLabel poolLabel;
    public UITextLabel neededLabel;
    public UITextLabel expLabel;
    // The star soul's short name, level and attribute.
    public StarSoulInfoLabel info;
    public ButtonBase maxButton;
    public ButtonBase levelButton;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public StarSoul before;
    public ExpBar expBar;
    public GameObject effectHolder;
    // The gain lines beside the attribute: a name part and a number part
    // each.
    public UITextLabel[] gainNames = new UITextLabel[0];
    public UITextLabel[] gainNumbers = new UITextLabel[0];
    [NonSerialized] public int[] gains = new int[GainLines];
    [NonSerialized] public bool animating;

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

    // The attribute text split at its one '+'; any other text stays whole
    // with no value part (null).
    public static string[] SplitAttr(string text)
    {
        string[] parts = (text ?? "").Split('+');
        return parts.Length == 2 ? parts : new[] { text ?? "", null };
    }

    public override void Refresh()
    {
        HideGains();
        if (starSoul == null || starSoul.GetSample() == null) return;
        long pool = StarSoulManager.GetInstance().GetExp();
        long needed = starSoul.GetNextLevelExp() - starSoul.exp;
        bool atMax = starSoul.IsMaxLevel();
        if (poolLabel != null) poolLabel.text = pool.ToString();
        if (neededLabel != null) neededLabel.text = Math.Max(0, needed).ToString();
        if (expLabel != null) expLabel.text = starSoul.exp + "/" + starSoul.GetNextLevelExp();
        // The bar stands at the share of the level the star soul holds; a
        // feed's run starts from there.
        long start = starSoul.GetLevelStartExp();
        if (expBar != null && !animating) expBar.ShowRatio(starSoul.exp - start, starSoul.GetNextLevelExp() - start);
        if (info != null) info.Set(starSoul);
        if (maxButton != null)
        {
            maxButton.SetDisabled(!CanAddToMax(pool, atMax));
            maxButton.offText = ShutText(pool, atMax, 0);
        }
        if (levelButton != null)
        {
            levelButton.SetDisabled(!CanAddLevel(pool, atMax, needed));
            levelButton.offText = ShutText(pool, atMax, needed);
        }
    }

    public const string AtMaxKey = "star_soul_streng_at_max";
    public const string PoolEmptyKey = "star_soul_streng_pool_empty";
    public const string PoolShortKey = "star_soul_streng_pool_short";

    // Why a strengthening is shut, said when its button is tapped: the
    // star soul at its last level, the pool empty, or too little in it for
    // the next level; null while it is open.
    public static string ShutText(long pool, bool atMax, long needed)
    {
        if (atMax) return WindowManager.Text(AtMaxKey);
        if (pool <= 0) return WindowManager.Text(PoolEmptyKey);
        return needed > pool ? WindowManager.Text(PoolShortKey) : null;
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

    public void HideGains()
    {
        for (int i = 0; i < GainLines; i++) HideGain(i);
    }

    private void HideGain(int i)
    {
        if (i < gainNames.Length && gainNames[i] != null) gainNames[i].gameObject.SetActive(false);
        if (i < gainNumbers.Length && gainNumbers[i] != null)
        {
            gainNumbers[i].gameObject.SetActive(false);
            gainNumbers[i].text = GainReset;
        }
    }

    // The attribute values at a level, one a key in the sample's order.
    public static int[] ValuesAtLevel(StarSoul soul, int atLevel)
    {
        LevelEffect[] effects = soul == null || soul.GetSample() == null ? null : soul.GetEffects();
        if (effects == null) return new int[0];
        int[] values = new int[effects.Length];
        for (int i = 0; i < effects.Length; i++) values[i] = effects[i] == null ? 0 : effects[i].ValueAtLevel(atLevel);
        return values;
    }

    // What each of the first three attributes rose by from the star soul
    // before to the star soul now.
    public static int[] Gains(StarSoul was, StarSoul now)
    {
        int[] from = ValuesAtLevel(was, was == null ? 0 : was.level);
        int[] to = ValuesAtLevel(now, now == null ? 0 : now.level);
        int[] gained = new int[GainLines];
        for (int i = 0; i < to.Length && i < GainLines; i++) gained[i] = to[i] - (i < from.Length ? from[i] : 0);
        return gained;
    }

    public static LevelChangeInfo MakeLevelChange(StarSoul was, StarSoul now)
    {
        return new LevelChangeInfo
        {
            target = now,
            oldLevel = was.level, oldExp = was.exp, oldNextLevelExp = was.GetNextLevelExp(), oldLevelStartExp = was.GetLevelStartExp(),
            newLevel = now.level, newExp = now.exp, newNextLevelExp = now.GetNextLevelExp(), newLevelStartExp = now.GetLevelStartExp(),
        };
    }

    public void OnAddExpReply()
    {
        if (isDestroyed || starSoul == null) { MaskWindow.Unlock(); return; }
        StarSoul was = before ?? starSoul;
        PlayEffect();
        if (expLabel != null) expLabel.text = starSoul.exp + "/" + starSoul.GetNextLevelExp();
        if (expBar != null) expBar.SetExp(MakeLevelChange(was, starSoul));
        ShowAttrGains(was);
        SoundManager.GetInstance().PlaySound(ReplySound);
        animating = true;
        StartCoroutine(SceneLoader.DelayCall(AfterAddExp, ReplyAnimationSpan));
    }

    private void PlayEffect()
    {
        if (effectHolder == null) return;
        for (int i = effectHolder.transform.childCount - 1; i >= 0; i--) Destroy(effectHolder.transform.GetChild(i).gameObject);
        GameObject prefab = LoadPrefab(EffectPrefab).prefab;
        if (prefab == null) return;
        GameObject made = UIToolkitUtil.AddChild(effectHolder, prefab);
        made.transform.localScale = Vector3.one;
    }

    // Each risen attribute's line shows beside the attribute and counts up
    // to its gain; its count done, the lines go.
    public void ShowAttrGains(StarSoul was)
    {
        int[] risen = Gains(was, starSoul);
        for (int i = 0; i < GainLines; i++)
        {
            gains[i] += risen[i];
            UITextLabel name = i < gainNames.Length ? gainNames[i] : null;
            UITextLabel number = i < gainNumbers.Length ? gainNumbers[i] : null;
            if (name == null || number == null || gains[i] <= 0) continue;
            name.gameObject.SetActive(true);
            number.gameObject.SetActive(true);
            number.text = GainReset;
            NumberTween count = NumberTween.Begin(number.gameObject, GainCountSpan, gains[i]);
            count.from = 0;
            int line = i;
            UIEventCallback.AddWithOneShot(count.finishCallbacks, delegate { OnGainShown(line); }, true);
        }
    }

    public void OnGainShown(int line)
    {
        gains = new int[GainLines];
        if (!isDestroyed) HideGain(line);
    }

    // The animation over: the window as the star soul now is, the screen
    // free, and the star-soul window below refreshed.
    public void AfterAddExp()
    {
        animating = false;
        before = null;
        if (isDestroyed) { MaskWindow.Unlock(); return; }
        Refresh();
        MaskWindow.Unlock();
        StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
        if (pages != null) pages.Refresh();
    }

    // A window that goes mid-animation frees the screen.
    public override void OnDeactivated()
    {
        if (animating)
        {
            animating = false;
            before = null;
            MaskWindow.Unlock();
        }
        base.OnDeactivated();
    }
}
