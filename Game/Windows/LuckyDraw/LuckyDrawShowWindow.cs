// The reveal of a lucky draw: the drawn cards are laid out face down in the
// layout for their count, scaled in and turned over in stages, with the
// sound of the best quality drawn and the hero-road hint; the prizes that
// are not cards then show in the gift window. The screen stays locked until
// the last stage. Its close reopens the draw (close mode 0) or only closes
// (close mode 1). Below the panel the drawn entries show one a page, with
// what the player now holds of the entry in view.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawShowWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ResultPreviousName = "resultPrevious";
    public const string ResultNextName = "resultNext";
    public const string SlotPrefix = "Card";
    public const int GuideStepOfDraw = 7004000;
    public const int GuideStepOfClose = 7005000;
    public const int CardDisplayKind = 11;
    public const float FirstWait = 1.2f;
    public const float ScaleTime = 1.2f;
    public const float StepWait = 1f;
    public const float StartWait = 0.2f;
    public const float OverflowDelay = 3.5f;
    public const float LayoutLowering = 90f;
    public const string HeroRoadTextKey = "lucky_hero_road";
    public const string OverflowTextKey = "lucky_overflow";
    public const int LastStep = 6;
    // The panel's bar fills while its ends spread this far from the
    // middle; then the glow pops from twice its size.
    public const float BarReach = 150f;
    public const float BarTime = 0.5f;
    public const float PopFrom = 2f;
    public const float PopTime = 0.2f;
    // The hero-road hint grows in after a short wait.
    public const float HintDelay = 0.3f;
    public const float HintFrom = 0.2f;
    public const float HintTime = 0.3f;

    // The drawn entries one a page, with the arrows and the line of what the
    // player holds of the entry in view, which stand beside the moving pages.
    public LuckyDrawResultPageView resultPages;
    public GameObject resultPrevious;
    public GameObject resultNext;
    public UITextLabel resultDetail;
    public GameObject closeGroup;
    public GameObject heroRoadHint;
    public GameObject endGroup;
    public GameObject panelGroup;
    public GameObject[] layouts = new GameObject[0];
    public GameObject cardViewPrefab;
    public GameObject cardBackPrefab;
    public UIImageBase barImage;
    public UIWidget barLeft;
    public UIWidget barRight;
    public GameObject glow;
    [NonSerialized] public List<RoleView> cardViews = new List<RoleView>();
    [NonSerialized] public List<GameObject> cardBacks = new List<GameObject>();
    [NonSerialized] public GameObject layout;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public LuckyDrawResults results;
    [NonSerialized] public LuckyDraw draw;
    [NonSerialized] public List<PrizeSample> gifts = new List<PrizeSample>();
    [NonSerialized] public int currentStep;
    [NonSerialized] public int targetStep;
    [NonSerialized] public bool heroRoadGained;
    [NonSerialized] public int closeMode;
    [NonSerialized] public int mode;
    [NonSerialized] public int activity;
    // The sound the reveal played, 0 for none.
    [NonSerialized] public int revealSound = -1;
    // The layout index the card count chose, -1 for none.
    [NonSerialized] public int layoutIndex = -1;

    public void Init(LuckyDrawResults shown, LuckyDraw fromDraw) { InitEx(shown, fromDraw, 0, 0); }

    public void InitEx(LuckyDrawResults shown, LuckyDraw fromDraw, int showMode, int extra)
    {
        results = shown;
        draw = fromDraw;
        closeMode = showMode;
        mode = showMode;
        activity = extra;
        PrepareResults();
        ShowResultPages();
        PlaceCards();
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(ShowOverflowNotice, OverflowDelay));
    }

    // The activity panels' own form: their draw and activity.
    public void Init(LuckyDrawResults shown, LuckyDraw fromDraw, int showMode, int activityId) { InitEx(shown, fromDraw, showMode, activityId); }

    public bool IsShowDone() { return currentStep != 0 && currentStep == targetStep; }

    // Still revealing until its last stage has run: the cards scale in and
    // turn over, the bar fills, the gifts' window and the close come last
    // (between two stages the steps stand caught up, so IsShowDone alone
    // does not say the reveal is over).
    public override bool Settling { get { return HasObject && currentStep < LastStep; } }

    public override void OnBegin()
    {
        if (HasObject) StartCoroutine(RevealRoutine());
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStepOfDraw)) guide.NextGuideStep();
        if (IsShowDone()) MaskWindow.Unlock();
    }

    // ---- the results ----

    public void PrepareResults()
    {
        cards.Clear();
        gifts.Clear();
        if (results == null) return;
        List<Card> collected = new List<Card>();
        PrizeSample parser = new PrizeSample();
        foreach (LuckyDrawShowItem item in results.GetShowList())
        {
            if (item.awardType == LuckyDrawResult.CardType)
            {
                Card card = StorageManager.GetInstance().GetCard(item.uid) ?? CardManager.GetInstance().CreateCardBySid(item.sid);
                if (HeroRoadManager.GetInstance().AddCard(card)) heroRoadGained = true;
                collected.Add(card);
            }
            else gifts.Add(PrizeSample.ConstructFromValues(parser.ParseType(item.awardType), item.sid, item.count));
        }
        // The best cards first.
        collected.Sort((a, b) => b.GetQuality().CompareTo(a.GetQuality()));
        cards.AddRange(collected);
    }

    private void ShowResultPages()
    {
        if (resultPages == null) return;
        resultPages.prevArrow = resultPrevious;
        resultPages.nextArrow = resultNext;
        resultPages.detailLabel = resultDetail;
        resultPages.ownerWindow = this;
        resultPages.SetResults(results);
        if (resultPages.shown.Count > 0) resultPages.ShowPage(1);
    }

    // The layout for the card count (the last one for more cards than
    // layouts); each card gets a back and a hidden face in its slot. Cards
    // past the layout's slots are logged and not shown.
    public static int LayoutIndexFor(int cardCount, int layoutCount)
    {
        if (cardCount <= 0 || layoutCount <= 0) return -1;
        return Math.Max(0, Math.Min(cardCount - 1, layoutCount - 1));
    }

    public void PlaceCards()
    {
        layoutIndex = LayoutIndexFor(cards.Count, layouts == null ? 0 : layouts.Length);
        if (layoutIndex < 0) return;
        layout = layouts[layoutIndex];
        if (layout == null) return;
        for (int i = 0; i < cards.Count; i++)
        {
            Transform slot = layout.transform.Find(SlotPrefix + (i + 1));
            if (slot == null)
            {
                EngineLog.LogWarning("lucky draw reveal: layout " + (layoutIndex + 1) + " has no place for card " + (i + 1));
                continue;
            }
            if (cardBackPrefab != null)
            {
                GameObject back = UIToolkitUtil.AddChild(slot.gameObject, cardBackPrefab);
                back.SetActive(true);
                cardBacks.Add(back);
            }
            if (cardViewPrefab == null) continue;
            GameObject face = UIToolkitUtil.AddChild(slot.gameObject, cardViewPrefab);
            RoleView view = face.GetComponent<RoleView>();
            face.SetActive(false);
            if (view == null) continue;
            int index = i;
            view.detailMode = CardDisplayKind;
            view.Init(cards[i], this, delegate(RoleView v) { CardBookWindow.ShowCardList(cards, cards[index], CardDisplayKind, 0); });
            cardViews.Add(view);
        }
    }

    private void RevealCards()
    {
        foreach (RoleView v in cardViews) if (v != null) v.gameObject.SetActive(true);
        foreach (GameObject b in cardBacks) if (b != null) b.SetActive(false);
    }

    // ---- the staged reveal ----

    private IEnumerator RevealRoutine()
    {
        yield return null;
        List<int> qualities = new List<int>();
        foreach (Card c in cards) qualities.Add(c.GetQuality());
        revealSound = LuckyDrawGuarantee.RevealSound(LuckyDrawGuarantee.BestQuality(qualities));
        SoundManager sound = SoundManager.GetInstance();
        if (revealSound != LuckyDrawGuarantee.NoSound && sound != null) sound.PlaySound(revealSound);
        yield return new WaitForSeconds(StartWait);
        targetStep++;
    }

    private void After(float seconds, Action then)
    {
        StartCoroutine(SceneLoader.DelayCall(delegate { if (!isDestroyed) then(); }, seconds));
    }

    public void AdvanceStep() { targetStep++; }

    // ---- the panel's bar and glow, and the hint's growth ----

    public void OnBarTween(float v)
    {
        if (barImage != null) barImage.fillAmount = v;
        MoveX(barLeft, BarReach * v);
        MoveX(barRight, -BarReach * v);
    }

    private static void MoveX(UIWidget w, float x)
    {
        if (w == null) return;
        Vector3 p = w.transform.localPosition;
        w.transform.localPosition = new Vector3(x, p.y, p.z);
    }

    // Sent when the bar has filled.
    public void PlayPopTween()
    {
        if (glow == null) return;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", PopFrom, "target", 1f, "span", PopTime,
            "onstep", "SetUniformScale", "ondone", "OnPopDone"));
        glow.SetActive(true);
    }

    public void SetUniformScale(float v)
    {
        if (glow != null) glow.transform.localScale = new Vector3(v, v, v);
    }

    public void OnPopDone() { }

    public void SetHintScale(float v)
    {
        if (heroRoadHint != null) heroRoadHint.transform.localScale = new Vector3(v, v, 1f);
    }

    // The hint's tween moves the reveal on when it ends; should it never
    // end, the reveal still moves on once its time is well past.
    private void GrowHint()
    {
        int waiting = currentStep;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", HintFrom, "target", 1f, "span", HintTime, "wait", HintDelay,
            "onstep", "SetHintScale", "ondone", "AdvanceStep"));
        After(HintDelay + HintTime + StepWait, delegate { if (targetStep == waiting) AdvanceStep(); });
    }

    public void Update()
    {
        while (currentStep != targetStep && currentStep < LastStep)
        {
            int step = currentStep;
            currentStep++;
            try { RunStep(step); }
            catch (Exception e)
            {
                // A stage that fails still leads on to the last one, so the
                // screen is never left locked.
                EngineLog.LogError("lucky draw reveal, stage " + step + ": " + e);
                if (targetStep <= currentStep) targetStep = currentStep + 1;
            }
        }
    }

    private void RunStep(int step)
    {
        switch (step)
        {
            case 0:
                After(FirstWait, AdvanceStep);
                break;
            case 1:
                if (layout != null)
                {
                    Vector3 scale = layout.transform.localScale;
                    // A layout without the hero-road hint sits lower.
                    if (!heroRoadGained)
                    {
                        Vector3 p = layout.transform.localPosition;
                        layout.transform.localPosition = new Vector3(p.x, p.y - LayoutLowering, p.z);
                    }
                    layout.SetActive(true);
                    layout.transform.localScale = new Vector3(0f, 0f, 1f);
                    StartCoroutine(ScaleIn(layout, new Vector3(scale.x, scale.y, 1f)));
                }
                else After(ScaleTime, RevealCards);
                After(ScaleTime + StepWait, AdvanceStep);
                break;
            case 2:
                if (panelGroup != null) panelGroup.SetActive(true);
                OnBarTween(0f);
                MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", BarTime,
                    "onstep", "OnBarTween", "ondone", "PlayPopTween"));
                After(StepWait, AdvanceStep);
                break;
            case 3:
                targetStep++;
                break;
            case 4:
                if (heroRoadGained && heroRoadHint != null)
                {
                    heroRoadHint.SetActive(true);
                    GrowHint();
                }
                else targetStep++;
                break;
            case 5:
                if (gifts.Count > 0)
                {
                    if (HeroRoadManager.GetInstance().AddCardAwards(gifts.ToArray()))
                        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(HeroRoadTextKey));
                    List<PrizeSample> shownGifts = gifts;
                    // Over the reveal, which stays open under it.
                    WindowManager.get_Instance().OpenPopupNoHide<LuckyDrawShowGiftWindow>(delegate(LuckyDrawShowGiftWindow w) { w.Init(shownGifts); });
                }
                if (endGroup != null) endGroup.SetActive(true);
                GuideManager guide = GuideManager.GetInstance();
                if (guide.IsCurrentStep(GuideStepOfClose)) guide.ShowGuide();
                MaskWindow.Unlock();
                break;
        }
    }

    // The layout grows from nothing to its scale, then the cards turn over.
    private IEnumerator ScaleIn(GameObject target, Vector3 to)
    {
        for (float t = 0f; t < ScaleTime; t += Time.deltaTime)
        {
            if (target == null) yield break;
            float k = t / ScaleTime;
            target.transform.localScale = new Vector3(to.x * k, to.y * k, 1f);
            yield return null;
        }
        if (target != null) target.transform.localScale = to;
        RevealCards();
    }

    // The results count a currency prize as missing from the storages,
    // where it never is; only an item prize that did not arrive is told.
    public static bool AnItemDidNotFit(LuckyDrawResults results)
    {
        if (results == null || !results.IsMissingFlagSet()) return false;
        foreach (LuckyDrawResult r in results.results)
            if (!LuckyDrawResult.IsCurrency(r.awardType) && !results.IsInStorage(r)) return true;
        return false;
    }

    public void ShowOverflowNotice()
    {
        if (isDestroyed || !AnItemDidNotFit(results)) return;
        MessageWindow.Show(WindowManager.Text(OverflowTextKey));
    }

    // ---- the close ----

    public override void ButtonClicked(string buttonName)
    {
        if (resultPages != null && (buttonName == ResultNextName || buttonName == ResultPreviousName))
        {
            if (buttonName == ResultNextName) resultPages.NextPage();
            else resultPages.PreviousPage();
            MaskWindow.Unlock();
            return;
        }
        if (buttonName != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        LuckyDrawShowGiftWindow gift = windows.FindPopup<LuckyDrawShowGiftWindow>();
        if (gift != null) gift.CloseWindow();
        if (guide.IsCurrentStep(GuideStepOfClose))
        {
            guide.NextGuideStep();
            windows.OpenMainWindow();
            return;
        }
        if (closeGroup != null) closeGroup.SetActive(false);
        CloseWindow();
        if (closeMode == 1) return;
        // Back at the draw, to draw again.
        LuckyDraw again = draw;
        LuckyDrawDetailWindow detail = windows.FindWindow<LuckyDrawDetailWindow>();
        if (detail != null && !detail.isDestroyed)
        {
            detail.Init(again);
            if (detail.singleIdleFx != null) detail.singleIdleFx.SetActive(true);
            if (detail.multiIdleFx != null) detail.multiIdleFx.SetActive(true);
        }
        else windows.OpenWindowWithCallback<LuckyDrawDetailWindow>(delegate(LuckyDrawDetailWindow w) { w.Init(again); });
    }
}
