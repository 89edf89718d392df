// The competitions' hall: one tile for each competition the player may
// enter (the arena, the ladder, the mines, the expedition, the cross-server
// fight), each with its own lock, numbers and countdown, which the hall
// ticks once a second while it is shown. Opening it at one of the tutorial's hall steps moves the
// tutorial on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaHallWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string MoreName = "more";
    public const int TickMs = 1000;
    // The tutorial steps that end at the hall, tested in this order.
    public static readonly int[] GuideSteps = { 133002000, 121002000, 141002000, 142002000 };

    public UnlockEntryListView entryList;
    public GameObject itemTemplate;
    public GameObject hintObject;
    [NonSerialized] public Timer tickTimer;
    [NonSerialized] public bool listBuilt;
    public GameObject ItemPrefab { get { return itemTemplate; } }

    public void Start() { if (hintObject != null) hintObject.SetActive(false); }

    public override void PlayOpenSound()
    {
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    // The tiles the list shows now.
    public List<ActivityEntryButton> Items()
    {
        return entryList == null ? new List<ActivityEntryButton>() : entryList.Tiles();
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
        // A hall shown again keeps its tiles.
        if (!listBuilt && entryList != null)
        {
            listBuilt = true;
            entryList.ownerWindow = this;
            entryList.Refresh();
        }
        if (tickTimer == null)
        {
            tickTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            tickTimer.SetOnTick(OnTick);
            tickTimer.Start();
        }
        MaskWindow.Unlock();
    }

    // Every tile's countdown, once a second.
    public void OnTick()
    {
        if (isDestroyed || entryList == null) return;
        foreach (ActivityEntryButton item in entryList.Tiles()) item.RefreshCountdown();
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == CloseName) { CloseWindow(); return; }
        if (n == MoreName) { WindowManager.get_Instance().OpenWindow<ArenaRankWindow>(); return; }
        ActivityEntryButton tile = button == null ? null : button.GetComponent<ActivityEntryButton>();
        // The cross-server fight's tile during its sign-up signs the player
        // up here; the tile then reads the season again.
        if (tile != null && tile.unlocked && tile.entry != null && tile.entry.kind == ActivityEntryData.CrossServer
            && tile.fightState == CrossServerFightInfo.SignUpOpen)
        {
            PortRegistry.get_Instance().GetPort<InterServiceFightAwardPort>().Access(delegate
            {
                if (!isDestroyed && tile != null && tile.gameObject != null) tile.OnReady();
            });
            return;
        }
        // A tile does its own work after this.
        if (tile != null) return;
        MaskWindow.Unlock();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (tickTimer != null) tickTimer.Stop();
        tickTimer = null;
    }
}
