// The prize wheel: a ring of prize slots filled from the wheel's prize list
// (the ring's view numbers its slots and fills them one a frame, the wheel
// ready to draw once the first slot, where a spin starts, is chosen),
// a single draw that spins a highlight round the ring and stops on the won
// prize, a many-draw that flashes the ring and lands its prizes one by one,
// and a row of result slots collected back into the bags. The server draws;
// the wheel only shows where the won prizes lie.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyWheelWindow : WindowBase
{
    // The draw of the draw table the wheel plays, and the prize list row
    // its ring shows.
    public const int WheelDrawSid = 4;
    public const int PrizeListRow = 10000;

    public const string DrawOnceName = "drawOnce";
    public const string DrawManyName = "drawMany";
    public const string CollectName = "collect";
    public const string CloseName = "close";
    public const string HelpName = "help";

    public const string HighlightEffect = "Effect/wheelHighlight";
    public const string FlashEffect = "Effect/wheelFlash";
    public const string RevealEffect = "Effect/wheelBurst";
    public const string LandEffect = "Effect/wheelLight";
    public const string EmptySlotSprite = "frame_white";

    public const string CurrencyPrefix = "x";
    public const string CounterPrefix = "x";
    public const string StoredTextKey = "lucky_wheel_stored";
    public const string AlreadyStoredTextKey = "lucky_wheel_already_stored";
    public const string HelpTextKey = "lucky_wheel_help";
    public const string BagFullTextKey = "lucky_wheel_bag_full";
    public const string NoCurrencyTextKey = "lucky_wheel_no_currency";
    public const string RefusedTextKey = "lucky_wheel_refused";
    public const string NoPrizesTextKey = "lucky_wheel_no_prizes";

    public const int CollectSound = 600014;
    public const int SpinSound = 600023;
    public const int BagRoomAsked = 20;
    public const int SingleKind = 1;
    public const int ManyKind = 2;
    public const int ManyCount = 10;
    public const int FlashInterval = 100;
    public const int FlashTotal = 400;
    public const float SpinSoundDelay = 0.6f;
    public const float RevealDelay = 0.2f;
    public const float FlashLife = 0.1f;
    public const float RevealStep = 0.5f;
    public const float RevealEndWait = 2f;
    public const float LandWait = 0.5f;
    public const float LandEffectWait = 0.1f;
    public const float LandShowWait = 0.3f;
    public const float PunchTime = 0.35f;
    public const float FadeTime = 0.5f;
    public static readonly Vector3 LandEffectPlace = new Vector3(0f, 0f, -600f);

    public ButtonBase drawOnceButton;
    public UITextLabel drawOnceCaption;
    public ButtonBase drawManyButton;
    public UITextLabel drawManyCaption;
    public ButtonBase collectButton;
    public UITextLabel onceCostLabel;
    public UITextLabel manyCostLabel;
    public UITextLabel moneyLabel;
    public PrizeItem[] wheelSlots = new PrizeItem[0];
    public SlotRingView ring;
    public PrizeItem[] resultSlots = new PrizeItem[0];
    // The line between the empty result rows saying what they are for; it
    // goes once a prize lands, whose name takes its place.
    public GameObject resultsCaption;

    [NonSerialized] public Timer spinTimer;
    [NonSerialized] public LuckyDraw lotterySet;
    [NonSerialized] public LuckyDrawResults drawResults;
    [NonSerialized] public List<PrizeSample> wheelPrizes = new List<PrizeSample>();
    [NonSerialized] public List<int> resultSlotIndexes = new List<int>();
    [NonSerialized] public Component highlightEffect;
    [NonSerialized] public int position;
    [NonSerialized] public int laps;
    [NonSerialized] public bool slowing;
    [NonSerialized] public int affordableDraws;
    [NonSerialized] public bool partialMany;
    // The prizes landed in the result slots by the last draw.
    [NonSerialized] public int landed;
    [NonSerialized] public int spinTarget;
    // Counts the collects: a landing still on its way when the prizes are
    // collected never shows in the emptied slot.
    [NonSerialized] public int collects;
    [NonSerialized] public long spinInterval;
    [NonSerialized] private readonly List<Component> spawned = new List<Component>();
    // The ring is being filled, the screen held until it is.
    [NonSerialized] public bool ringFilling;

    // Opens the wheel on the draw; without the draw in the table the wheel
    // stays shut and says so.
    public static void Open(LuckyDraw draw)
    {
        if (draw == null || draw.options == null || draw.options.Length < 2)
        {
            Log.Warn("lucky wheel: draw " + (draw == null ? "none" : draw.sid + " with too few options") + ", not opened");
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LuckyWheelWindow>(delegate(LuckyWheelWindow w) { w.lotterySet = draw; });
    }

    public override void OnBegin()
    {
        foreach (string effect in new[] { HighlightEffect, RevealEffect }) BehaviourBase.LoadPrefab(effect);
        BuildWheel();
        RefreshLabels();
        ShowDrawButtons(false);
        if (ring == null || ring.GetInstanceID() == 0)
        {
            for (int j = 0; j < wheelSlots.Length; j++) FillRingSlot(j);
            WheelReady();
            return;
        }
        // The ring's slots are numbered in ring order and filled a frame
        // each; the spin starts from the first.
        LuckyWheelWindow self = this;
        ring.onSlot = delegate(GameObject slot) { if (!self.isDestroyed) self.FillRingSlot(GameUtil.ParseInt(slot.name) - 1); };
        ring.onFinished = null;
        ringFilling = true;
        ring.onSelected = delegate(GameObject chosen)
        {
            self.ringFilling = false;
            if (self.isDestroyed) return;
            Log.Info("lucky wheel: " + self.wheelPrizes.Count + " prizes on the ring, the spin starts at slot " + (chosen == null ? "none" : chosen.name));
            self.WheelReady();
        };
        ring.Rearrange(0);
    }

    // The draw buttons once the ring is filled; an empty ring says so.
    private void WheelReady()
    {
        ShowDrawButtons(wheelPrizes.Count > 0);
        if (wheelPrizes.Count == 0) WindowManager.get_Instance().ShowMessageLine(Text(NoPrizesTextKey), false);
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        RefreshLabels();
        SetActive(collectButton, false);
        ShowDrawButtons(wheelPrizes.Count > 0);
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimer();
        StopFilling();
    }

    // A wheel hidden or gone before its ring was filled frees the screen it
    // held; shown again, it fills its ring anew.
    private void StopFilling()
    {
        if (!ringFilling) return;
        ringFilling = false;
        MaskWindow.Unlock();
    }

    public override void OnDestroyHook()
    {
        StopTimer();
        StopFilling();
        base.OnDestroyHook();
    }

    // ---- the ring ----

    public void BuildWheel()
    {
        PrizeSample[] list = PrizeListManager.GetInstance().GetSample(PrizeListRow);
        if (list.Length == 0) Log.Warn("lucky wheel: prize list " + PrizeListRow + " holds no prize");
        if (list.Length > wheelSlots.Length) Log.Warn("lucky wheel: " + list.Length + " prizes for " + wheelSlots.Length + " ring slots, the rest left out");
        System.Random random = new System.Random((int)(DateTime.UtcNow.Ticks & 0x7fffffff));
        List<PrizeSample> order = LuckyWheelRules.RingOrder(list, n => random.Next(0, n));
        if (order.Count > wheelSlots.Length) order.RemoveRange(wheelSlots.Length, order.Count - wheelSlots.Length);
        wheelPrizes = order;
        foreach (PrizeItem slot in resultSlots) ClearResultSlot(slot);
    }

    // Ring slot j shows prize j of the ring; a slot past the prizes stays
    // empty.
    public void FillRingSlot(int j)
    {
        PrizeItem slot = j >= 0 && j < wheelSlots.Length ? wheelSlots[j] : null;
        if (slot == null) return;
        slot.repeatCount = 0;
        // Money and gems name themselves on their plates, as cards do.
        if (slot.icon != null) slot.icon.namesPrize = true;
        if (j < wheelPrizes.Count) slot.SetPrize(wheelPrizes[j]);
        else slot.Clear();
        PlaceCounts(slot);
        if (slot.counterLabel != null) slot.counterLabel.gameObject.SetActive(false);
    }

    // A card's picture writes its name along its foot, where the icon sets
    // its count's plate: on the wheel the count is written under the cell
    // instead, centred, for every kind of prize, and a ring slot's count of
    // wins over the cell, clear of the stars' row.
    public const float CounterGap = 14f;
    public const float CellSize = 104f;
    public static void PlaceCounts(PrizeItem slot)
    {
        if (slot == null) return;
        float half = (slot.frameSprite != null ? slot.frameSprite.height : CellSize) / 2f;
        if (slot.icon != null) GoodsIconButton.PlaceLabelOff(slot.icon.countLabel, -(half + GoodsIconButton.CountGapUnder));
        // A card's stars sit on the cell's top edge, above its picture,
        // where a card's sign beside a two-line name cannot cover them.
        if (slot.icon != null && slot.icon.stars != null && slot.icon.stars.Length > 0 && slot.icon.stars[0] != null)
        {
            Transform row = slot.icon.stars[0].transform.parent;
            if (row != null && row != slot.icon.transform) row.localPosition = new Vector3(row.localPosition.x, half, row.localPosition.z);
        }
        GoodsIconButton.PlaceLabelOff(slot.counterLabel, half + CounterGap);
    }

    private static void ClearResultSlot(PrizeItem slot)
    {
        if (slot == null) return;
        slot.Clear();
        if (slot.counterLabel != null) slot.counterLabel.text = "";
    }

    public long Currency() { return lotterySet == null ? 0 : Math.Max(0, lotterySet.GetOwnedCurrency()); }

    private int Price(int option) { return lotterySet == null ? 0 : Math.Max(0, lotterySet.GetDrawCost(option)); }

    private int DrawCount(int option)
    {
        return lotterySet == null || option >= lotterySet.options.Length ? 0 : lotterySet.options[option].GetPullsPerPurchase();
    }

    public LuckyWheelRules.ManyOffer Offer()
    {
        return LuckyWheelRules.OfferFor(Currency(), Price(0), Price(1), DrawCount(1));
    }

    public void RefreshLabels()
    {
        if (lotterySet == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        long currency = Currency();
        SetText(moneyLabel, CurrencyPrefix + currency);
        SetText(drawOnceCaption, texts.GetTextWithOneArg(ModelTexts.DrawPullCountTextId, DrawCount(0)));
        SetText(onceCostLabel, CurrencyPrefix + Price(0));
        LuckyWheelRules.ManyOffer offer = Offer();
        partialMany = offer.partial;
        affordableDraws = offer.partial ? offer.draws : 0;
        SetText(drawManyCaption, texts.GetTextWithOneArg(ModelTexts.DrawPullCountTextId, offer.draws));
        SetText(manyCostLabel, CurrencyPrefix + offer.price);
        ShutUnpaid(drawOnceButton, LuckyWheelRules.CanAfford(currency, Price(0), default(LuckyWheelRules.ManyOffer), Price(0)));
        ShutUnpaid(drawManyButton, LuckyWheelRules.CanAfford(currency, Price(1), offer, Price(0)));
    }

    // A draw the currency cannot pay stands shut; its tap says why.
    private void ShutUnpaid(ButtonBase button, bool paid)
    {
        if (button == null) return;
        button.offText = paid ? null : Text(NoCurrencyTextKey);
        button.SetDisabled(!paid);
    }

    // ---- buttons ----

    public override void ButtonClicked(GameObject button)
    {
        ButtonClicked(button == null ? "" : button.name);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case DrawOnceName: DrawOnce(); break;
            case DrawManyName: DrawMany(); break;
            case CollectName: Collect(); break;
            case CloseName: Close(); break;
            case HelpName: MessageWindow.Show(Text(HelpTextKey)); break;
            default: MaskWindow.Unlock(); break;
        }
    }

    // The balance may have changed since the labels were drawn (the
    // server's currency push follows a draw's reply): the offer is read
    // again before anything is decided.
    private void DrawOnce()
    {
        RefreshLabels();
        if (wheelPrizes.Count == 0 || IsBagFull() || !CanAfford(0))
        {
            MaskWindow.Unlock();
            return;
        }
        ShowDrawButtons(false);
        SetActive(collectButton, false);
        Send(1, SingleKind, StartSpin);
    }

    private void DrawMany()
    {
        RefreshLabels();
        if (wheelPrizes.Count == 0 || IsBagFull() || !CanAfford(1))
        {
            MaskWindow.Unlock();
            return;
        }
        ShowDrawButtons(false);
        SetActive(collectButton, false);
        MaskWindow.Lock();
        if (partialMany) Send(affordableDraws, SingleKind, StartFlash);
        else Send(ManyCount, ManyKind, StartFlash);
    }

    // A refused draw changes nothing: the buttons come back, the player is
    // told and the screen is free again. So does a reply that cannot be
    // read, which still goes on to the connection as any other.
    private void Send(int count, int kind, Action<LuckyDrawResults> then)
    {
        LuckyDrawPort port = PortRegistry.get_Instance().GetPort<LuckyDrawPort>();
        LuckyWheelWindow self = this;
        Action putBack = delegate
        {
            if (self == null || self.isDestroyed) return;
            self.ShowDrawButtons(true);
            self.RefreshLabels();
            WindowManager.get_Instance().ShowMessageLine(Text(RefusedTextKey));
            MaskWindow.Unlock();
        };
        port.onRefused = putBack;
        port.onReplyFailed = delegate(Exception e)
        {
            putBack();
            return false;
        };
        port.Access(count, lotterySet.sid, kind, lotterySet, delegate(LuckyDrawResults r)
        {
            if (self == null || self.isDestroyed) return;
            then(r);
        });
    }

    private void Collect()
    {
        foreach (PrizeItem slot in resultSlots)
        {
            if (slot == null) continue;
            ClearResultSlot(slot);
            if (slot.frameSprite != null) slot.frameSprite.spriteName = EmptySlotSprite;
        }
        landed = 0;
        collects++;
        if (resultsCaption != null) resultsCaption.SetActive(true);
        RefreshLabels();
        ShowDrawButtons(true);
        SetActive(collectButton, false);
        WindowManager.get_Instance().ShowMessageLine(Text(StoredTextKey));
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(CollectSound);
    }

    private void Close()
    {
        StopTimer();
        if (collectButton != null && collectButton.gameObject.activeSelf)
            WindowManager.get_Instance().ShowMessageLine(Text(AlreadyStoredTextKey), false);
        CloseWindow();
    }

    public bool IsBagFull()
    {
        StorageManager storage = StorageManager.GetInstance();
        if (!storage.PropStorageCannotAddSid(0) || !storage.WouldOverflow(BagRoomAsked)) return false;
        MessageWindow.Show(Text(BagFullTextKey));
        return true;
    }

    public bool CanAfford(int option)
    {
        LuckyWheelRules.ManyOffer offer = Offer();
        long price = option == 0 ? Price(0) : Price(1);
        bool partial = option == 1 && offer.partial;
        if (LuckyWheelRules.CanAfford(Currency(), price, partial ? offer : default(LuckyWheelRules.ManyOffer), Price(0))) return true;
        MessageWindow.Show(Text(NoCurrencyTextKey));
        return false;
    }

    // ---- the draws ----

    // The won prizes as prize samples, in reply order.
    public static List<PrizeSample> WonPrizes(LuckyDrawResults results)
    {
        List<PrizeSample> won = new List<PrizeSample>();
        if (results == null) return won;
        foreach (LuckyDrawShowItem item in results.GetShowList())
        {
            PrizeSample p = new PrizeSample { num = item.count, sid = item.sid };
            p.type = p.ParseType(item.awardType);
            if (p.type == LuckyWheelRules.CurrencyKindA || p.type == LuckyWheelRules.CurrencyKindB) p.sid = 0;
            won.Add(p);
        }
        return won;
    }

    private bool BeginDraw(LuckyDrawResults results)
    {
        foreach (PrizeItem slot in wheelSlots)
        {
            if (slot == null) continue;
            slot.repeatCount = 0;
            if (slot.counterLabel != null) slot.counterLabel.gameObject.SetActive(false);
        }
        ClearSpawned();
        RefreshLabels();
        drawResults = results;
        resultSlotIndexes = LuckyWheelRules.SlotsOf(wheelPrizes, WonPrizes(results));
        landed = 0;
        if (resultSlotIndexes.Count > 0) return true;
        // Nothing won to show: the wheel stays as it was.
        Log.Warn("lucky wheel: the draw's reply holds no prize to show");
        ShowDrawButtons(true);
        MaskWindow.Unlock();
        return false;
    }

    public void StartSpin(LuckyDrawResults results)
    {
        if (!BeginDraw(results)) return;
        MaskWindow.Lock();
        position = 0;
        laps = 0;
        slowing = false;
        spinTarget = Math.Min(resultSlotIndexes[0], wheelPrizes.Count - 1);
        spinInterval = LuckyWheelRules.FirstInterval;
        StopTimer();
        spinTimer = TimerManager.get_Instance().CreateTimer(spinInterval);
        spinTimer.SetOnTick(SpinTick);
        spinTimer.Start();
        Later(SpinSoundDelay, delegate { PlaySound(SpinSound); });
    }

    public void SpinTick()
    {
        if (isDestroyed || spinTimer == null) return;
        int n = wheelPrizes.Count;
        LuckyWheelRules.Step(ref position, ref laps, n);
        MoveHighlight(position);
        if (!slowing && laps == LuckyWheelRules.SpinLaps && position == LuckyWheelRules.SlowingPoint(spinTarget, n))
        {
            slowing = true;
            spinTimer.Restart();
        }
        spinInterval = LuckyWheelRules.NextInterval((int)spinInterval, slowing);
        spinTimer.SetInterval(spinInterval);
        spinTimer.Restart();
        // The slowing point is met in the third lap; a spin that somehow
        // passes it ends in the lap after.
        if ((slowing && position == spinTarget) || laps > LuckyWheelRules.SpinLaps + 1) EndSpin();
    }

    private void EndSpin()
    {
        int target = spinTarget;
        Later(RevealDelay, delegate { PlayOn(RevealEffect, SlotTransform(target)); });
        StopTimer();
        laps = 0;
        slowing = false;
        LandPrize(0, wheelPrizes[target]);
        ShowDrawButtons(false);
        SetActive(collectButton, true);
        MaskWindow.Unlock();
    }

    public void StartFlash(LuckyDrawResults results)
    {
        if (!BeginDraw(results)) return;
        position = 0;
        laps = 0;
        StopTimer();
        spinTimer = TimerManager.get_Instance().CreateTimer(FlashInterval);
        spinTimer.SetOnTick(FlashTick);
        spinTimer.Start();
        PlaySound(SpinSound);
    }

    public void FlashTick()
    {
        if (isDestroyed || spinTimer == null) return;
        int n = wheelPrizes.Count;
        position++;
        laps += Math.Max(1, n);
        for (int i = 0; i < n; i++)
            if ((i + position) % 2 == 0)
            {
                Component flash = PlayOn(FlashEffect, SlotTransform(i));
                if (flash != null) DestroyLater(flash, FlashLife);
            }
        if (laps < FlashTotal) return;
        StopTimer();
        position = 0;
        laps = 0;
        StartCoroutine(Reveal());
    }

    public IEnumerator Reveal()
    {
        for (int j = 0; j < resultSlotIndexes.Count; j++)
        {
            yield return new WaitForSeconds(RevealStep);
            if (isDestroyed) yield break;
            int slot = Math.Min(resultSlotIndexes[j], wheelPrizes.Count - 1);
            LandPrize(j, wheelPrizes[slot]);
            PrizeItem ring = slot < wheelSlots.Length ? wheelSlots[slot] : null;
            if (ring != null)
            {
                ring.repeatCount++;
                if (ring.repeatCount > 1 && ring.counterLabel != null)
                {
                    ring.counterLabel.gameObject.SetActive(true);
                    ring.counterLabel.text = CounterPrefix + ring.repeatCount;
                }
            }
            PlayOn(RevealEffect, SlotTransform(slot));
        }
        yield return new WaitForSeconds(RevealEndWait);
        if (isDestroyed) yield break;
        ShowDrawButtons(false);
        SetActive(collectButton, true);
        MaskWindow.Unlock();
    }

    // The won prize lands in result slot j: the slot is punched, the land
    // effect set before it, then the prize fades in. A draw of more prizes
    // than result slots lands the first ones only.
    public void LandPrize(int j, PrizeSample prize)
    {
        if (j >= resultSlots.Length || resultSlots[j] == null)
        {
            if (j == resultSlots.Length) Log.Warn("lucky wheel: more prizes won than result slots; the rest are stored unshown");
            return;
        }
        PrizeItem slot = resultSlots[j];
        if (resultsCaption != null) resultsCaption.SetActive(false);
        landed = Math.Max(landed, j + 1);
        int collect = collects;
        Later(LandWait, delegate
        {
            if (collect != collects) return;
            MotionTween.JoltSize(slot.gameObject, new Vector3(0.03f, 0.03f, 0f), PunchTime);
            MotionTween.JoltSize(slot.gameObject, new Vector3(0.01f, 0.01f, 0f), PunchTime);
            Later(LandEffectWait, delegate
            {
                if (collect != collects) return;
                Component effect = PlayOn(LandEffect, slot.transform);
                if (effect != null) effect.transform.localPosition = LandEffectPlace;
                Later(LandShowWait, delegate
                {
                    if (collect != collects) return;
                    slot.SetPrize(prize);
                    PlaceCounts(slot);
                    if (slot.content != null) UIAlphaAnimator.Begin(slot.content, FadeTime, 1f).from = 0f;
                });
            });
        });
    }

    // ---- helpers ----

    private void MoveHighlight(int slot)
    {
        Transform at = SlotTransform(slot);
        if (at == null) return;
        if (highlightEffect == null || highlightEffect.GetInstanceID() == 0)
        {
            highlightEffect = EffectManager.GetInstance().PlayUiEffect(at, HighlightEffect, null);
            return;
        }
        highlightEffect.transform.parent = at;
        highlightEffect.transform.localPosition = Vector3.zero;
    }

    private Transform SlotTransform(int slot)
    {
        return slot >= 0 && slot < wheelSlots.Length && wheelSlots[slot] != null ? wheelSlots[slot].transform : null;
    }

    private Component PlayOn(string effect, Transform at)
    {
        if (isDestroyed || at == null) return null;
        Component made = EffectManager.GetInstance().PlayUiEffect(at, effect, null);
        if (made != null) spawned.Add(made);
        return made;
    }

    private void ClearSpawned()
    {
        foreach (Component c in spawned)
            if (c != null && c.GetInstanceID() != 0 && c != highlightEffect) NuvraEngine.Object.Destroy(c.gameObject);
        spawned.Clear();
    }

    private void DestroyLater(Component c, float seconds)
    {
        Later(seconds, delegate { if (c != null && c.GetInstanceID() != 0) NuvraEngine.Object.Destroy(c.gameObject); });
    }

    private void Later(float seconds, Action then)
    {
        if (isDestroyed || GetInstanceID() == 0 || !gameObject.activeInHierarchy) return;
        LuckyWheelWindow self = this;
        StartCoroutine(SceneLoader.DelayCall(delegate { if (self != null && !self.isDestroyed) then(); }, seconds));
    }

    private void StopTimer()
    {
        if (spinTimer != null) spinTimer.Stop();
        spinTimer = null;
    }

    private void ShowDrawButtons(bool shown)
    {
        SetActive(drawOnceButton, shown);
        SetActive(drawManyButton, shown);
    }

    private static void SetActive(ButtonBase button, bool on)
    {
        if (button != null && button.GetInstanceID() != 0) button.gameObject.SetActive(on);
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private static void PlaySound(int id)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(id);
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }
}
