// The competitions' hall: one tile for each competition the player may
// enter (the arena, the ladder, the mines, the expedition), each with its
// own lock, numbers and countdown, which the hall ticks once a second while
// it is shown. Opening it at one of the tutorial's hall steps moves the
// tutorial on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaHallWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MoreName = "more";
    public const int TickMs = 1000;
    public const float ItemSpacing = 120f;
    // The tutorial steps that end at the hall, tested in this order.
    public static readonly int[] GuideSteps = { 133002000, 121002000, 141002000, 142002000 };

    public GameObject entryList;
    public GameObject itemTemplate;
    public GameObject hintObject;
    [NonSerialized] public Timer tickTimer;
    [NonSerialized] public bool listBuilt;
    [NonSerialized] public readonly List<ActivityEntryButton> items = new List<ActivityEntryButton>();

    public void Start() { if (hintObject != null) hintObject.SetActive(false); }

    public override void PlayOpenSound()
    {
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    // The competitions and the level each opens at; the arena's level is
    // the arena's own setting, the others check theirs as they open.
    public static List<ActivityEntryData> Entries()
    {
        int arena;
        try { arena = IdValueConfigManager.GetInstance().GetInt(ActivityEntryButton.ArenaOpenLevelKey); }
        catch (ConfigException) { arena = int.MaxValue; }
        return new List<ActivityEntryData>
        {
            new ActivityEntryData(ActivityEntryData.Arena, arena),
            new ActivityEntryData(ActivityEntryData.Ladder, 1),
            new ActivityEntryData(ActivityEntryData.Mine, 1),
            new ActivityEntryData(ActivityEntryData.Expedition, 1),
        };
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        foreach (int step in GuideSteps)
            if (guide.IsCurrentStep(step))
            {
                guide.NextGuideStep();
                break;
            }
        if (!listBuilt)
        {
            listBuilt = true;
            BuildList();
        }
        if (tickTimer == null)
        {
            tickTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            tickTimer.SetOnTick(OnTick);
            tickTimer.Start();
        }
        MaskWindow.Unlock();
    }

    public void BuildList()
    {
        items.Clear();
        List<ActivityEntryData> entries = Entries();
        for (int i = 0; i < entries.Count; i++)
        {
            ActivityEntryButton item = null;
            if (entryList != null && itemTemplate != null)
            {
                GameObject made = UIToolkitUtil.AddChild(entryList, itemTemplate);
                made.name = "Entry" + (i + 1);
                made.SetActive(true);
                made.transform.localScale = Vector3.one;
                made.transform.localPosition = new Vector3(0, -ItemSpacing * i, 0);
                item = made.GetComponent<ActivityEntryButton>();
            }
            if (item == null) item = new ActivityEntryButton();
            item.SetOwnerWindow(this);
            item.Init(entries[i], null);
            items.Add(item);
        }
    }

    // Every tile's countdown, once a second.
    public void OnTick()
    {
        if (isDestroyed || items.Count == 0) return;
        foreach (ActivityEntryButton item in items)
            if (item != null) item.RefreshCountdown();
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == CloseName) { CloseWindow(); return; }
        if (n == MoreName) { WindowManager.get_Instance().OpenWindow<ArenaRankWindow>(); return; }
        // A tile does its own work after this.
        if (button != null && button.GetComponent<ActivityEntryButton>() != null) return;
        MaskWindow.Unlock();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (tickTimer != null) tickTimer.Stop();
        tickTimer = null;
    }
}
