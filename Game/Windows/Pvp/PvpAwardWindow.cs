// The awards of a PvP result: the value its opener passes is stamped in,
// then the award's props, equipment and cards slide in as a row of icons
// that pop one after another.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class PvpAwardWindow : WindowBase
{
    public const string ItemPrefix = "award_";
    public const string CloseName = "close";
    public const string ValueTextKey = "pvp_award_round";
    public const float FirstStepDelay = 0.2f;
    public const float StampSeconds = 0.15f;
    public const float SlideSeconds = 0.15f;
    public const float FirstPop = 0.3f;
    public const float PopStep = 0.1f;
    public const float ShakeStepDelay = 0.1f;
    public const int ItemSpacing = 120;
    public const int PropKind = 0, EquipKind = 1, CardKind = 2;
    public static readonly Vector3 StampFrom = new Vector3(5, 5, 1);
    public static readonly Vector3 StampTo = new Vector3(1.4f, 1.4f, 1);
    public static readonly Vector3 SlideFrom = new Vector3(0, -500, 0);
    public static readonly Vector3 PopFrom = new Vector3(5, 5, 0);

    public UITextLabel valueLabel;
    public GameObject itemRow;
    public GameObject iconPrefab;
    public GameObject finalObject;
    [NonSerialized] public List<GameObject> items;
    [NonSerialized] public int value;
    [NonSerialized] public int stepsDone;
    [NonSerialized] public int stepsRequested;

    // One icon of the row: its sample, count and kind (0 prop, 1 equipment,
    // 2 card).
    public struct Item
    {
        public int sid, count, kind;
        public Item(int sid, int count, int kind) { this.sid = sid; this.count = count; this.kind = kind; }
    }

    // The value, the row of icons and the close come in by three steps:
    // until the last has run what the window shows is not what it says.
    public const int Steps = 3;
    public override bool Settling { get { return HasObject && stepsDone < Steps; } }

    public void Init(AwardRecord award, int shownValue)
    {
        value = shownValue;
        if (award != null) BuildItems(award);
    }

    // The award's entries merged by sample in the order they first come, a
    // repeated sample adding its count: props, then equipment, then cards,
    // each piece of equipment and each card counting one.
    public static List<Item> MergedItems(AwardRecord award)
    {
        List<Item> merged = new List<Item>();
        if (award == null) return merged;
        foreach (PropAward p in award.props) Merge(merged, p.sid, p.count, PropKind);
        foreach (EquipAward e in award.equips) Merge(merged, e.sid, 1, EquipKind);
        foreach (CardAward c in award.cards) Merge(merged, c.sid, 1, CardKind);
        return merged;
    }

    private static void Merge(List<Item> merged, int sid, int count, int kind)
    {
        int i = merged.FindIndex(m => m.kind == kind && m.sid == sid);
        if (i < 0) merged.Add(new Item(sid, count, kind));
        else merged[i] = new Item(sid, merged[i].count + count, kind);
    }

    public void BuildItems(AwardRecord award)
    {
        items = new List<GameObject>();
        int n = 0;
        foreach (Item item in MergedItems(award))
        {
            GameObject made = CreateItem(item);
            if (made == null) continue;
            made.name = ItemPrefix + (++n);
            items.Add(made);
        }
    }

    private GameObject CreateItem(Item item)
    {
        if (itemRow == null || iconPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(itemRow, iconPrefab);
        made.SetActive(false);
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon == null) return made;
        icon.SetOwnerWindow(this);
        if (item.kind == PropKind) icon.SetPropWithCount(PropManager.GetInstance().CreatePropBySidCount(item.sid, item.count), item.count);
        else if (item.kind == EquipKind) icon.SetEquip(EquipManager.CreateEquipBySid(item.sid), item.count);
        else icon.SetCard(CardManager.GetInstance().CreateCardBySid(item.sid), item.count);
        return made;
    }

    public override void OnBegin()
    {
        if (valueLabel != null) valueLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(ValueTextKey, value.ToString());
        if (items != null)
            for (int i = 0; i < items.Count; i++)
            {
                items[i].transform.localPosition = new Vector3(i * ItemSpacing, 0, 0);
                items[i].transform.localScale = Vector3.one;
            }
        RequestStepAfter(FirstStepDelay);
        MaskWindow.Unlock();
    }

    private void RequestStepAfter(float seconds)
    {
        if (seconds <= 0f || !HasObject) stepsRequested++;
        else StartCoroutine(SceneLoader.DelayCall(delegate { stepsRequested++; }, seconds));
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    public void Update()
    {
        if (stepsRequested == stepsDone) return;
        RunStep(stepsDone);
        stepsDone++;
    }

    public void RunStep(int step)
    {
        switch (step)
        {
            case 0:
                if (valueLabel == null)
                {
                    RequestStepAfter(ShakeStepDelay);
                    return;
                }
                valueLabel.gameObject.SetActive(true);
                valueLabel.transform.localScale = StampFrom;
                UIScaleAnimator stamp = UIScaleAnimator.Begin(valueLabel.gameObject, StampSeconds, StampTo);
                UIEventCallback.AddWithOneShot(stamp.finishCallbacks, delegate { RequestStepAfter(ShakeStepDelay); }, true);
                return;
            case 1:
                if (items == null || items.Count == 0 || itemRow == null)
                {
                    stepsRequested++;
                    return;
                }
                itemRow.SetActive(true);
                Vector3 home = itemRow.transform.localPosition;
                itemRow.transform.localPosition = SlideFrom;
                UIPositionAnimator slide = UIPositionAnimator.Begin(itemRow, SlideSeconds, home);
                UIEventCallback.AddWithOneShot(slide.finishCallbacks, delegate { RequestStepAfter(PopItems()); }, true);
                return;
            case 2:
                if (finalObject != null) finalObject.SetActive(true);
                return;
        }
    }

    // The pop times of a row of n icons: the first after 0.3 s, each next
    // 0.1 s later; the last entry is when the next step comes.
    public static float[] PopTimes(int n)
    {
        float[] t = new float[n + 1];
        for (int i = 0; i <= n; i++) t[i] = FirstPop + PopStep * i;
        return t;
    }

    public float PopItems()
    {
        float[] times = PopTimes(items.Count);
        for (int i = 0; i < items.Count; i++)
        {
            GameObject item = items[i];
            item.SetActive(true);
            GoodsIconButton icon = item.GetComponent<GoodsIconButton>();
            if (icon != null) icon.Refresh();
            Vector3 scale = item.transform.localScale;
            item.transform.localScale = PopFrom;
            UIScaleAnimator.Begin(item, times[i], scale);
        }
        return times[items.Count];
    }
}
