// The honour: the player's level (name, icon, stars, five bonuses) beside
// the next level's bonuses, the points held and what the next rise costs.
// A rise is the server's; its reply starts the reveal: the star lights (a
// new tier's first star also swaps the icon with a shrink, grow and shake),
// then the five bonuses count up one after another, each step waiting for
// the one before. The screen stays locked from the request to the reveal's
// end.
using System;
using System.Collections;
using NuvraEngine;

public class HonorWindow : WindowBase
{
    public const string CloseButton = "Close";
    public const string RiseButton = "Rise";
    public const string IconPrefix = "medal_";
    public const string GlowName = "honorGlow";
    public const string RiseSprite = "btn_blue_normal";
    public const string ShortSprite = "btn_blue_disabled";
    public const string GlowEffect = "Effect/honorGlow";
    public const string StarEffect = "Effect/honorStar";
    public const string BonusEffect = "Effect/honorBonus";
    public const string ShortColourPrefix = GameColors.TagShort;
    public const string ShortColourSuffix = "[-]";
    public const string MaxLevelTextKey = "honor_max_level";
    public const string ShortTextKey = "honor_short";
    public const string UnknownLevelTextKey = "honor_unknown_level";
    public const int Bonuses = 5;
    public const int RiseGuideStep = 110005000;
    public const int RiseSound = 600025;
    public const int TierUpSound = 600048;
    public const float CountSeconds = 0.5f;
    public const float StepSeconds = 0.2f;
    // The reveal frees the screen by itself should a step never end.
    public const float RevealLimitSeconds = 8f;

    public UITextLabel nameLabel;
    public UIAtlasSprite iconSprite;
    public UITextLabel[] currentValueLabels = new UITextLabel[0];
    public UITextLabel[] nextValueLabels = new UITextLabel[0];
    public UITextLabel pointsLabel;
    public UITextLabel costLabel;
    public ButtonBase upgradeButton;
    public UIAtlasSprite[] starObjects = new UIAtlasSprite[0];
    public UITextLabel starsCaption;
    public const string StarsCaptionKey = "honor_stars_caption";
    [NonSerialized] public HonorLevelSample currentLevel;
    [NonSerialized] public HonorLevelSample nextLevel;
    [NonSerialized] public bool showImmediately = true;
    [NonSerialized] public bool revealing;
    [NonSerialized] public int revealStep;
    [NonSerialized] public int revealGate;
    [NonSerialized] public float revealStarted;
    [NonSerialized] public int refreshCount;
    // Finished reveals, and whether the last swapped the tier's icon.
    [NonSerialized] public int reveals;
    [NonSerialized] public bool lastRevealChangedTier;
    [NonSerialized] public bool filled;

    private static Action<MessageWindow> maxLevelBox;
    private static Action<MessageWindow> shortBox;
    private static Action<Component> nameGlow;

    private static Player Me { get { PlayerManager m = PlayerManager.GetInstance(); return m == null ? null : m.player; } }
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // The ten value labels start empty; an opener that filled them first
    // keeps what it put there.
    public void Start()
    {
        if (filled) return;
        foreach (UITextLabel l in currentValueLabels) if (l != null) l.text = "";
        foreach (UITextLabel l in nextValueLabels) if (l != null) l.text = "";
    }

    public void ShowLevel()
    {
        Player p = Me;
        if (p == null) { MaskWindow.Unlock(); return; }
        filled = true;
        HonorLevelManager levels = HonorLevelManager.GetInstance();
        currentLevel = levels.GetByLevel(p.honorLevel);
        nextLevel = levels.GetNextLevel(p.honorLevel);
        if (pointsLabel != null) pointsLabel.text = p.honorPoints.ToString();
        if (currentLevel == null)
        {
            // A level the table lacks: its number, no bonuses and no rise.
            Log.Warn("honour level " + p.honorLevel + " is not in the honour table");
            if (nameLabel != null) nameLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(UnknownLevelTextKey, p.honorLevel);
            showImmediately = true;
            revealing = false;
            MaskWindow.Unlock();
            return;
        }
        if (nameLabel != null) nameLabel.text = currentLevel.name;
        if (showImmediately)
        {
            ShowAttributes();
            SetIcon();
            ShowStars();
            MaskWindow.Unlock();
        }
        else StartCoroutine(RevealRoutine());
    }

    private void SetIcon()
    {
        if (iconSprite != null && currentLevel != null) iconSprite.spriteName = IconPrefix + currentLevel.iconNumber;
    }

    public void ShowAttributes()
    {
        for (int k = 0; k < Bonuses; k++)
        {
            if (k < currentValueLabels.Length) CountLabelTo(currentValueLabels[k], currentLevel.Bonus(k));
            if (k >= nextValueLabels.Length || nextValueLabels[k] == null) continue;
            if (nextLevel != null) CountLabelTo(nextValueLabels[k], nextLevel.Bonus(k));
            else ShowMaxText(nextValueLabels[k]);
        }
    }

