// The mission road's award popups: the records of one delivery are shown
// one after another, each in the award view, the next when the last closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionAwardChain : MonoBehaviour
{
    public const string EndCommand = "mission_end";

    [NonSerialized] public readonly Queue<AwardRecord> pending = new Queue<AwardRecord>();
    [NonSerialized] public string command;
    [NonSerialized] public int shown;
    [NonSerialized] public Action finished;

    public void Receive(AwardRecord[] records, string command)
    {
        this.command = command;
        foreach (AwardRecord r in records ?? new AwardRecord[0]) if (r != null) pending.Enqueue(r);
    }

    // Opens the next record's view; with none left the chain's end handler
    // runs.
    public void ShowNext()
    {
        if (pending.Count == 0)
        {
            Action done = finished;
            finished = null;
            if (done != null) done();
            return;
        }
        AwardRecord record = pending.Dequeue();
        PrizeSample[] awards = AwardManager.GetInstance().SetAwardsFromResults(new[] { record }).GetAwardArray();
        shown++;
        WindowManager.get_Instance().OpenWindowOptionalHide<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(awards, 0, 0);
            w.onClosedCallbacks.Add(ShowNext);
        }, false);
    }
}
