// The sweep the gallery starts from the mission screen is one run, made as
// it starts: the gallery's rules count a sweep from two runs' time before
// its start, on the server's clock and in the start's reply. So the sweep
// window comes up with its run done, its stop finishes it without asking,
// and the awards it collects are those of a run made, with no wait on the
// wall's clock. The line written at the stop says what the window showed.
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // Before the sweep window's stop: the runs it shows as done.
    private IEnumerator NoteASweepsStop(WindowBase at, string path)
    {
        SweepMainWindow window = at as SweepMainWindow;
        if (window == null || path == null) yield break;
        string leaf = path.Substring(path.LastIndexOf('/') + 1);
        if (leaf != SweepMainWindow.StopName) yield break;
        SweepManager sweep = SweepManager.GetInstance();
        int mode = sweep.mode;
        Debug.Log(tag + "the sweep: stopped at " + sweep.GetProgressText(mode) + " runs, " +
                  (sweep.IsRunning(mode) ? "still running on the player's clock" : "its runs made"));
    }
}
