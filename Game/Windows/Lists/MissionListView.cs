// What the mission lists share: one mission made per id they are given,
// and the reload for them. Each list binds its own row control.
using System;
using NuvraEngine;

public abstract class MissionListView : TypedListView
{
    [NonSerialized] public Mission[] missions = new Mission[0];

    public void SetMissions(int[] missionIds)
    {
        missions = Create(missionIds);
        Reload(missions.Length);
    }

    public static Mission[] Create(int[] missionIds)
    {
        if (missionIds == null) return new Mission[0];
        Mission[] made = new Mission[missionIds.Length];
        MissionManager manager = MissionManager.GetInstance();
        for (int i = 0; i < made.Length; i++) made[i] = manager.CreateMission(missionIds[i]);
        return made;
    }

    // The mission of a row, none for an item past the list.
    protected Mission MissionAt(int i) { return i >= 0 && i < missions.Length ? missions[i] : null; }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    protected abstract void Bind(GameObject item, int i);
}
