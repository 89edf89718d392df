// The lucky wheel's panel: the lucky-draw activity panel with its prizes on
// a turning wheel. A draw plays on the wheel itself: the spin, the prizes
// vanishing one by one in flashes, sparks flying to the front item, then the
// drawn cards in the layout for their count under a banner, with the sound
// of the best quality drawn. Continue clears the reveal, counts the draw,
// asks for the standing again and fills the wheel anew. The screen stays
// locked from the draw's tap to the end of the reveal.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyActivityDrawPanel : LuckyDrawActivityPanel
{
    public const string ItemPrefix = "Item";
    public const string SlotPrefix = "Slot";
    public const string MarkerName = "PropMarker";
    public const string SpinEffect = "Effect/wheelSpin";
    public const string LightEffect = "Effect/wheelLight";
    public const string SparkEffect = "Effect/wheelSpark";
    public const string BurstEffect = "Effect/wheelBurst";
    public const string FinalEffect = "Effect/wheelFinal";
    public const string ExtraNoticeTextKey = "lucky_wheel_extra";
    public const string NewCardTextKey = "lucky_panel_card_gained";
    public const int GuideStepOfClose = 7005000;
    public const int CardPrizeKind = 5;
    public const int PropPrizeKind = 3;
    public const int LastStep = 6;
    public const float SpinWait = 0.8f;
    public const float ClearMin = 0.04f, ClearMax = 0.2f;
    public const float SparkMin = 0.04f, SparkMax = 0.1f;
    public const float SparkFlight = 0.3f;
    public const float AfterClears = 0.2f;
    public const float BurstWait = 1f;
    public const float ExtraNoticeDelay = 3.5f;
    public const float FirstWait = 1.2f;
    public const float BannerTime = 1.2f;
    public const float GlowWait = 1f;
    public const float SoundWait = 0.2f;
    public const float BarFrom = 0.2f, BarTime = 0.6f, BarDelay = 0.3f;
    public const float BarReach = 150f;
    public const float PopFrom = 2f, PopTime = 0.2f;
    public const float FadeOutTime = 1f, FadeInTime = 1.5f;
    // An activity without ranking moves its first ranked-only object here.
    public static readonly Vector3 UnrankedPlace = new Vector3(-48f, 231f, 0f);

    public CardCarousel carousel;
    public Transform ringPivot;
    public Transform ringMarker;
    public Transform ringRoot;
    public GameObject itemPrefab;
    public GameObject[] rankedOnly = new GameObject[0];
    // Hidden while a draw plays; the first of each comes back at Continue,
    // the second with the ranking.
    public GameObject[] drawHidden = new GameObject[0];
    public GameObject continueObject;
    public GameObject[] resultLayouts = new GameObject[0];
    public GameObject glowPrefab;
    public GameObject rolePrefab;
    public GameObject markerPrefab;
    public GameObject glowRoot;
    public GameObject extraGlowPrefab;
    public GameObject banner;
    public UIImageBase bannerFrame;
    public Transform bannerLeft;
    public Transform bannerRight;
    public GameObject newCardBanner;
    public Transform spinAnchor;
    public Transform centreAnchor;
    public GameObject popChild;

    [NonSerialized] public NewLuckyActivtyDrawWindow wheelHost;
    [NonSerialized] public bool ranked;
    [NonSerialized] public bool timeless;
    [NonSerialized] public LuckyDrawResults lastResults;
    [NonSerialized] public List<CardSample> resultCards = new List<CardSample>();
    [NonSerialized] public List<Prop> resultProps = new List<Prop>();
    [NonSerialized] public List<int> cardCounts = new List<int>();
    [NonSerialized] public List<int> propCounts = new List<int>();
    [NonSerialized] public GameObject currentLayout;
    [NonSerialized] public List<RoleView> resultViews = new List<RoleView>();
    [NonSerialized] public List<GameObject> resultGlows = new List<GameObject>();
    [NonSerialized] public int revealStep;
    [NonSerialized] public int revealAcknowledged;
    [NonSerialized] public bool newCard;
    [NonSerialized] public int clearedCount;
    [NonSerialized] public Component spinEffect;
    [NonSerialized] public Vector3 savedBannerPosition;
    // The sound the last reveal played, 0 for none.
    [NonSerialized] public int revealSound = -1;
    // Whether a draw's reveal is under way, from its reply to Continue.
    [NonSerialized] public bool revealing;

    // ---- rules ----

    // Each prize of the draw's showcase, in order: a card prize its card, a
    // prop prize the card it exchanges into (none on this client), another
    // kind nothing. Two prizes of one card are two entries.
    public static int PrizeKindOf(LuckyDrawSample sample)
    {
        return sample != null && sample.priceKind.Length == 1 && sample.priceKind[0] == LuckyDraw.CardShowcaseCode ? CardPrizeKind : PropPrizeKind;
    }

    // The layout for a reveal of n results: one a count, the last for more.
    public static int LayoutIndexFor(int results, int layouts)
    {
        return LuckyDrawShowWindow.LayoutIndexFor(results, layouts);
    }

    // The sound of a reveal by the best quality among its cards.
    public static int RevealSoundOf(IEnumerable<CardSample> cards)
    {
        List<int> qualities = new List<int>();
        foreach (CardSample c in cards) if (c != null) qualities.Add(c.quality);
        return LuckyDrawGuarantee.RevealSound(LuckyDrawGuarantee.BestQuality(qualities));
    }

    // A notice without a window of time is open throughout: its draws are
    // open and it shows no countdown.
    public static bool IsTimeless(bool usesTimeRule, int[] times)
    {
        return !usesTimeRule && (times == null || times.Length < 2 || (times[0] == 0 && times[1] == 0));
    }

    // ---- set-up ----

    public void Init(Notice shown, NewLuckyActivtyDrawWindow owner)
    {
        wheelHost = owner;
        ranked = shown != null && FunctionOpenManager.GetInstance().Contains(shown.sid);
        timeless = shown != null && IsTimeless(shown.UsesTimeRule(), shown.GetActivityTime());
        if (carousel != null)
            foreach (CardCarouselItem item in carousel.items) if (item != null) item.SetOwnerWindow(owner);
        if (banner != null) savedBannerPosition = banner.transform.localPosition;
        if (continueObject != null)
        {
            ButtonBase b = continueObject.GetComponent<ButtonBase>();
            if (b != null)
            {
                b.SetOwnerWindow(owner);
                b.clickCallback = OnContinueClick;
            }
            continueObject.SetActive(false);
        }
        if (!ranked)
        {
            if (rankLabel != null) rankLabel.gameObject.SetActive(false);
            if (rankedOnly.Length > 0 && rankedOnly[0] != null) rankedOnly[0].transform.localPosition = UnrankedPlace;
            if (rankedOnly.Length > 1 && rankedOnly[1] != null) rankedOnly[1].SetActive(false);
        }
        base.Init(shown, owner);
        if (draw == null) return;
        if (bonusTable == null) bonusTable = draw.GetSample().labels;
        BuildPrizeRing();
        if (carousel != null)
        {
            carousel.ResetHighlights();
            carousel.LayoutItems(true);
        }
    }

    public override void UpdateCountdown()
    {
        if (!timeless)
        {
            base.UpdateCountdown();
            return;
        }
        if (this == null || countdownLabel == null)
        {
            StopTimer();
            return;
        }
        SetDrawButtons(true);
        countdownLabel.gameObject.SetActive(false);
    }

    protected override void ShowStanding()
    {
        ShowRankAndCard();
        if (ranked || rankLabel == null) return;
        rankLabel.gameObject.SetActive(false);
        if (rankOther != null) rankOther.SetActive(false);
    }

    // The wheel's ranking only for a ranked activity.
    protected override bool ShowsRanking { get { return ranked; } }

    // ---- the wheel ----

    public List<KeyValuePair<Card, int>> PrizeCards()
    {
        List<KeyValuePair<Card, int>> prizes = new List<KeyValuePair<Card, int>>();
        LuckyDrawSample sample = draw == null ? null : draw.GetSample();
        if (sample == null || PrizeKindOf(sample) != CardPrizeKind) return prizes;
        for (int i = 0; i < sample.stepValues.Length; i++)
        {
            if (sample.stepValues[i] <= 0) continue;
            Card card = CardManager.GetInstance().CreateCardBySid(sample.stepValues[i]);
            if (card != null) prizes.Add(new KeyValuePair<Card, int>(card, sample.stepCounts[i]));
        }
        return prizes;
    }

    public void BuildPrizeRing()
    {
        if (carousel == null || ringRoot == null) return;
        List<KeyValuePair<Card, int>> prizes = PrizeCards();
        int n = prizes.Count;
        if (n == 0) return;
        carousel.items = new CardCarouselItem[n];
        carousel.anchors = new Transform[n];
        for (int i = 0; i < n; i++)
        {
            string holderName = ItemPrefix + i;
            Transform holder = ringRoot.Find(holderName);
            if (holder == null && itemPrefab != null)
            {
                GameObject made = UIToolkitUtil.AddChild(ringRoot.gameObject, itemPrefab);
                made.name = holderName;
                holder = made.transform;
            }
            if (holder == null) continue;
            holder.gameObject.SetActive(true);
            CardCarouselItem item = holder.GetComponent<CardCarouselItem>();
            if (item != null) item.SetOwnerWindow(wheelHost);
            carousel.items[i] = item;
            Transform anchor = carousel.transform.Find(i.ToString());
            if (anchor == null && ringPivot != null && ringMarker != null)
            {
                ringPivot.localRotation = Quaternion.AngleAxis(360f / n * i, Vector3.up);
                GameObject a = new GameObject(i.ToString());
                a.layer = carousel.gameObject.layer;
                a.transform.parent = carousel.transform;
                a.transform.localScale = Vector3.one;
                a.transform.position = ringMarker.position;
                anchor = a.transform;
            }
            carousel.anchors[i] = anchor;
        }
        foreach (KeyValuePair<Card, int> prize in prizes)
        {
            CardCarouselItem free = carousel.FindFreeItem();
            if (free == null) break;
            free.ShowCard(prize.Key, prize.Value);
        }
    }

    // ---- drawing ----

    // The draw's reply plays on the wheel; the draw is counted at Continue.
    protected override void ShowDrawResults(LuckyDrawResults results)
    {
        lastResults = results;
        revealing = true;
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(PlayDrawAnimation());
        else EndRevealAtOnce();
    }

    // A panel that cannot play the wheel still ends the reveal.
    private void EndRevealAtOnce()
    {
        BuildResultList(lastResults);
        revealStep = revealAcknowledged = 0;
        if (continueObject != null) continueObject.SetActive(true);
        MaskWindow.Unlock();
    }

    private bool HasObject { get { return GetInstanceID() != 0; } }

    private void PlayEffect(Transform parent, string path, Action<Component> placed)
    {
        if (parent == null) parent = transform;
        EffectManager.GetInstance().PlayUiEffect(parent, path, placed);
    }

    private Vector3 CurrentItemPosition()
    {
        CardCarouselItem current = carousel == null ? null : carousel.currentItem;
        return current != null ? current.transform.position : transform.position;
    }

    public IEnumerator PlayDrawAnimation()
    {
        if (wheelHost != null) wheelHost.SetDrawHidden(true);
        foreach (GameObject o in drawHidden) if (o != null) o.SetActive(false);
        if (onceButton != null) onceButton.gameObject.SetActive(false);
        if (tenButton != null) tenButton.gameObject.SetActive(false);
        clearedCount = 0;
        Vector3 front = CurrentItemPosition();
        PlayEffect(spinAnchor, SpinEffect, delegate(Component e) { if (e != null) { e.transform.position = front; spinEffect = e; } });
        yield return new WaitForSeconds(SpinWait);
        if (carousel != null)
            foreach (CardCarouselItem item in carousel.items)
            {
                if (item == null || item.card == null) continue;
                yield return new WaitForSeconds(RandomBetween(ClearMin, ClearMax));
                Vector3 at = item.transform.position;
                item.Clear();
                clearedCount++;
                PlayEffect(transform, LightEffect, delegate(Component e) { if (e != null) e.transform.position = at; });
            }
        yield return new WaitForSeconds(AfterClears);
        for (int i = 0; i < clearedCount; i++)
        {
            yield return new WaitForSeconds(RandomBetween(SparkMin, SparkMax));
            Vector3 to = CurrentItemPosition();
            float r = RandomBetween(-1f, 1f);
            PlayEffect(transform, SparkEffect, delegate(Component e)
            {
                if (e == null) return;
                e.transform.position = new Vector3(to.x + r, to.y + 1f, 0f);
                MotionTween.TweenToTransform(e.gameObject, to, SparkFlight);
            });
        }
        yield return new WaitForSeconds(BurstWait);
        if (carousel != null && carousel.currentItem != null) carousel.currentItem.gameObject.SetActive(false);
        Vector3 centre = CurrentItemPosition();
        PlayEffect(centreAnchor, BurstEffect, delegate(Component e) { if (e != null) e.transform.position = centre; });
        yield return new WaitForSeconds(BurstWait);
        PlayEffect(centreAnchor, FinalEffect, delegate(Component e) { if (e != null) e.transform.position = centre; });
        BuildResultList(lastResults);
        ShowResults();
        StartCoroutine(PlayResultSound());
        if (glowRoot != null && extraGlowPrefab != null) UIToolkitUtil.AddChild(glowRoot, extraGlowPrefab).SetActive(true);
        StartCoroutine(SceneLoader.DelayCall(ShowExtraNotice, ExtraNoticeDelay));
    }

    private static float RandomBetween(float min, float max) { return NuvraEngine.Random.Range(min, max); }

    // The drawn cards and props of the reply, each list sorted for show with
    // its counts left in the reply's order. Any new card among them raises
    // the new-card banner.
    public void BuildResultList(LuckyDrawResults results)
    {
        lastResults = results;
        resultCards.Clear();
        resultProps.Clear();
        cardCounts.Clear();
        propCounts.Clear();
        newCard = false;
        if (results == null) return;
        List<LuckyDrawShowItem> shown = results.GetShowList();
        if (shown == null || shown.Count == 0) return;
        List<Card> cards = new List<Card>();
        List<Prop> props = new List<Prop>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (LuckyDrawShowItem item in shown)
        {
            if (item.awardType == LuckyDrawResult.CardType)
            {
                Card card = storage.GetCard(item.uid) ?? CardManager.GetInstance().CreateCardBySid(item.sid);
                if (card == null) continue;
                if (HeroRoadManager.GetInstance().AddCard(card)) newCard = true;
                cardCounts.Add(item.count);
                cards.Add(card);
            }
            else if (item.awardType == LuckyDrawResult.PropType)
            {
                Prop prop = storage.GetProp(item.sid) ?? new Prop(item.sid, item.count);
                propCounts.Add(item.count);
                props.Add(prop);
            }
        }
        SortManager sort = SortManager.GetInstance();
        foreach (Card c in sort.SortCards(cards, ShowOrder(1))) resultCards.Add(c.GetSample());
        resultProps.AddRange(sort.SortProps(props, ShowOrder(3)));
    }

    // The list kind's sort condition, its sifting emptied and its order
    // the fixed one of the draws' results.
    private static SortCondition ShowOrder(int listKind)
    {
        SortCondition c = SortConditionManager.GetInstance().CreateCondition(listKind);
        c.siftConditions = new Condition[0];
        c.sortCondition = new Condition(Condition.SortType, new[] { 4 });
        return c;
    }

    public void ShowResults()
    {
        int n = resultCards.Count + resultProps.Count;
        if (n <= 0) return;
        int index = LayoutIndexFor(n, resultLayouts.Length);
        currentLayout = index < 0 ? null : resultLayouts[index];
        if (currentLayout == null) return;
        currentLayout.SetActive(true);
        int cardTotal = resultCards.Count;
        for (int i = 0; i < cardTotal; i++) AddResult(i + 1, resultCards[i], i, At(cardCounts, i), false);
        // A prop shows as the card it exchanges into; none here does.
        for (int j = 0; j < resultProps.Count; j++)
            EngineLog.Log("lucky wheel: prop " + resultProps[j].sid + " exchanges into no card");
    }

    private static int At(List<int> list, int i) { return i < list.Count ? list[i] : 0; }

    public void AddResult(int slotNumber, CardSample sample, int index, int count, bool prop)
    {
        Transform slot = currentLayout.transform.Find(SlotPrefix + slotNumber);
        if (slot == null)
        {
            EngineLog.LogWarning("lucky wheel: layout " + currentLayout.name + " has no slot " + slotNumber);
            return;
        }
        if (glowPrefab != null)
        {
            GameObject glow = UIToolkitUtil.AddChild(slot.gameObject, glowPrefab);
            if (!prop) glow.transform.localPosition = Vector3.zero;
            glow.SetActive(true);
            resultGlows.Add(glow);
        }
        if (rolePrefab == null) return;
        GameObject face = UIToolkitUtil.AddChild(slot.gameObject, rolePrefab);
        face.SetActive(false);
        RoleView view = face.GetComponent<RoleView>();
        if (view == null) return;
        resultViews.Add(view);
        view.detailMode = CardDetailMode;
        view.suppressInTeamMark = false;
        if (prop && markerPrefab != null) UIToolkitUtil.AddChild(face, markerPrefab).name = MarkerName;
        CardSample shownSample = (CardSample)sample.Clone();
        shownSample.number7 = count;
        int at = index;
        view.InitWithSample(shownSample, host, delegate { OpenResultInBook(at); });
    }

    // The drawn cards in the card book from the tapped one; the panel fades
    // out under it and back when it closes.
    private void OpenResultInBook(int index)
    {
        List<Card> shown = new List<Card>();
        foreach (CardSample s in resultCards) shown.Add(CardManager.GetInstance().CreateCardBySid(s.sid));
        if (index < 0 || index >= shown.Count) return;
        UIAlphaAnimator.Begin(gameObject, FadeOutTime, 0f);
        WindowBase owner = host;
        if (owner != null) owner.PlayCloseAnimation();
        GameObject self = gameObject;
        CardBookWindow.ShowCardList(shown, shown[index], CardDetailMode, delegate
        {
            if (self != null) UIAlphaAnimator.Begin(self, FadeInTime, 1f);
            if (owner != null && !owner.IsDestroyed()) owner.ShowWindow();
        });
    }

    public IEnumerator PlayResultSound()
    {
        yield return null;
        revealSound = RevealSoundOf(resultCards);
        SoundManager sound = SoundManager.GetInstance();
        if (revealSound != LuckyDrawGuarantee.NoSound && sound != null) sound.PlaySound(revealSound);
        yield return new WaitForSeconds(SoundWait);
        Acknowledge();
    }

    public void Acknowledge() { revealAcknowledged++; }

    public bool IsRevealAtRest() { return revealStep != 0 && revealStep == revealAcknowledged; }

    // The reveal's steps, each once the one before is acknowledged. A step
    // that fails still leads on, so the screen is never left locked.
    public void UpdateReveal()
    {
        if (revealStep == revealAcknowledged)
        {
            if (revealStep == LastStep) revealStep = revealAcknowledged = 0;
            return;
        }
        int step = revealStep;
        revealStep++;
        try { RunRevealStep(step); }
        catch (Exception e)
        {
            EngineLog.LogError("lucky wheel reveal, step " + step + ": " + e);
            if (step < LastStep - 1) revealAcknowledged = revealStep;
            else MaskWindow.Unlock();
        }
    }

    public void Update() { UpdateReveal(); }

    private void After(float seconds, Action then)
    {
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(SceneLoader.DelayCall(delegate { if (this != null) then(); }, seconds));
        else then();
    }

    private void RunRevealStep(int step)
    {
        switch (step)
        {
            case 0:
                After(FirstWait, Acknowledge);
                break;
            case 1:
                if (banner != null)
                {
                    Vector3 scale = banner.transform.localScale;
                    banner.transform.localPosition = new Vector3(0f, 0f, 1f);
                    banner.SetActive(true);
                    banner.transform.localScale = Vector3.zero;
                    UIScaleAnimator grow = UIScaleAnimator.Begin(banner, BannerTime, new Vector3(scale.x, scale.y, 1f));
                    UIEventCallback.AddWithOneShot(grow.finishCallbacks, ShowResultItems, true);
                }
                else ShowResultItems();
                After(BannerTime, Acknowledge);
                break;
            case 2:
                if (glowRoot != null) glowRoot.SetActive(true);
                After(GlowWait, Acknowledge);
                break;
            case 3:
                Acknowledge();
                break;
            case 4:
                if (newCard && newCardBanner != null)
                {
                    newCardBanner.SetActive(true);
                    SetRevealProgress(BarFrom);
                    MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", BarFrom, "target", 1f, "span", BarTime, "wait", BarDelay,
                        "onstep", "SetRevealProgress", "ondone", "Acknowledge"));
                    // Should the tween never end, the reveal still moves on.
                    int waiting = revealStep;
                    After(BarDelay + BarTime + GlowWait, delegate { if (revealStep == waiting && revealAcknowledged < waiting) Acknowledge(); });
                }
                else Acknowledge();
                break;
            case 5:
                if (continueObject != null) continueObject.SetActive(true);
                if (banner != null) banner.transform.localPosition = Vector3.zero;
                GuideManager guide = GuideManager.GetInstance();
                if (guide.IsCurrentStep(GuideStepOfClose)) guide.ShowGuide();
                MaskWindow.Unlock();
                break;
        }
    }

    public void ShowResultItems()
    {
        foreach (RoleView v in resultViews)
        {
            if (v == null) continue;
            v.gameObject.SetActive(true);
            Transform marker = v.transform.Find(MarkerName);
            if (marker != null) marker.gameObject.SetActive(true);
        }
        foreach (GameObject g in resultGlows) if (g != null) g.SetActive(false);
    }

    public void SetRevealProgress(float x)
    {
        if (bannerFrame != null) bannerFrame.fillAmount = x;
        MoveX(bannerLeft, BarReach * x);
        MoveX(bannerRight, -BarReach * x);
    }

    private static void MoveX(Transform t, float x)
    {
        if (t == null) return;
        Vector3 p = t.localPosition;
        t.localPosition = new Vector3(x, p.y, p.z);
    }

    public void ShowExtraNotice()
    {
        if (this == null || !LuckyDrawShowWindow.AnItemDidNotFit(lastResults)) return;
        MessageWindow.Show(TextTableManager.GetInstance().GetText(ExtraNoticeTextKey));
    }

    // ---- continue ----

    public void OnContinueClick(GameObject clicked)
    {
        ClearResults();
        revealing = false;
        if (wheelHost != null) wheelHost.SetDrawHidden(false, ranked);
        if (drawHidden.Length > 0 && drawHidden[0] != null) drawHidden[0].SetActive(true);
        if (continueObject != null) continueObject.SetActive(false);
        if (newCardBanner != null)
        {
            newCardBanner.transform.localPosition = savedBannerPosition;
            newCardBanner.SetActive(false);
        }
        RadioManager.GetInstance().ClearChannel(RadioKind);
        if (draw != null && lastOption >= 0) draw.RecordPurchase(lastOption);
        if (ranked && rankedOnly.Length > 1 && rankedOnly[1] != null) rankedOnly[1].SetActive(true);
        ShowPrices();
        RequestStanding();
        BuildPrizeRing();
        if (carousel != null)
        {
            carousel.ResetHighlights();
            carousel.LayoutItems(true);
        }
        MaskWindow.Unlock();
    }

    public void ClearResults()
    {
        if (carousel != null && carousel.currentItem != null) carousel.currentItem.gameObject.SetActive(true);
        if (resultCards.Count > 0 && currentLayout != null)
        {
            foreach (Transform slot in currentLayout.transform) TransformUtil.DestroyChildren(slot);
            currentLayout.SetActive(false);
        }
        resultCards.Clear();
        resultProps.Clear();
        if (resultGlows.Count > 0 && glowRoot != null)
        {
            TransformUtil.DestroyChildren(glowRoot.transform);
            glowRoot.SetActive(false);
        }
        resultGlows.Clear();
        resultViews.Clear();
        cardCounts.Clear();
        propCounts.Clear();
        if (banner != null) banner.SetActive(false);
        if (spinEffect != null) Destroy(spinEffect.gameObject);
        spinEffect = null;
    }

    // ---- the pop-in ----

    public void Start()
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", PopFrom, "target", 1f, "span", PopTime, "onstep", "SetPopScale"));
        if (popChild != null) popChild.SetActive(true);
    }

    public void SetPopScale(float v) { transform.localScale = new Vector3(v, v, v); }
}
