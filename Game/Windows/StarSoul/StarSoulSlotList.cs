// The hunt's star souls in their slots: one icon a star soul, five to a row.
// A tap shows the star soul's attributes; a long press takes that star soul
// alone into the bag, asked first for a fine star soul fed to others and
// refused in words when the bag is full; the reply's points are told in a
// line and the hunt's sound plays. New finds fly as a star from the hunter
// into their slots, which show once the star lands and glow a moment; a
// star soul taken alone bursts in its slot and flies to the bag.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulSlotList : ScrollItemContainer
{
    // The kind of star soul no card wears: it is fed to others.
    public const int FedKind = 0;
    public const int AskQuality = 4;
    public const string AskTextKey = "star_soul_collect_rare";
    public const string FullTextKey = "star_soul_bag_full";
    public const string GainedTextKey = "star_soul_collect_gained";
    // By mode and sub-mode: the gold hunt, the gem hunt, the gem batch.
    public const int SoundMode0 = 600042, SoundMode1 = 600043, SoundMode1Batch = 600038;
    public const float FlySeconds = 0.6f, SettleSeconds = 1.4f, DevourSeconds = 2.0f;
    public const string FlyEffect = "Effect/starSoulFly";
    public const string SlotEffect = "Effect/starSoulSlot";
    public const string DevourEffect = "Effect/starSoulDevour";
    public const string ArrivalEffect = "Effect/starSoulArrive";
    // A taken star soul lands a little below the middle of the bag.
    public static readonly Vector3 DevourLanding = new Vector3(0f, -0.1f, 0f);

    public GameObject itemPrefab;
    // Where new finds fly in from (the hunters' row).
    public GameObject target;
    // Where a star soul taken alone flies to (the bag's button).
    [NonSerialized] public GameObject devourTarget;
    // Where the flights are drawn: an object over the slots that the
    // rebuilt slots do not clear.
    [NonSerialized] public Transform effectRoot;
    // The slot of the star soul whose take is on its way.
    [NonSerialized] private GameObject taking;
    [NonSerialized] public List<StarSoul> souls = new List<StarSoul>();
    [NonSerialized] public int mode;
    [NonSerialized] public int subMode;
    // The take of one star soul is on its way.
    [NonSerialized] public bool busy;
    // What the list's owner does after a take's reply (its labels, its
    // page's state).
    [NonSerialized] public Action<int> afterTake;

    public void Show(List<StarSoul> list)
    {
        souls = list ?? new List<StarSoul>();
        Clear();
        Reload(souls.Count);
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= souls.Count) return;
        StarSoulIconButton button = item.GetComponent<StarSoulIconButton>();
        if (button == null) return;
        button.SetOwnerWindow(ownerWindow as WindowBase);
        button.Init(souls[dataIndex]);
        button.click = OnDetail;
        button.longPress = OnTakeOne;
    }

    // The star soul's attributes, in the view mode.
    public void OnDetail(StarSoulIconButton icon)
    {
        if (icon == null || icon.starSoul == null) { MaskWindow.Unlock(); return; }
        StarSoul soul = icon.starSoul;
        WindowManager.get_Instance().OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(soul, StarSoulAttrWindow.ViewMode); });
        MaskWindow.Unlock();
    }

    // What a long press on a star soul leads to: 1 ask first, 2 the bag is
    // full, 0 take it at once.
    public const int TakeAtOnce = 0, AskFirst = 1, BagFull = 2;

    public static int TakeRule(int kind, int quality, bool bagHasRoom)
    {
        if (kind == FedKind) return quality >= AskQuality ? AskFirst : TakeAtOnce;
        return bagHasRoom ? TakeAtOnce : BagFull;
    }

    public void OnTakeOne(StarSoulIconButton icon)
    {
        StarSoul soul = icon == null ? null : icon.starSoul;
        if (soul == null) return;
        taking = icon.gameObject;
        int kind = StarSoulIconButton.SampleOf(soul) == null ? -1 : soul.GetStarSoulType();
        switch (TakeRule(kind, StarSoulIconButton.QualityOf(soul), StorageManager.GetInstance().starSouls.HasRoom(1)))
        {
            case AskFirst:
                MessageWindow.ShowConfirm(BehaviourBase.GetText(AskTextKey), delegate(MessageHandle h)
                {
                    if (h != null) h.payload = soul.uid;
                    OnTakeAnswer(h);
                });
                return;
            case BagFull:
                WindowManager.get_Instance().ShowMessageLine(BehaviourBase.GetText(FullTextKey));
                return;
        }
        MessageHandle at = new MessageHandle();
        at.resultCode = 1;
        at.payload = soul.uid;
        OnTakeAnswer(at);
    }

    public void OnTakeAnswer(MessageHandle answer)
    {
        string uid = answer == null ? null : answer.payload as string;
        if (answer == null || answer.resultCode != 1 || string.IsNullOrEmpty(uid))
        {
            MaskWindow.Unlock();
            return;
        }
        busy = true;
        PortRegistry.get_Instance().GetPort<StarSoulCollectPort>().Access(uid, OnTakeReply);
    }

    public void OnTakeReply(int gained, StarSoul[] released, StarSoul[] kept)
    {
        busy = false;
        if (this == null) return;
        // The taken soul's flight starts from its slot, which the slots
        // built again after the reply no longer hold; the flight frees the
        // screen.
        GameObject from = taking;
        taking = null;
        bool flying = from != null && from.activeInHierarchy;
        Vector3 start = flying ? from.transform.position : Vector3.zero;
        if (gained > 0) WindowManager.get_Instance().ShowMessageLine(BehaviourBase.GetText(GainedTextKey, gained), false);
        if (afterTake != null) afterTake(gained);
        PlaySound(SoundOf(mode, subMode));
        subMode = 0;
        if (flying) Devour(new List<Vector3> { start }, devourTarget, MaskWindow.Unlock);
        else MaskWindow.Unlock();
    }

    // Star souls taken away from their places: each bursts where it stood
    // and a star flies from there to the target, bursting again where it
    // lands. The finish runs once the flights have settled.
    public void Devour(List<Vector3> taken, GameObject to, Action finish)
    {
        StartCoroutine(DevourRoutine(taken, to, finish));
    }

    public IEnumerator DevourRoutine(List<Vector3> taken, GameObject to, Action finish)
    {
        MaskWindow.Lock();
        foreach (Vector3 start in taken)
        {
            PlayAt(DevourEffect, start);
            Vector3 end = to != null ? to.transform.position + DevourLanding : start;
            Fly(start, end, delegate { PlayAt(ArrivalEffect, end); });
        }
        yield return new WaitForSeconds(DevourSeconds);
        if (finish != null) finish();
    }

    public static int SoundOf(int mode, int subMode)
    {
        if (mode == 0) return SoundMode0;
        return subMode == 0 ? SoundMode1 : SoundMode1Batch;
    }

    // The finds fly in: each slot waits hidden while a star flies from the
    // target (the hunter) to it, and shows when the star lands; then the
    // new slots glow and the after-absorb step runs (the hunt's row turns),
    // and the finish once the flight has settled. With nothing to fly only
    // the finish runs, and the screen is not locked.
    public void FlyIn(List<GameObject> flying, Action afterAbsorb, Action finish)
    {
        StopAllCoroutines();
        StartCoroutine(FlyInRoutine(flying, afterAbsorb, finish));
    }

    public IEnumerator FlyInRoutine(List<GameObject> flying, Action afterAbsorb, Action finish)
    {
        if (flying == null)
        {
            if (finish != null) finish();
            yield break;
        }
        MaskWindow.Lock();
        List<int> landed = new List<int>();
        foreach (GameObject o in flying)
        {
            if (o == null) continue;
            GameObject slot = o;
            slot.SetActive(false);
            int index = items == null ? -1 : items.IndexOf(slot);
            if (index >= 0) landed.Add(index);
            Vector3 from = target != null ? target.transform.position : slot.transform.position;
            Fly(from, slot.transform.position, delegate { if (slot != null) slot.SetActive(true); });
        }
        yield return new WaitForSeconds(FlySeconds);
        PlaySlotEffects(landed);
        if (afterAbsorb != null) afterAbsorb();
        yield return new WaitForSeconds(SettleSeconds);
        if (finish != null) finish();
    }

    // The glow over each of the given slots; a slot already glowing gets
    // no second one.
    public void PlaySlotEffects(List<int> slots)
    {
        if (slots == null || items == null) return;
        foreach (int i in slots)
        {
            if (i < 0 || i >= items.Count || items[i] == null || !items[i].activeInHierarchy) continue;
            if (items[i].GetComponentInChildren<EffectCtrl>() != null) continue;
            EffectManager.GetInstance().PlayEffect(items[i].transform, SlotEffect);
        }
    }

    // A star flies in a straight line between two points of the world,
    // drawn over the slots; the landing runs when it arrives (at once,
    // with nothing drawn, when its prefab is missing).
    private void Fly(Vector3 from, Vector3 to, Action landing)
    {
        Transform root = effectRoot != null ? effectRoot : transform;
        Component star = EffectManager.GetInstance().PlayEffect(root, FlyEffect);
        if (star == null)
        {
            if (landing != null) landing();
            return;
        }
        GameObject o = star.gameObject;
        o.transform.localPosition = root.InverseTransformPoint(from);
        o.SetActive(true);
        UIPositionAnimator flight = UIPositionAnimator.Begin(o, FlySeconds, root.InverseTransformPoint(to));
        UIEventCallback.AddWithOneShot(flight.finishCallbacks, delegate
        {
            if (landing != null) landing();
            EffectManager.GetInstance().ReleaseEffect(star);
        }, true);
    }

    private void PlayAt(string effect, Vector3 at)
    {
        Transform root = effectRoot != null ? effectRoot : transform;
        Component made = EffectManager.GetInstance().PlayEffect(root, effect);
        if (made != null) made.transform.localPosition = root.InverseTransformPoint(at);
    }

    // The list lays its slots out now (the hunt shows its finds in the
    // frame its reply comes), from where the prefab placed it.
    public void LayOutNow()
    {
        if (!clipTaken) { InitClip(); clipTaken = true; }
        RunPendingReload();
    }

    [NonSerialized] private bool clipTaken;

    protected override void Start()
    {
        if (!clipTaken) { InitClip(); clipTaken = true; }
    }

    public List<GameObject> ShownIcons()
    {
        List<GameObject> shown = new List<GameObject>();
        if (items != null) foreach (GameObject o in items) if (o != null && o.activeSelf) shown.Add(o);
        return shown;
    }

    private static void PlaySound(int id)
    {
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(id);
    }
}