    private static void ShowMaxText(UITextLabel label)
    {
        NumberTween running = label.GetComponent<NumberTween>();
        if (running != null) running.enabled = false;
        label.text = Text(MaxLevelTextKey);
    }

    // A label's number counted from what it shows now (0 when it shows no
    // number) to the value.
    public static NumberTween CountLabelTo(UITextLabel label, int value)
    {
        return CountLabelTo(label, value, CountSeconds);
    }

    private static NumberTween CountLabelTo(UITextLabel label, int value, float seconds)
    {
        if (label == null) return null;
        int shown;
        if (!int.TryParse(label.text, out shown)) label.text = "0";
        label.gameObject.SetActive(true);
        NumberTween t = NumberTween.Begin(label.gameObject, seconds, value);
        if (t != null) UIEventCallback.Set(t.finishCallbacks, delegate { });
        return t;
    }

    public void ShowStars()
    {
        int stars = currentLevel == null ? 0 : currentLevel.starCount;
        for (int i = 0; i < starObjects.Length; i++)
            if (starObjects[i] != null) starObjects[i].gameObject.SetActive(i < stars);
        // The stars' caption counts them against the rank's most.
        if (starsCaption != null)
            starsCaption.text = TextTableManager.GetInstance().GetTextWithTwoArgs(StarsCaptionKey, Math.Min(stars, starObjects.Length), starObjects.Length);
    }

