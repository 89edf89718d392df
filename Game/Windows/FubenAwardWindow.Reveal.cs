// How the result screen comes in: the title zooms in, the level and the
// gain panels slide in from the left, the two rows of icons slide up and
// their icons pop in one after the other, and last the buttons show and the
// screen is freed. A step starts in the frame after the one before it was
// released (by the end of its tween or a short wait), so the steps never
// overlap; a row without icons is passed at once.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class FubenAwardWindow
{
    public const int TitleSound = 134;
    public const int ExtraSound = 600014;
    public const int ButtonStep = 5;
    public const string StepLine = "fuben award: reveal step ";
    public const float StartWait = 0.2f;
    public const float ZoomSeconds = 0.2f;
    public const float SlideSeconds = 0.15f;
    public const float StepGap = 0.1f;
    public const float CountSeconds = 0.15f;
    public const float FirstPopSeconds = 0.3f;
    public const float PopStep = 0.1f;
    public const float FlipWait = 0.2f;
    public const float SwapWait = 2.0f;
    public const float SlideFrom = -500f;
    public const int MoreIcons = 4;
    public const string OpeningEffectPrefab = "Effect/UiEffect/surmountGlow";
    public const string GainEffectPrefab = "Effect/UiEffect/gainFlash";
    public static readonly Vector3 ZoomFrom = new Vector3(5f, 5f, 1f);
    public static readonly Vector3 PopFrom = new Vector3(5f, 5f, 0f);

    // The next step to start, and how far the reveal may go.
    [NonSerialized] public int shownStep;
    [NonSerialized] public int readyStep;
    [NonSerialized] public bool started;

    public override void OnBegin()
    {
        // The hero road's panel steps by the player's taps: the screen is
        // free from the start.
        if (heroRoadMode)
        {
            MaskWindow.Unlock();
            GuideManager.GetInstance().HideGuideObjects();
            return;
        }
        PrepareOpeningEffect();
        // The screen stays locked until the buttons show.
        if (IsRevealDone()) MaskWindow.Unlock();
        else MaskWindow.Lock();
        After(StartWait, StartReveal);
        GuideManager.GetInstance().ShowGuideOverAwards();
    }

    // Shown again (back from a card's book), a reveal that had begun goes
    // on where it was instead of skipping a step.
    public void StartReveal()
    {
        if (readyStep == 0) readyStep = 1;
        started = true;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        // Put away before its buttons showed, the window leaves the screen
        // free behind it.
        if (!heroRoadMode && !IsRevealOver()) MaskWindow.Unlock();
        // A count cut off here may never report its end.
        countsRunning = 0;
        started = false;
        if (openingEffect != null) openingEffect.SetActive(false);
    }

    public bool IsRevealDone()
    {
        if (shownStep != 0 && shownStep == readyStep) return true;
        return heroRoadMode && heroRoadPanel != null && heroRoadPanel.IsFinished();
    }

    // The buttons have shown: nothing of the reveal is left to run.
    public bool IsRevealOver() { return shownStep > ButtonStep; }

    // The gains still counting up; the buttons may show before they end.
    [NonSerialized] public int countsRunning;

    public bool IsAtRest() { return IsRevealOver() && countsRunning <= 0; }

    // At rest with its flourishes gone too: the star that flashes behind
    // an amount once it has counted up, and the coin that pops out over
    // the money and arcs away. While they stand, the star lies under the
    // experience's figure and the coin wanders by the money's; the award
    // reads as it stays only once both have gone.
    public bool IsStill()
    {
        if (!IsAtRest()) return false;
        if (!HasObject) return true;
        foreach (EffectCtrl flash in gameObject.GetComponentsInChildren<EffectCtrl>(false))
            if (flash != null && !flash.IsReleased && flash.lifetime != EffectCtrl.Forever) return false;
        foreach (FloatingDrop drop in gameObject.GetComponentsInChildren<FloatingDrop>(false))
            if (drop != null && drop.gameObject.activeInHierarchy) return false;
        return true;
    }

    public void Update() { Tick(); }

    public void Tick()
    {
        if (heroRoadMode || closing) return;
        if (shownStep == readyStep || shownStep > ButtonStep) return;
        int n = shownStep;
        shownStep++;
        Log.Debug(StepLine + n);
        RunStep(n);
    }

    private void Ready()
    {
        if (closing || isDestroyed) return;
        readyStep++;
    }

    private void RunStep(int n)
    {
        switch (n)
        {
            case 0:
                if (titleObject != null) titleObject.SetActive(true);
                SoundManager.GetInstance().PlaySound(TitleSound);
                Then(Zoom(contentObject, ZoomFrom, Vector3.one, ZoomSeconds), OnTitleShown);
                return;
            case 1:
                Then(Slide(levelPanel, true), OnLevelShown);
                return;
            case 2:
                Then(Slide(gainPanel, true), OnGainShown);
                return;
            case 3:
                if (awardIcons.Count == 0 && extraIcons.Count == 0) ShowNoItemLine();
                if (awardIcons.Count == 0) { Ready(); return; }
                if (awardMoreHint != null) awardMoreHint.SetActive(awardIcons.Count > MoreIcons);
                Then(Slide(awardPanel, false), OnAwardShown);
                return;
            case 4:
                if (extraIcons.Count == 0) { Ready(); return; }
                if (extraMoreHint != null) extraMoreHint.SetActive(extraIcons.Count > MoreIcons);
                Then(Slide(extraPanel, false), OnExtraShown);
                SoundManager.GetInstance().PlaySound(ExtraSound);
                return;
            case ButtonStep:
                // The last step: it releases nothing, so the two counters
                // meet and the reveal is done.
                if (buttonPanel != null) buttonPanel.SetActive(true);
                MaskWindow.Unlock();
                After(FlipWait, FlipExtraMarks);
                After(SwapWait, SwapExtraIcons);
                return;
        }
    }

    // Both rows empty: the lower half says that nothing was won, not a
    // blank the player would wait on.
    private void ShowNoItemLine()
    {
        if (noItemLine == null) return;
        noItemLine.text = Texts.GetText(NoItemKey);
        noItemLine.gameObject.SetActive(true);
    }

    private void OnTitleShown()
    {
        if (contentObject != null)
        {
            MotionTween.JitterLocation(contentObject, new Vector3(0.03f, 0.03f, 0.03f), 0.4f);
            MotionTween.JitterLocation(contentObject, new Vector3(0.01f, 0.01f, 0.01f), 0.4f);
        }
        After(StepGap, Ready);
    }

    private void OnLevelShown()
    {
        if (gainA < 1)
        {
            Ready();
            return;
        }
        LevelChangeInfo change = merged == null ? null : merged.levelChange;
        if (expBar != null)
        {
            if (change != null)
            {
                expBar.SetExp(change);
                FubenAwardWindow self = this;
                expBar.SetLevelUpCallback(delegate(int level) { self.OnLevelUp(level); });
            }
            expBar.gameObject.SetActive(true);
        }
        After(StepGap, Ready);
    }

    public void OnLevelUp(int level)
    {
        if (levelLabel != null) levelLabel.text = Texts.GetTextWithOneArg(LevelKey, level);
    }

    // The numbers count up while the next step already starts; a gain of
    // nothing counts nothing and gets no effect.
    private void OnGainShown()
    {
        CountTo(gainLabelA, gainEffectParentA, gainAAlt > 0 ? gainAAlt : gainA);
        CountTo(gainLabelB, gainEffectParentB, gainBAlt > 0 ? gainBAlt : gainB);
        CountTo(gainLabelC, gainEffectParentC, gainC);
        ShowGainCounts();
        Ready();
    }

    // The experience and money won rise over the board above the window,
    // counted with what the VIP level and the guild add.
    private void ShowGainCounts()
    {
        if (!HasObject || closing || isDestroyed) return;
        EffectManager effects = EffectManager.GetInstance();
        int exp = gainAAlt > 0 ? gainAAlt : gainA;
        // Honour paid in place of money is no money: no coin counts it.
        int money = gainBAlt > 0 ? 0 : gainB;
        if (exp > 0) effects.ShowGainCount(EffectManager.ExpGainKind, expGainAnchor, exp);
        if (money > 0) effects.ShowGainCount(EffectManager.MoneyGainKind, moneyGainAnchor, money);
    }

    private void CountTo(UITextLabel label, GameObject effectParent, int target)
    {
        if (label == null || target <= 0) return;
        if (!HasObject)
        {
            label.text = target.ToString(System.Globalization.CultureInfo.InvariantCulture);
            return;
        }
        NumberTween count = NumberTween.Begin(label.gameObject, CountSeconds, target);
        FubenAwardWindow self = this;
        countsRunning++;
        Then(count, delegate
        {
            self.countsRunning--;
            BehindText(self.PutEffectUnder(effectParent, GainEffectPrefab), label);
        });
    }

    private void OnAwardShown()
    {
        float t = PopIcons(awardIcons);
        FubenAwardWindow self = this;
        After(t, delegate
        {
            self.ShowCardEffects(self.awardIcons);
            self.Ready();
        });
    }

    private void OnExtraShown() { After(PopIcons(extraShownIcons), Ready); }

    // Each icon pops a tenth of a second longer than the one before it; the
    // row is released when the last has popped.
    public static float PopDuration(int index) { return FirstPopSeconds + PopStep * index; }

    public float PopIcons(List<GameObject> icons)
    {
        float d = FirstPopSeconds;
        foreach (GameObject icon in icons)
        {
            if (icon == null) continue;
            icon.SetActive(true);
            GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
            if (b != null) b.SetEffectVisible(true);
            if (HasObject) Zoom(icon, PopFrom, icon.transform.localScale, d);
            d += PopStep;
        }
        return d;
    }

    public void ShowCardEffects(List<GameObject> icons)
    {
        if (cardEffectPrefab == null || cardEffectParent == null || closing || isDestroyed) return;
        foreach (GameObject icon in icons)
        {
            GoodsIconButton b = icon == null ? null : icon.GetComponent<GoodsIconButton>();
            if (b == null || b.card == null) continue;
            GameObject effect = UIToolkitUtil.AddChild(cardEffectParent, cardEffectPrefab);
            Transform anchor = icon.transform.Find(GoodsIconButton.EffectRootName);
            effect.transform.position = (anchor != null ? anchor : icon.transform).position;
            effect.SetActive(true);
        }
    }

    public void FlipExtraMarks()
    {
        foreach (GameObject mark in extraMarks)
        {
            if (mark == null) continue;
            GoodsIconButton copy = mark.GetComponentInParent<GoodsIconButton>();
            if (copy != null && copy.pictureWidget != null) copy.pictureWidget.gameObject.SetActive(false);
            mark.SetActive(true);
        }
    }

    // The extra row shows its own icons again, the marked copies gone.
    [NonSerialized] public bool extraSwapped;

    public void SwapExtraIcons()
    {
        if (closing || isDestroyed) return;
        extraSwapped = true;
        foreach (GameObject shown in extraShownIcons)
            if (shown != null) shown.SetActive(false);
        foreach (GameObject icon in extraIcons)
            if (icon != null) icon.SetActive(true);
        ShowCardEffects(extraIcons);
    }

    private void PrepareOpeningEffect()
    {
        if (effectHolder == null || effectHolder.transform.childCount > 0) return;
        openingEffect = PutEffectUnder(effectHolder, OpeningEffectPrefab);
        if (openingEffect == null) return;
        openingEffect.transform.localPosition = Vector3.zero;
        BehindText(openingEffect, titleLabel);
        openingEffect.SetActive(true);
    }

    // How strongly a star drawn behind a text shows.
    public const float BehindTextAlpha = 0.45f;

    // An effect over a text draws behind it and faintly, so that the title
    // and the amounts it marks stay readable.
    public static void BehindText(GameObject effect, UIWidget text)
    {
        if (effect == null || text == null) return;
        foreach (Component c in effect.GetComponentsInChildren(typeof(UIWidget), true))
        {
            UIWidget w = (UIWidget)c;
            w.depth = text.depth - 1;
            Color tint = w.color;
            tint.a = BehindTextAlpha;
            w.color = tint;
        }
    }

    private GameObject PutEffectUnder(GameObject parent, string prefabName)
    {
        if (parent == null || closing || isDestroyed) return null;
        passObj loaded = BehaviourBase.LoadPrefab(prefabName);
        GameObject prefab = loaded == null ? null : loaded.prefab as GameObject;
        if (prefab == null) return null;
        GameObject effect = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        effect.transform.parent = parent.transform;
        effect.transform.localScale = Vector3.one;
        effect.transform.localPosition = parent == effectHolder ? Vector3.zero : new Vector3(0f, 0f, -600f);
        return effect;
    }

    // ---- tweens and waits ----

    // A wait on this window; without an engine object (or once the window
    // is gone) the step goes on at once, so nothing is left waiting.
    private void After(float seconds, Action then)
    {
        if (HasObject && !isDestroyed && gameObject.activeInHierarchy) StartCoroutine(SceneLoader.DelayCall(then, seconds));
        else then();
    }

    private static void Then(UIPropertyAnimator a, Action then)
    {
        if (a == null) { then(); return; }
        UIEventCallback.AddWithOneShot(a.finishCallbacks, delegate { then(); }, true);
    }

    private UIPropertyAnimator Zoom(GameObject go, Vector3 from, Vector3 to, float seconds)
    {
        if (go == null || !HasObject) return null;
        go.SetActive(true);
        UIScaleAnimator a = UIScaleAnimator.Begin(go, seconds, to);
        a.easing = UIAnimatorEasing.Accelerate;
        a.from = from;
        return a;
    }

    // A panel slides to where the prefab put it: from the left, or from
    // below.
    private UIPropertyAnimator Slide(GameObject go, bool fromLeft)
    {
        if (go == null) return null;
        go.SetActive(true);
        if (!HasObject) return null;
        Vector3 at = go.transform.localPosition;
        UIPositionAnimator a = UIPositionAnimator.Begin(go, SlideSeconds, at);
        a.from = fromLeft ? new Vector3(SlideFrom, at.y, 0f) : new Vector3(0f, SlideFrom, 0f);
        return a;
    }
}
