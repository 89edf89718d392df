// The hunt's star souls in their slots: one icon a star soul, five to a row.
// A tap shows the star soul's attributes; a long press takes that star soul
// alone into the bag, asked first for a fine star soul fed to others and
// refused in words when the bag is full; the reply's points are told in a
// line and the hunt's sound plays. New finds fly from the hunter into their
// slots as the hunt shows them.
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
    public const float FlySeconds = 0.6f, SettleSeconds = 1.4f;

    public GameObject itemPrefab;
    // Where new finds fly in from (the hunters' row).
    public GameObject target;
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
        if (gained > 0) WindowManager.get_Instance().ShowMessageLine(BehaviourBase.GetText(GainedTextKey, gained), false);
        if (afterTake != null) afterTake(gained);
        PlaySound(SoundOf(mode, subMode));
        subMode = 0;
        MaskWindow.Unlock();
    }

    public static int SoundOf(int mode, int subMode)
    {
        if (mode == 0) return SoundMode0;
        return subMode == 0 ? SoundMode1 : SoundMode1Batch;
    }

    // The finds fly in: each icon starts at the target (the hunter), shows
    // and moves to its slot; then the after-absorb step (the hunt's row
    // turns), and the finish once the flight has settled. With nothing to
    // fly only the finish runs, and the screen is not locked.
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
        foreach (GameObject o in flying)
        {
            if (o == null) continue;
            Vector3 slot = o.transform.localPosition;
            if (target != null && o.transform.parent != null)
                o.transform.localPosition = o.transform.parent.InverseTransformPoint(target.transform.position);
            o.SetActive(true);
            UIPositionAnimator.Begin(o, FlySeconds, slot);
        }
        yield return new WaitForSeconds(FlySeconds);
        if (afterAbsorb != null) afterAbsorb();
        yield return new WaitForSeconds(SettleSeconds);
        if (finish != null) finish();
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
