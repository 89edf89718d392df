// Errors a way of the gallery finds against a window after the window was
// pictured (a way back from it that leaves the chat button over the menu,
// a popup a list of the window under it stands over). The window's picture
// may be long taken, and the window drawn again afresh later or in
// another share: the error is kept here and counted with the window
// whenever the window is counted in this share, and on its own at the
// end where it is not, so that every error recorded fails the share.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private readonly Dictionary<string, List<string>> errorsOfTheWays = new Dictionary<string, List<string>>();

    private void RecordError(Type window, string fault)
    {
        Debug.Log(tag + window.Name + ": " + fault);
        List<string> kept;
        if (!errorsOfTheWays.TryGetValue(window.Name, out kept)) errorsOfTheWays[window.Name] = kept = new List<string>();
        kept.Add(fault);
    }

    // Joins the errors the ways recorded against the window to those it
    // logged while it stood, as it is counted.
    private void JoinErrorsOfTheWays(string window)
    {
        List<string> kept;
        if (!errorsOfTheWays.TryGetValue(window, out kept)) return;
        errors.AddRange(kept);
        errorsOfTheWays.Remove(window);
    }

    // Counts, once every window of the share is, the errors recorded
    // against windows this share did not draw.
    private void CountErrorsOfTheWaysLeft(Tally tally)
    {
        foreach (KeyValuePair<string, List<string>> left in errorsOfTheWays)
        {
            tally.erred++;
            Debug.Log(tag + left.Key + " logged errors on the gallery's ways (errors: " + string.Join(" | ", left.Value.ToArray()).Replace('\n', ' ') + ")");
        }
        errorsOfTheWays.Clear();
    }
}
