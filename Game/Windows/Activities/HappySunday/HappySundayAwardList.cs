// The day's weekday awards as a panel of its own, for a window that hosts
// it: it asks for the player's progress and claimed awards, then lists the
// awards of the day with the host as the rows' owner.
using System;
using NuvraEngine;

public class HappySundayAwardList : MonoBehaviour
{
    public GameObject itemPrefab;
    public UIChildLayout grid;
    public GameObject[] bundleHolders = new GameObject[0];
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public int builds;

    public void Init(WindowBase host)
    {
        HappySundayWindow.LoadBundles(bundleHolders, HappySundayWindow.SharedFirstBundle, HappySundayWindow.SharedSecondBundle);
        owner = host;
        PortRegistry.get_Instance().GetPort<HappySundayInfoPort>().Access(delegate(int value, System.Collections.Generic.List<int> claimed)
        {
            WeekdayRewardManager.GetInstance().OnReply(value, claimed);
            BuildList();
        });
    }

    public void BuildList()
    {
        if (this == null || grid == null || itemPrefab == null) return;
        builds++;
        HappySundayWindow.BuildAwardRows(grid, itemPrefab, owner);
    }
}
