// The player's current level-info record with a claim button that opens
// inside a daily window once a countdown of waiting seconds has run out;
// after a claim a four-step reward show plays: the effect and the icon
// brightening, the result sliding in, the parked awards, and the panel
// shrinking away.
using System;
using System.Collections;
using NuvraEngine;

public class LevelInfoClaimPanel : BehaviourBase
{
    public const string DoneLiteral = "00";
    public const string Separator = ":";
    public const string NewRecordTextKey = "level_claim_new";
    public const string SameRecordTextKey = "level_claim_same";
    public const string EffectName = "Effects/levelInfoClaimEffect";
    public const string IconBundlePrefix = "Textures/lvl_";
    public const string AwardKey = "level_info_claim";
    public const string BrightenMethod = "SetIconBrightness";
    public const long TickMs = 1000;
    public const float BrightenDelay = 1.0f;
    public const float BrightenDone = 2.0f;
    public const float SlideSeconds = 0.3f;
    public const float AwardStep = 1.2f;
    public const float ScaleOutSeconds = 0.8f;

    public UIWidget icon;
    public ButtonBase claimButton;
    public UITextLabel countdownLabel;
    public GameObject slideIn;
    public UITextLabel resultLabel;
    public UITextLabel nameLabel;
    public UIAtlasSprite sprite;
    public GameObject body;
    public GameObject scaleOut;
    [NonSerialized] public WindowBase host;
    [NonSerialized] public LevelInfo current;
    [NonSerialized] public LevelInfo shownNew;
    [NonSerialized] public Timer timer;
    [NonSerialized] public Vector3 home;
    [NonSerialized] public int remaining;
    [NonSerialized] public bool inWindow;
    [NonSerialized] public int windowStart;
    [NonSerialized] public int windowEnd;
    [NonSerialized] public bool animating;
    [NonSerialized] public int step;
    [NonSerialized] public int target = 1;

    // Hours, minutes and seconds without leading zeros; the done literal at
    // 0 or below.
    public static string CountdownText(int left)
    {
        if (left <= 0) return DoneLiteral;
        return left / 3600 + Separator + left % 3600 / 60 + Separator + left % 60;
    }

    // Strictly inside the daily window.
    public static bool InDailyWindow(int secondOfDay, int start, int end) { return start < secondOfDay && secondOfDay < end; }

    private static int Remaining()
    {
        return Math.Max(0, LevelInfoManager.GetInstance().GetClaimableAfter() - GameUtil.GetServerTimeSeconds());
    }

    public void Init(WindowBase owner)
    {
        host = owner;
        if (claimButton != null) claimButton.SetOwnerWindow(owner);
        LevelInfoClaimButton claim = claimButton as LevelInfoClaimButton;
        if (claim != null) claim.panel = this;
        if (body != null) home = body.transform.localPosition;
        remaining = Remaining();
        if (icon != null) icon.color = Color.black;
        int id = PlayerManager.GetInstance().player.levelInfoId;
        if (id != 0)
        {
            current = LevelInfoManager.GetInstance().CreateLevelInfo(id);
            if (nameLabel != null) nameLabel.text = current.GetName();
            if (sprite != null) sprite.spriteName = current.GetPrefixedId();
        }
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        windowStart = levels.GetWindowStart();
        windowEnd = levels.GetWindowEnd();
        Tick();
        if (timer == null)
        {
            timer = TimerManager.get_Instance().CreateTimer(TickMs);
            timer.SetOnTick(Tick);
            timer.Start();
        }
        // The record's own icon, a picture bundle named by its number.
        ResourcesManager resources = current != null && icon != null ? ResourcesManager.get_Instance() : null;
        if (resources != null) resources.LoadBundle(IconBundlePrefix + current.value, icon);
    }

    public void Tick()
    {
        if (this == null || claimButton == null)
        {
            StopTimer();
            return;
        }
        inWindow = InDailyWindow(GameUtil.GetSecondOfDay(), windowStart, windowEnd);
        claimButton.SetDisabled(!inWindow || remaining > 0);
        UpdateCountdownText();
    }

    public void UpdateCountdownText()
    {
        remaining -= 1;
        if (countdownLabel != null) countdownLabel.text = CountdownText(remaining);
    }

    // The claim button's result: the new record's id.
    public void OnClaimed(int newId)
    {
        if (newId == 0) return;
        step = 0;
        target = 1;
        shownNew = LevelInfoManager.GetInstance().CreateLevelInfo(newId);
        animating = true;
        remaining = Remaining();
        if (claimButton != null) claimButton.SetDisabled(true);
        bool changed = newId != PlayerManager.GetInstance().player.levelInfoId;
        if (resultLabel != null) resultLabel.text = GetText(changed ? NewRecordTextKey : SameRecordTextKey, shownNew.GetName());
        Tick();
    }

    void Update()
    {
        if (animating) PlayStep();
    }

    public void PlayStep()
    {
        if (step == target) return;
        int running = step;
        step += 1;
        switch (running)
        {
            case 0:
                EffectManager effects = EffectManager.GetInstance();
                Component made = effects == null ? null : effects.PlayEffect(transform, EffectName);
                if (made != null && icon != null) made.transform.localPosition = new Vector3(0f, icon.transform.localPosition.y - 300f, 0f);
                StartCoroutine(SceneLoader.DelayCall(Brighten, BrightenDelay));
                break;
            case 1:
                if (slideIn == null) { target++; break; }
                slideIn.SetActive(true);
                Vector3 to = slideIn.transform.localPosition;
                slideIn.transform.localPosition = new Vector3(to.x, -500f, to.z);
                UIPositionAnimator slide = UIPositionAnimator.Begin(slideIn, SlideSeconds, to);
                UIEventCallback.AddWithOneShot(slide.finishCallbacks, delegate { target++; }, true);
                break;
            case 2:
                AwardRecord parked = AwardMailboxes.GetMailbox(AwardKey).PopFirst();
                int n = parked == null ? 0 : parked.cards.Count;
                if (n == 0) { target++; break; }
                StartCoroutine(SceneLoader.DelayCall(delegate { target++; }, n * AwardStep));
                break;
            case 3:
                if (scaleOut == null) { ResetAnimation(); break; }
                scaleOut.transform.localScale = Vector3.one;
                UIScaleAnimator shrink = UIScaleAnimator.Begin(scaleOut, ScaleOutSeconds, Vector3.zero);
                UIEventCallback.AddWithOneShot(shrink.finishCallbacks, ResetAnimation, true);
                break;
        }
    }

    // The icon brightens from black; its target is reached two seconds on.
    // The tween runs over a float: an integer origin is no value it takes.
    private void Brighten()
    {
        if (this == null) return;
        if (icon != null)
            MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("wait", 0.3f, "origin", 0f, "target", 1.0f,
                "curve", "CubicIn", "onstep", BrightenMethod, "span", 0.4f));
        StartCoroutine(SceneLoader.DelayCall(delegate { target++; }, BrightenDone));
    }

    public void SetIconBrightness(float v)
    {
        if (icon != null) icon.color = new Color(v, v, v, 1f);
    }

    public void ResetAnimation()
    {
        animating = false;
        if (icon != null) icon.color = Color.black;
        if (slideIn != null) slideIn.SetActive(false);
        if (resultLabel != null) resultLabel.gameObject.SetActive(false);
        if (scaleOut != null) scaleOut.transform.localScale = Vector3.one;
        MaskWindow.Unlock();
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDisable() { StopTimer(); }

    void OnDestroy() { StopTimer(); }
}
