// The gallery's truth check: on the role, each window it pictures is held
// to the role's record as the game server keeps it (the run folder the road
// names in NUVRA_TRUTH_RUN), each disagreement logged as "truth: ..."; the
// first window with a figure shown also has the check planted on it, a
// lying copy of a figure that must fail and the true one that must pass.
// The summary says how many windows and numbers were compared.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    public const string TruthRunVariable = "NUVRA_TRUTH_RUN";

    private TruthCheck truth;
    private bool truthPlanted;
    private int truthCaught, truthPlants;
    private string truthUnread;

    private static string TruthRun { get { return Environment.GetEnvironmentVariable(TruthRunVariable); } }

    private RoleRecord ReadRole()
    {
        Player me = PlayerManager.GetInstance().player;
        string why;
        RoleRecord role = RoleRecord.Load(TruthRun, me == null ? null : me.uid, out why);
        if (role == null && truthUnread == null)
        {
            truthUnread = why;
            Debug.Log(tag + "truth: the role's record does not read: " + why);
        }
        return role;
    }

    // A window whose figures count up to their values as it opens is held
    // to the record once they stand (a count that never ends is read after
    // a few seconds' frames, as it stands then).
    private const int CountFramesAtMost = 600;

    private static IEnumerable<object> UntilFiguresStand(GameObject window)
    {
        for (int frames = 0; frames < CountFramesAtMost && window != null && Counting(window); frames++) yield return null;
    }

    private static bool Counting(GameObject window)
    {
        foreach (NumberTween t in window.GetComponentsInChildren<NumberTween>()) if (t.enabled) return true;
        return false;
    }

    private void CheckTruth(GameObject window, string name)
    {
        if (string.IsNullOrEmpty(TruthRun) || window == null) return;
        if (truth == null) truth = new TruthCheck(ReadRole);
        if (!truthPlanted && TruthCheck.FiguresOf(name).Count > 0)
        {
            int caught;
            List<string> lines = truth.Plant(window, name, out caught);
            foreach (string line in lines) Debug.Log(tag + line);
            if (!lines[0].StartsWith("truth planted: no figure", StringComparison.Ordinal))
            {
                truthPlanted = true;
                truthCaught = caught;
                truthPlants = 2;
            }
        }
        foreach (string d in truth.Check(window, name)) Debug.Log(tag + "truth: " + d);
    }

    private void TellTruth()
    {
        if (truth == null) return;
        Debug.Log(tag + "truth: " + truth.windowsChecked + " windows checked, " + truth.numbersCompared + " numbers compared, " +
                  truth.disagreements.Count + " disagree");
        Debug.Log(tag + "truth planted: " + truthCaught + " of " + truthPlants + " caught");
    }
}
