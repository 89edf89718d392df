// The shake draw page of the activity notice window: a shake of the device
// (or the shake button) asks the server for a free draw, whose result is
// revealed step by step: the met player or the display record, up to two
// extra cards, a multiplier on the prize icons, then the buttons to close
// the result and, for a met player, to ask for friendship. The main page
// lists the possible rewards and counts down to the next free draw. A paid
// draw of several results starts from the goddess selection and shows all
// its results in a grid.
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
    public const string GoddessTitleTextKey = "shake_goddess_title";
    // A display record's picture: the level-info records' picture bundles.
    public const string RecordBundlePrefix = LevelInfoClaimPanel.IconBundlePrefix;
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
    public const float PaidEffectSeconds = 1.0f;
    public const float SlideSeconds = 0.3f;
    public const float JitterSpan = 0.5f;
    public static readonly Vector3 JitterQuantity = new Vector3(0.1f, 0.05f, 0.1f);
    public static readonly Vector3 ScaleInFrom = new Vector3(0.1f, 0.1f, 0.1f);
    public const long TickMs = 1000;

    public ShakeDrawButton goddessButton;
    public ShakeDrawButton backButton;
    public ShakeDrawButton paidButton;
    public ShakeDrawButton shakeButton;
    public GameObject effectParent;
    public GameObject effectPrefab;
    public UITextLabel countdownLabel;
    public GameObject rewardRowPrefab;
    public GameObject mainPage;
    public UIChildLayout listGrid;
    public GameObject goddessRowPrefab;
    public UITextLabel titleLabel;
    public GameObject singlePanel;
    public GameObject resultHeading;
    public UITextLabel resultLabel;
    public GameObject recordImage;
    public GameObject cardPortrait;
    public GameObject multiplierObject;
    public GameObject[] extraCards = new GameObject[0];
    public Transform[] revealSlots = new Transform[0];
    public ShakeDrawButton closeResultButton;
    public ShakeDrawButton friendButton;
    // Asks again for the results of a granted draw whose reply held none.
    public ShakeDrawRequestButton fetchResultButton;
    public UITextLabel extraLabel;
    public GoodsIconButton[] prizeIcons = new GoodsIconButton[0];
    public ShakeDrawButton multiPageButton;
    public GameObject multiPage;
    public UIChildLayout multiGrid;
    public GameObject multiItemPrefab;
    // The two objects the draw shakes before its result is fetched.
    public GameObject[] shakeObjects = new GameObject[0];
    [NonSerialized] public NoticeWindow host;
    [NonSerialized] public Notice notice;
    [NonSerialized] public Timer timer;
    [NonSerialized] public LevelRecord[] results;
    [NonSerialized] public int stepRequested;
    [NonSerialized] public int stepDone = 1;
    [NonSerialized] public int resultMode;
    [NonSerialized] public int selectedGoddess;
    [NonSerialized] public int revealSlot;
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

    // The paid-draw options of a notice: (draw count, gem price) pairs, the
    // id list of its row's content; none without a notice or such a list.
    public static int[] OptionPairs(Notice shown)
    {
        int[] ids = shown == null ? null : IdListContent.IdsOf(shown.GetSample());
        return ids ?? new int[0];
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
        foreach (ShakeDrawButton b in new[] { goddessButton, backButton, paidButton, shakeButton })
            if (b != null) b.SetOwner(this, host);
    }

    public void ShowMainPage()
    {
        StartCountdown();
        if (mainPage != null) mainPage.SetActive(true);
        if (singlePanel != null) singlePanel.SetActive(false);
        if (multiPage != null) multiPage.SetActive(false);
        if (listGrid != null) ClearGrid(listGrid);
        Show(goddessButton, true);
        Show(backButton, false);
        Show(paidButton, false);
        if (titleLabel != null) titleLabel.text = GetText(MainTitleTextKey);
        if (listGrid == null || rewardRowPrefab == null) return;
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
            if (child != rewardRowPrefab && child != goddessRowPrefab && child != multiItemPrefab) Destroy(child);
        }
    }

    // The paid-draw options in the list, the selected one ticked.
    public void ShowGoddessPage()
    {
        if (listGrid != null) ClearGrid(listGrid);
        Show(goddessButton, false);
        Show(backButton, true);
        Show(paidButton, true);
        if (titleLabel != null) titleLabel.text = GetText(GoddessTitleTextKey);
        if (listGrid == null || goddessRowPrefab == null) return;
        int[] pairs = OptionPairs(notice);
        for (int i = 0; i + 1 < pairs.Length; i += 2)
        {
            GameObject row = UIToolkitUtil.AddChild(listGrid.gameObject, goddessRowPrefab);
            row.transform.localPosition = Vector3.zero;
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            ValueToggleRow option = row.GetComponent<ValueToggleRow>();
            if (option != null) option.Init(pairs[i], pairs[i + 1], i, selectedGoddess == i);
            ShakeDrawButton b = row.GetComponent<ShakeDrawButton>();
            if (b != null) b.SetOwner(this, host);
        }
        listGrid.RequestReposition(true);
    }

    // The option rows of the goddess page, in order.
    public ValueToggleRow[] GoddessRows()
    {
        List<ValueToggleRow> rows = new List<ValueToggleRow>();
        if (listGrid == null) return rows.ToArray();
        Transform t = listGrid.transform;
        for (int i = 0; i < t.childCount; i++)
        {
            GameObject child = t.GetChild(i).gameObject;
            ValueToggleRow row = child == goddessRowPrefab ? null : child.GetComponent<ValueToggleRow>();
            if (row != null) rows.Add(row);
        }
        return rows.ToArray();
    }

    // Over the notice window, which keeps this page for the draw's result.
    public void OpenGoddessSelect()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GoddessSelectWindow>(OnGoddessWindowOpened);
    }

    public void OnGoddessWindowOpened(GoddessSelectWindow w)
    {
        if (this == null || w == null) return;
        w.Init(notice, w, this);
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
        Jitter();
        PortRegistry.get_Instance().GetPort<ShakeDrawPort>().AccessResult(OnResultReply);
    }

    // The two shake objects tremble while the result is asked for.
    public void Jitter()
    {
        foreach (GameObject o in shakeObjects)
            if (o != null) MotionTween.JitterLocation(o, MotionTween.MakeArgs("quantity", JitterQuantity, "span", JitterSpan));
    }

    // A result reply that did not read shows nothing (the kept results are
    // an earlier draw's): the draw ends with a line.
    public bool RefusedReply()
    {
        if (PortRegistry.get_Instance().GetPort<ShakeDrawPort>().lastReplyRead) return false;
        busy = false;
        WindowManager.get_Instance().ShowMessageLine(GetText(RefusedTextKey));
        MaskWindow.Unlock();
        return true;
    }

    public void OnResultReply()
    {
        if (this == null || RefusedReply()) return;
        resultMode = FreeMode;
        PlayDrawEffect();
        StartCoroutine(SceneLoader.DelayCall(ShowSingleResult, EffectSeconds));
    }

    private void PlayDrawEffect()
    {
        Handheld.Vibrate();
        if (effectParent != null)
        {
            effectParent.SetActive(true);
            if (effectPrefab != null) UIToolkitUtil.AddChild(effectParent, effectPrefab).SetActive(true);
        }
    }

    // After a paid draw's reply: the effect, then every result in the grid.
    public void PlayPaidDrawEffect()
    {
        if (this == null) return;
        ResetReveal();
        PlayDrawEffect();
        StartCoroutine(SceneLoader.DelayCall(ShowMultiResults, PaidEffectSeconds));
    }

    public void ShowMultiResults()
    {
        if (this == null) return;
        if (effectParent != null) effectParent.SetActive(false);
        if (mainPage != null) mainPage.SetActive(false);
        if (singlePanel != null) singlePanel.SetActive(false);
        if (host != null) host.HidePageObjects();
        if (multiPage != null) multiPage.SetActive(true);
        if (multiPageButton != null)
        {
            multiPageButton.SetOwner(this, host);
            multiPageButton.gameObject.SetActive(true);
        }
        results = LevelInfoManager.GetInstance().GetRecords();
        bool record = false;
        if (results != null)
            for (int i = 0; i < results.Length; i++)
            {
                AddResultItem(i);
                if (results[i].kind == 2) record = true;
            }
        PlaySound(record ? RecordSound : PlayerSound);
        if (multiGrid != null) multiGrid.RequestReposition(true);
        MaskWindow.Unlock();
    }

    public void AddResultItem(int i)
    {
        if (multiGrid == null || multiItemPrefab == null) return;
        GameObject item = UIToolkitUtil.AddChild(multiGrid.gameObject, multiItemPrefab);
        item.transform.localScale = Vector3.one;
        item.SetActive(true);
        item.name = GameUtil.FormatNumber(i + 1);
        RewardTierRow row = item.GetComponent<RewardTierRow>();
        if (row != null) row.Init(RewardTierRowData.Of(results[i]), host);
    }

    public void ShowSingleResult()
    {
        if (this == null) return;
        if (effectParent != null) effectParent.SetActive(false);
        if (mainPage != null) mainPage.SetActive(false);
        if (singlePanel != null) singlePanel.SetActive(true);
        if (host != null) host.HidePageObjects();
        foreach (GameObject o in new[] { resultHeading, recordImage, cardPortrait, multiplierObject }) if (o != null) o.SetActive(false);
        foreach (GameObject o in extraCards) if (o != null) o.SetActive(false);
        Show(closeResultButton, false);
        Show(friendButton, false);
        Show(fetchResultButton, false);
        foreach (GoodsIconButton icon in prizeIcons) if (icon != null) { icon.Reset(); icon.gameObject.SetActive(false); }
        results = LevelInfoManager.GetInstance().GetRecords();
        stepsRun.Clear();
        if (results == null || results.Length == 0)
        {
            // The draw was granted: its results may still be asked for.
            EngineLog.LogWarning("shake draw: the result reply held no result");
            if (fetchResultButton != null)
            {
                fetchResultButton.SetOwnerWindow(host);
                fetchResultButton.replyCallback = OnResultReply;
                fetchResultButton.gameObject.SetActive(true);
            }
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
                }
                else
                {
                    PlaySound(RecordSound);
                    SetLabel(resultLabel, GetText(RecordTextKey, LevelInfoManager.GetInstance().CreateLevelInfo(r.amount).GetName()));
                }
                if (resultHeading != null)
                {
                    resultHeading.SetActive(true);
                    SlideIn(resultHeading, new Vector3(0f, -300f, 0f));
                }
                if (r.kind == 1 && cardPortrait != null)
                {
                    cardPortrait.SetActive(true);
                    RoleView portrait = cardPortrait.GetComponent<RoleView>();
                    CardSample sample = r.detailRecord == null ? null : CardSampleManager.GetInstance().GetSample(r.detailRecord.GetValue1());
                    if (portrait != null) portrait.InitWithSample(sample, host, delegate { MaskWindow.Unlock(); });
                    SlideIn(cardPortrait, new Vector3(-250f, 0f, -150f));
                }
                else if (r.kind != 1 && recordImage != null)
                {
                    recordImage.SetActive(true);
                    LoadRecordImage(r.amount);
                    SlideIn(recordImage, new Vector3(-250f, 0f, -150f));
                }
                Next(StepSeconds);
                break;
            case 2:
            case 3:
                int e = r.values[step - 2];
                if (e == 0) { Next(0f); break; }
                GameObject extra = step - 2 < extraCards.Length ? extraCards[step - 2] : null;
                if (extra != null) extra.SetActive(true);
                SlideNextSlot();
                CardSample card = CardSampleManager.GetInstance().GetSample(e);
                SetLabel(extraLabel, GetText(ExtraCardTextKey, card == null ? "" : card.name));
                if (extraLabel != null) SlideIn(extraLabel.gameObject, new Vector3(0f, -300f, 0f));
                // The first extra card takes the first icon; the second adds
                // to the icon of the same card, or takes the next empty one.
                GoodsIconButton icon = step == 2 ? (prizeIcons.Length > 0 ? prizeIcons[0] : null) : AddIconCount(e);
                if (icon != null && (step == 2 || icon.prize == null))
                {
                    icon.SetPrize(new PrizeSample { type = PrizeSample.TypeCard, sid = e, num = 1 }, 1);
                    // Its count is written for its size at rest, before it
                    // scales in.
                    icon.WriteCountForPlace(transform);
                    icon.gameObject.SetActive(true);
                    SlideIn(icon.gameObject, new Vector3(0f, -300f, 0f));
                    ScaleIn(icon.gameObject);
                }
                Next(StepSeconds);
                break;
            case 4:
                int k = r.values[2];
                if (k == 0) { Next(0f); break; }
                if (multiplierObject != null) multiplierObject.SetActive(true);
                SlideNextSlot();
                MultiplyIconCounts(k);
                Next(MultiplierSeconds);
                break;
            default:
                FinishReveal();
                break;
        }
    }

    // Moves an object in from an offset of its resting place.
    public static void SlideIn(GameObject o, Vector3 offset)
    {
        if (o == null) return;
        Vector3 rest = o.transform.localPosition;
        UIPositionAnimator a = UIPositionAnimator.Begin(o, SlideSeconds, rest);
        a.from = rest + offset;
        a.to = rest;
        a.SampleAt(0f, false);
        a.Play(true);
    }

    public static void ScaleIn(GameObject o)
    {
        if (o == null) return;
        Vector3 rest = o.transform.localScale;
        UIScaleAnimator a = UIScaleAnimator.Begin(o, SlideSeconds, rest);
        a.from = ScaleInFrom;
        a.to = rest;
        a.SampleAt(0f, false);
        a.Play(true);
    }

    private void SlideNextSlot()
    {
        if (revealSlot < revealSlots.Length && revealSlots[revealSlot] != null)
            SlideIn(revealSlots[revealSlot].gameObject, new Vector3(-500f, 0f, 0f));
        revealSlot++;
    }

    // A display record's picture comes from its own bundle; a record
    // without a picture, or a bundle that does not load, leaves the frame.
    private void LoadRecordImage(int recordId)
    {
        UITextureImage picture = recordImage.GetComponentInChildren<UITextureImage>();
        LevelInfo info = LevelInfoManager.GetInstance().CreateLevelInfo(recordId);
        if (picture == null || info.value <= 0) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(RecordBundlePrefix + info.value, picture);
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
            // Beside the button that asks again, the close button keeps its side.
            if (closeResultButton != null && (fetchResultButton == null || !fetchResultButton.gameObject.activeSelf))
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
        revealSlot = 0;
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
                icon.Refresh();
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
            icon.Refresh();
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
