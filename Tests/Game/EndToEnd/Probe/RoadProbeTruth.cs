// The truth check on the road's windows: where the legibility check reads
// every settled window (or, asked, where it does not), its figures are held
// to the role's record too, the record read from the road's run folder
// beside the player's home (or the folder NUVRA_TRUTH_RUN names). Each disagreement is a line
// "probe: truth disagrees <fault>"; the road's end says how many windows and
// numbers were compared.
using System;
using System.IO;
using NuvraEngine;

public partial class RoadProbe
{
    private TruthCheck roadTruth;
    // A road whose windows the legibility check does not read (the first
    // start's gallery reads its own) holds them to the record all the same
    // when NUVRA_ROAD_TRUTH is set.
    private readonly bool roadTruthAlone = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_TRUTH"));

    private static string RoadRunFolder()
    {
        string named = Environment.GetEnvironmentVariable("NUVRA_TRUTH_RUN");
        if (!string.IsNullOrEmpty(named)) return named;
        string home = Path.GetDirectoryName(Application.persistentDataPath);
        return string.IsNullOrEmpty(home) ? null : Path.Combine(Path.GetDirectoryName(home), "run");
    }

    private static RoleRecord RoadRole()
    {
        Player me = PlayerManager.GetInstance().player;
        string why;
        return RoleRecord.Load(RoadRunFolder(), me == null ? null : me.uid, out why);
    }

    private void CheckRoadTruth(WindowBase w)
    {
        if (w == null) return;
        if (roadTruth == null) roadTruth = new TruthCheck(RoadRole);
        foreach (string fault in roadTruth.Check(w.gameObject, w.GetType().Name)) Debug.Log("probe: truth disagrees " + fault);
    }

    private void TellRoadTruth()
    {
        if (roadTruth != null)
            Debug.Log("probe: truth " + roadTruth.windowsChecked + " windows checked, " + roadTruth.numbersCompared + " numbers compared, " +
                      roadTruth.disagreements.Count + " disagree");
    }
}
