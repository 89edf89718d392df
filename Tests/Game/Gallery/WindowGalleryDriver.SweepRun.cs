// The sweep the gallery starts from the mission screen runs one run to its
// end before it is stopped (the gallery's rules make a run a minute long),
// so the awards it collects are those of a run made. The server counts a
// sweep's runs on its own clock, the wall's, while the player's clock here
// runs by its frames: the stop waits until the server's clock has passed
// one run since the sweep window opened (after the start's reply), so the
// server has made the run whatever the player's clock says.
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // A margin over the run's seconds for the server's whole seconds.
    private const double SweepRunMargin = 1.5;

    private System.Diagnostics.Stopwatch sweepOpened;

    // Before the sweep window's stop: until the server has made one run.
    private IEnumerator UntilASweepRunEnds(WindowBase at, string path)
    {
        SweepMainWindow window = at as SweepMainWindow;
        if (window == null || path == null) yield break;
        string leaf = path.Substring(path.LastIndexOf('/') + 1);
        if (leaf != SweepMainWindow.StopName) yield break;
        SweepManager sweep = SweepManager.GetInstance();
        System.Diagnostics.Stopwatch since = sweepOpened ?? System.Diagnostics.Stopwatch.StartNew();
        double run = sweep.secondsPerSweep + SweepRunMargin;
        while (since.Elapsed.TotalSeconds < run) yield return null;
        Debug.Log(tag + "the sweep: stopped " + (int)since.Elapsed.TotalSeconds + " s after its window opened, a run being " +
                  sweep.secondsPerSweep + " s on the server's clock");
    }

    // The sweep window as it opens on its way: the server's run counts
    // from before this.
    private void NoteASweepOpened(WindowBase at)
    {
        if (at is SweepMainWindow) sweepOpened = System.Diagnostics.Stopwatch.StartNew();
    }
}