    public void UpdateUpgradeState()
    {
        Player p = Me;
        if (p == null || currentLevel == null)
        {
            if (upgradeButton != null) upgradeButton.SetSpriteName(ShortSprite);
            return;
        }
        int cost = currentLevel.nextCost;
        bool affordable = p.honorPoints - cost >= 0;
        if (costLabel != null) costLabel.text = affordable ? cost.ToString() : ShortColourPrefix + cost + ShortColourSuffix;
        if (upgradeButton == null) return;
        // Short of points the button greys but still answers, with why.
        upgradeButton.SetSpriteName(affordable ? RiseSprite : ShortSprite);
        Transform t = upgradeButton.transform;
        if (affordable)
        {
            if (t.childCount > 2) return;
            if (nameGlow == null) nameGlow = delegate(Component c) { if (c != null) c.gameObject.name = GlowName; };
            EffectManager.GetInstance().PlayUiEffect(t, GlowEffect, nameGlow);
            return;
        }
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            Transform child = t.GetChild(i);
            if (child.gameObject.name == GlowName) Destroy(child.gameObject);
        }
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
        UpdateUpgradeState();
    }

    public override void Refresh()
    {
        refreshCount++;
        ShowLevel();
        UpdateUpgradeState();
    }

    // The honour background; the window plays no open sound.
    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(BackGroundWindow.Common); }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
                CloseWindow();
                return;
            case RiseButton:
                TryRise();
                return;
        }
        MaskWindow.Unlock();
    }

    private void TryRise()
    {
        Player p = Me;
        HonorLevelManager levels = HonorLevelManager.GetInstance();
        if (p == null || currentLevel == null) { MaskWindow.Unlock(); return; }
        if (levels.IsMaxLevel(p.honorLevel))
        {
            if (maxLevelBox == null) maxLevelBox = OneButtonBox(MaxLevelTextKey);
            WindowManager.get_Instance().OpenPopupWithCallback(maxLevelBox);
            MaskWindow.Unlock();
            return;
        }
        if (p.honorPoints - currentLevel.nextCost >= 0)
        {
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsCurrentStep(RiseGuideStep)) guide.NextGuideStepAndShow();
            MaskWindow.Lock();
            PortRegistry.get_Instance().GetPort<HonorUpgradePort>().Access(OnUpgradeReply);
            return;
        }
        if (shortBox == null) shortBox = OneButtonBox(ShortTextKey);
        WindowManager.get_Instance().OpenPopupWithCallback(shortBox);
        MaskWindow.Unlock();
    }

    private static Action<MessageWindow> OneButtonBox(string key)
    {
        return delegate(MessageWindow w) { w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(key), null); };
    }

    // The port has raised the level and taken the cost.
    public void OnUpgradeReply()
    {
        if (isDestroyed) { MaskWindow.Unlock(); return; }
        showImmediately = false;
        ShowLevel();
        UpdateUpgradeState();
    }

    public IEnumerator RevealRoutine()
    {
        revealStarted = Time.time;
        lastRevealChangedTier = false;
        yield return new WaitForSeconds(0.1f);
        int s = currentLevel.starCount;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(RiseSound);
        if (s == 1)
        {
            lastRevealChangedTier = true;
            StartCoroutine(PlayTierUpEffects());
            LightStar(0, true);
            yield return new WaitForSeconds(1.2f);
        }
        else
        {
            UpdateUpgradeState();
            LightStar(s - 1, false);
            yield return new WaitForSeconds(0.5f);
        }
        revealStep = 0;
        revealGate = 1;
        revealing = true;
        showImmediately = true;
    }

    // Star i lit, with the star effect over it; a new tier's first star
    // puts the others out.
    private void LightStar(int i, bool only)
    {
        for (int k = 0; k < starObjects.Length; k++)
        {
            if (starObjects[k] == null) continue;
            if (k == i) starObjects[k].gameObject.SetActive(true);
            else if (only) starObjects[k].gameObject.SetActive(false);
        }
        if (i < 0 || i >= starObjects.Length || starObjects[i] == null) return;
        EffectManager.GetInstance().PlayUiEffect(starObjects[i].transform, StarEffect, null);
    }

    public void Update()
    {
        if (!revealing) return;
        if (Time.time - revealStarted > RevealLimitSeconds)
        {
            Log.Warn("the honour reveal did not end; the screen is freed");
            EndReveal();
            return;
        }
        if (revealStep == revealGate) return;
        if (revealStep < Bonuses)
        {
            int k = revealStep;
            AnimateAttribute(k < nextValueLabels.Length ? nextValueLabels[k] : null, k < currentValueLabels.Length ? currentValueLabels[k] : null,
                currentLevel.Bonus(k));
        }
        else
        {
            EndReveal();
            return;
        }
        revealStep++;
    }

    private void EndReveal()
    {
        for (int k = 0; k < Bonuses && k < nextValueLabels.Length; k++)
        {
            UITextLabel l = nextValueLabels[k];
            if (l == null) continue;
            l.gameObject.SetActive(true);
            if (nextLevel != null)
            {
                NumberTween running = l.GetComponent<NumberTween>();
                if (running != null) running.enabled = false;
                l.text = nextLevel.Bonus(k).ToString();
            }
            else ShowMaxText(l);
        }
        revealing = false;
        reveals++;
        MaskWindow.Unlock();
    }

    // The bonus-change effect over the current value, the next value
    // counted down and hidden, the current value counted up; its end lets
    // the next step run.
    public void AnimateAttribute(UITextLabel next, UITextLabel current, int value)
    {
        if (current != null) EffectManager.GetInstance().PlayUiEffect(current.transform, BonusEffect, PlaceBonusEffect);
        NumberTween down = CountLabelTo(next, 0, StepSeconds);
        if (down != null)
        {
            UITextLabel hidden = next;
            UIEventCallback.Set(down.finishCallbacks, delegate { if (hidden != null) hidden.gameObject.SetActive(false); });
        }
        NumberTween up = CountLabelTo(current, value, StepSeconds);
        if (up == null)
        {
            revealGate++;
            return;
        }
        UIEventCallback.Set(up.finishCallbacks, delegate { if (!isDestroyed) StartCoroutine(SceneLoader.DelayCall(OpenGate, 0.1f)); });
    }

    private void OpenGate() { revealGate++; }

    private static void PlaceBonusEffect(Component c)
    {
        if (c == null) return;
        c.transform.localScale = Vector3.one;
        c.transform.localPosition = new Vector3(0f, 0f, -600f);
    }

    // The icon shrinks away, turns to the new tier's, grows back from five
    // times its size, and the window shakes.
    public IEnumerator PlayTierUpEffects()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(TierUpSound);
        yield return new WaitForSeconds(0.5f);
        if (iconSprite != null)
        {
            UIScaleAnimator shrink = UIScaleAnimator.Begin(iconSprite.gameObject, 0.1f, Vector3.zero);
            shrink.easing = UIAnimatorEasing.Decelerate;
        }
        yield return new WaitForSeconds(0.1f);
        SetIcon();
        yield return new WaitForSeconds(0.2f);
        if (iconSprite != null)
        {
            iconSprite.transform.localScale = new Vector3(5f, 5f, 1f);
            UIScaleAnimator grow = UIScaleAnimator.Begin(iconSprite.gameObject, 0.3f, Vector3.one);
            grow.easing = UIAnimatorEasing.Accelerate;
        }
        yield return new WaitForSeconds(0.3f);
        MotionTween.JitterLocation(gameObject, new Vector3(0.03f, 0.03f, 0.03f), 0.4f);
        MotionTween.JitterLocation(gameObject, new Vector3(0.01f, 0.01f, 0.01f), 0.4f);
        yield return new WaitForSeconds(0.2f);
        UpdateUpgradeState();
    }
}
