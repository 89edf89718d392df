// What a few result windows show a player beyond their labels: the sweep
// result's cards by their pictures ("sweep.result.pictured" once every
// shown card's picture is drawn, each logged as it comes).
using NuvraEngine;

public partial class RoadProbe
{
    private SweepResultWindow pictureWatched;
    private int sweepResults;

    private void WatchSweepResultPictures()
    {
        WindowManager windows = WindowManager.get_Instance();
        SweepResultWindow result = windows == null ? null : windows.FindWindow<SweepResultWindow>();
        if (result == null || !result.IsOpen || result.isDestroyed) return;
        if (result != pictureWatched)
        {
            pictureWatched = result;
            sweepResults++;
        }
        string mark = "sweep.result.pictured." + sweepResults;
        if (marks.Contains(mark)) return;
        int shown = 0, drawn = 0;
        foreach (RoleView[] row in new[] { result.frontViews, result.backViews })
            foreach (RoleView view in row)
            {
                if (view == null || view.card == null || !view.gameObject.activeInHierarchy) continue;
                shown++;
                UITextureImage picture = view.iconTexture;
                if (picture == null || !picture.gameObject.activeInHierarchy || picture.mainTexture == null || picture.drawCall == null) continue;
                drawn++;
                if (Mark("sweep.result.card." + sweepResults + "." + view.card.uid))
                    Debug.Log("probe: sweep result card " + view.card.uid + " picture " + picture.mainTexture.name + " drawn");
            }
        if (shown == 0 || drawn < shown) return;
        Debug.Log("probe: sweep result cards pictured: " + drawn + " of " + shown);
        Mark(mark);
    }
}
