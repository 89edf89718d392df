// The shake draw page of the activity notice window: a shake of the device
// (or the shake button) asks the server for a free draw, whose result is
// revealed step by step: the met player or the display record, up to two
// extra cards, a multiplier on the prize icons, then the buttons to close
// the result and, for a met player, to ask for friendship. The main page
// lists the possible rewards and counts down to the next free draw.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ShakeDrawView : BehaviourBase
{
    public const string MainTitleTextKey = "shake_title";
    public const string RewardRowTextKey = "shake_reward_row";
    public const string ClosedTextKey = "shake_closed";
    public const string NotDueTextKey = "shake_not_due";
    public const string NoRoomTextKey = "shake_no_room";
    public const string RefusedTextKey = "shake_refused";
    public const string MetPlayerTextKey = "shake_met_player";
    public const string RecordTextKey = "shake_record";
    public const string ExtraCardTextKey = "shake_extra_card";
    public const string DueTextKey = "shake_due";
    public const float Threshold = 1.0f;
    public const int FreeMode = 1;
    public const int PaidMode = 2;
    public const int CardsPerDraw = 6;
    public const int DrawSound = 600022;
    public const int PlayerSound = 600045;
    public const int RecordSound = 149;
    public const float FetchDelay = 0.5f;
    public const float EffectSeconds = 1.5f;
    public const float StepSeconds = 0.6f;
    public const float MultiplierSeconds = 0.4f;
    public const long TickMs = 1000;

    public ShakeDrawButton shakeButton;
    public GameObject effectParent;
    public GameObject effectPrefab;
    public UITextLabel countdownLabel;
    public GameObject rewardRowPrefab;
    public GameObject mainPage;
    public UIChildLayout listGrid;
    public UITextLabel titleLabel;
    public GameObject singlePanel;
    public GameObject resultHeading;
    public UITextLabel resultLabel;
    public GameObject recordImage;
    public GameObject cardPortrait;
    public GameObject multiplierObject;
    public GameObject[] extraCards = new GameObject[0];
    public ShakeDrawButton closeResultButton;
    public ShakeDrawButton friendButton;
    public UITextLabel extraLabel;
    public GoodsIconButton[] prizeIcons = new GoodsIconButton[0];
    [NonSerialized] public NoticeWindow host;
    [NonSerialized] public Notice notice;
    [NonSerialized] public Timer timer;
    [NonSerialized] public LevelRecord[] results;
    [NonSerialized] public int stepRequested;
    [NonSerialized] public int stepDone = 1;
    [NonSerialized] public int resultMode;
    [NonSerialized] public bool busy;
    [NonSerialized] public Vector3 lastAcceleration;
    // The reveal steps run, in order, for whoever watches the sequence.
    [NonSerialized] public readonly List<int> stepsRun = new List<int>();

    // ---- rules ----

    // A change of more than 1 g on any axis since the last sample.
    public static bool IsShaken(Vector3 last, Vector3 now)
    {
        return Math.Abs(now.x - last.x) > Threshold || Math.Abs(now.y - last.y) > Threshold || Math.Abs(now.z - last.z) > Threshold;
    }

    // The open window's own start and end seconds are inside it.
    public static bool InOpenWindow(int secondOfDay, int start, int end) { return secondOfDay >= start && secondOfDay <= end; }

    // The seconds to the next free draw, or -1 once it is due (which stops
    // the countdown).
    public static int CountdownLeft(int nextFree, int now)
    {
        int left = nextFree - now;
        return left < 0 ? -1 : left;
    }

    // ---- set-up ----

    public void Init(Notice shown, NoticeWindow owner)
    {
        notice = shown;
        host = owner;
        WireButtons();
        ShowMainPage();
        lastAcceleration = Input.acceleration;
        MaskWindow.Unlock();
    }

    public void WireButtons()
    {
        foreach (ShakeDrawButton b in new[] { shakeButton, closeResultButton, friendButton })
            if (b != null) b.SetOwner(this, host);
    }

    public void ShowMainPage()
    {
        StartCountdown();
        if (mainPage != null) mainPage.SetActive(true);
        if (singlePanel != null) singlePanel.SetActive(false);
        if (titleLabel != null) titleLabel.text = GetText(MainTitleTextKey);
        if (listGrid == null || rewardRowPrefab == null) return;
        ClearGrid(listGrid);
        int[] table = LevelInfoManager.GetInstance().GetPairs();
        for (int i = 0; i + 1 < table.Length; i += 2)
        {
            GameObject row = UIToolkitUtil.AddChild(listGrid.gameObject, rewardRowPrefab);
            row.transform.localPosition = Vector3.zero;
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            CardSample card = CardSampleManager.GetInstance().GetSample(table[i + 1]);
            UITextLabel label = row.GetComponentInChildren<UITextLabel>();
            if (label != null)
                label.text = GetText(RewardRowTextKey, LevelInfoManager.GetInstance().CreateLevelInfo(table[i]).GetName(), card == null ? "" : card.name);
        }
        listGrid.RequestReposition(true);
    }

    public void ClearGrid(UIChildLayout grid)
    {
        UIPanel panel = grid.GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = Vector2.zero;
        grid.transform.localPosition = Vector3.zero;
        Transform t = grid.transform;
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != rewardRowPrefab) Destroy(child);
        }
    }

    // ---- the countdown ----

    public void StartCountdown()
    {
        UpdateCountdown();
        // A draw already due has nothing to count down.
        if (timer != null || countdownLabel == null || countdownLabel.text == GetText(DueTextKey)) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(UpdateCountdown);
        timer.Start();
    }

    public void UpdateCountdown()
    {
        if (this == null || countdownLabel == null)
        {
            StopCountdown();
            return;
        }
        int left = CountdownLeft(LevelInfoManager.GetInstance().GetClaimableAfter(), GameUtil.GetServerTimeSeconds());
        if (left < 0)
        {
            countdownLabel.text = GetText(DueTextKey);
            StopCountdown();
            return;
        }
        countdownLabel.text = TimeKit.FormatClock(left * 1000.0);
    }

    public void StopCountdown()
    {
        if (timer == null) return;
        timer.Stop();
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDisable() { StopCountdown(); }

    void OnDestroy() { StopCountdown(); }

    // ---- drawing ----

    public bool CanDraw(int count, int mode)
    {
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        if (mode == FreeMode)
        {
            if (!InOpenWindow(GameUtil.GetSecondOfDay(), levels.GetWindowStart(), levels.GetWindowEnd()))
            {
                windows.ShowMessageLine(GetText(ClosedTextKey));
                return false;
            }
            if (levels.GetClaimableAfter() > GameUtil.GetServerTimeSeconds())
            {
                windows.ShowMessageLine(GetText(NotDueTextKey));
                return false;
            }
        }
        StorageManager storage = StorageManager.GetInstance();
        if (storage.CardStorageLacksRoom(1) && storage.WouldOverflow(count * CardsPerDraw))
        {
            windows.ShowMessageLine(GetText(NoRoomTextKey, count * CardsPerDraw));
            return false;
        }
        return true;
    }

    public void OnShake()
    {
        if (busy || !CanDraw(1, FreeMode)) return;
        busy = true;
        PortRegistry.get_Instance().GetPort<ShakeFreeDrawPort>().Access(OnFreeDrawReply);
    }

    public void OnFreeDrawReply(bool ok)
    {
        if (!ok)
        {
            busy = false;
            WindowManager.get_Instance().ShowMessageLine(GetText(RefusedTextKey));
            return;
        }
        PlaySound(DrawSound);
        StartCoroutine(SceneLoader.DelayCall(ShakeAndFetch, FetchDelay));
    }

    public void ShakeAndFetch()
    {
        if (this == null) return;
        PortRegistry.get_Instance().GetPort<ShakeDrawPort>().AccessResult(OnResultReply);
    }

    public void OnResultReply()
    {
        if (this == null) return;
        resultMode = FreeMode;
        Handheld.Vibrate();
        if (effectParent != null)
        {
            effectParent.SetActive(true);
            if (effectPrefab != null) UIToolkitUtil.AddChild(effectParent, effectPrefab).SetActive(true);
        }
        StartCoroutine(SceneLoader.DelayCall(ShowSingleResult, EffectSeconds));
    }

    public void ShowSingleResult()
    {
        if (this == null) return;
        if (effectParent != null) effectParent.SetActive(false);
        if (mainPage != null) mainPage.SetActive(false);
        if (singlePanel != null) singlePanel.SetActive(true);
        foreach (GameObject o in new[] { resultHeading, recordImage, cardPortrait, multiplierObject }) if (o != null) o.SetActive(false);
        foreach (GameObject o in extraCards) if (o != null) o.SetActive(false);
        Show(closeResultButton, false);
        Show(friendButton, false);
        foreach (GoodsIconButton icon in prizeIcons) if (icon != null) { icon.Reset(); icon.gameObject.SetActive(false); }
        results = LevelInfoManager.GetInstance().GetRecords();
        stepsRun.Clear();
        if (results == null || results.Length == 0)
        {
            EngineLog.LogWarning("shake draw: the result reply held no result");
            FinishReveal();
            return;
        }
        stepRequested = 1;
    }

    // ---- the frame ----

    void Update()
    {
        Vector3 a = Input.acceleration;
        bool shaken = IsShaken(lastAcceleration, a);
        lastAcceleration = a;
        if (shaken && !busy && (singlePanel == null || !singlePanel.activeSelf)) OnShake();
        if (stepRequested != stepDone) return;
        int step = stepRequested;
        stepDone = step + 1;
        stepsRun.Add(step);
        RunStep(step);
    }

    private void Next(float seconds)
    {
        if (seconds <= 0f) stepRequested++;
        else StartCoroutine(SceneLoader.DelayCall(delegate { if (this != null) stepRequested++; }, seconds));
    }

    private void RunStep(int step)
    {
        LevelRecord r = results[0];
        switch (step)
        {
            case 1:
                if (r.kind == 1)
                {
                    PlaySound(PlayerSound);
                    SetLabel(resultLabel, GetText(MetPlayerTextKey, r.detailRecord == null ? "" : r.detailRecord.GetText0()));
                    if (cardPortrait != null) cardPortrait.SetActive(true);
                }
                else
                {
                    PlaySound(RecordSound);
                    SetLabel(resultLabel, GetText(RecordTextKey, LevelInfoManager.GetInstance().CreateLevelInfo(r.amount).GetName()));
                    if (recordImage != null) recordImage.SetActive(true);
                }
                if (resultHeading != null) resultHeading.SetActive(true);
                Next(StepSeconds);
                break;
            case 2:
            case 3:
                int e = r.values[step - 2];
                if (e == 0) { Next(0f); break; }
                GameObject extra = step - 2 < extraCards.Length ? extraCards[step - 2] : null;
                if (extra != null) extra.SetActive(true);
                CardSample card = CardSampleManager.GetInstance().GetSample(e);
                SetLabel(extraLabel, GetText(ExtraCardTextKey, card == null ? "" : card.name));
                GoodsIconButton icon = AddIconCount(e);
                if (icon != null && icon.prize == null)
                {
                    icon.SetPrize(new PrizeSample { type = PrizeSample.TypeCard, sid = e, num = 1 }, 1);
                    icon.gameObject.SetActive(true);
                }
                Next(StepSeconds);
                break;
            case 4:
                int k = r.values[2];
                if (k == 0) { Next(0f); break; }
                if (multiplierObject != null) multiplierObject.SetActive(true);
                MultiplyIconCounts(k);
                Next(MultiplierSeconds);
                break;
            default:
                FinishReveal();
                break;
        }
    }

    // The last step: the buttons to leave the result; a display record has
    // no one to befriend, so its close button is centred.
    private void FinishReveal()
    {
        LevelRecord r = results != null && results.Length > 0 ? results[0] : null;
        if (closeResultButton != null)
        {
            closeResultButton.SetOwner(this, host);
            closeResultButton.gameObject.SetActive(true);
        }
        if (r != null && r.kind == 1 && friendButton != null)
        {
            friendButton.SetOwner(this, host);
            friendButton.playerId = r.detailRecord == null ? "" : r.detailRecord.text2;
            friendButton.gameObject.SetActive(true);
        }
        else
        {
            Show(friendButton, false);
            if (closeResultButton != null)
            {
                Vector3 p = closeResultButton.transform.localPosition;
                closeResultButton.transform.localPosition = new Vector3(0f, p.y, p.z);
            }
        }
        ResetReveal();
        MaskWindow.Unlock();
    }

    public void ResetReveal()
    {
        stepDone = 1;
        stepRequested = 0;
        results = null;
        resultMode = 0;
    }

    // The icon of the item: the first empty icon, or the one already holding
    // it (its count raised); the last icon when all hold other items.
    public GoodsIconButton AddIconCount(int itemId)
    {
        GoodsIconButton last = null;
        foreach (GoodsIconButton icon in prizeIcons)
        {
            if (icon == null) continue;
            last = icon;
            if (icon.prize == null) return icon;
            if (icon.prize.sid == itemId)
            {
                icon.count++;
                return icon;
            }
        }
        return last;
    }

    public void MultiplyIconCounts(int k)
    {
        foreach (GoodsIconButton icon in prizeIcons)
        {
            if (icon == null || icon.prize == null) break;
            icon.count = k * icon.count;
        }
    }

    private static void PlaySound(int id)
    {
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(id);
    }

    private static void Show(ButtonBase b, bool shown) { if (b != null) b.gameObject.SetActive(shown); }

    private static void SetLabel(UITextLabel label, string text) { if (label != null) label.text = text; }
}
