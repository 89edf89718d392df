// What the probe reads of the arena's award window: whether the line under
// its list (the next award, or the words of an empty list) is printed
// inside the window's frame.
using System;
using NuvraEngine;

public partial class RoadProbe
{
    private void WatchArenaAwardLine(WindowManager windows)
    {
        ArenaAwardWindow w = windows == null ? null : windows.FindWindow<ArenaAwardWindow>();
        if (w == null || w.isDestroyed || !w.IsOpen || w.nextAwardLabel == null || !w.nextAwardLabel.gameObject.activeInHierarchy) return;
        UICamera ui = UICamera.FindCameraForLayer(5);
        Transform back = w.transform.Find("Content/Back");
        UIWidget frame = back == null ? null : back.GetComponent<UIWidget>();
        Rect printed;
        if (ui == null || ui.ownCamera == null || frame == null || !PrintedOnScreen(ui, w.nextAwardLabel, out printed)) return;
        Rect f = ScreenRect(ui, frame.worldCorners);
        bool inside = printed.xMin >= f.xMin && printed.xMax <= f.xMax && printed.yMin >= f.yMin && printed.yMax <= f.yMax;
        SayPiece("arena awards' line \"" + w.nextAwardLabel.text + "\" inside the frame " + inside);
    }
}
