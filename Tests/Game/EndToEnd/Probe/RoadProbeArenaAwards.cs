// What the probe reads of the arena's award window: whether the line under
// its list (the next award, or the words of an empty list) is printed
// inside the window's frame, and the words a row taken in the window
// shows where its claim stood.
using System;
using System.Collections.Generic;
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

    // Once a row's award is taken, its words beside the prizes, in the
    // row's order: its title and what stands at its claim's place; the
    // first such row raises "arena.award.taken".
    private void WatchTakenArenaAwards(WindowManager windows)
    {
        ArenaAwardWindow w = windows == null ? null : windows.FindWindow<ArenaAwardWindow>();
        if (w == null || w.isDestroyed || !w.IsOpen) return;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ArenaAwardItem), false))
        {
            ArenaAwardItem row = (ArenaAwardItem)c;
            if (row.record == null || !row.record.isReceived || !row.gameObject.activeInHierarchy) continue;
            List<string> words = new List<string>();
            foreach (Component l in row.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
            {
                UITextLabel label = (UITextLabel)l;
                if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text) && (row.prizeRow == null || !label.transform.IsChildOf(row.prizeRow.transform)))
                    words.Add("\"" + label.text + "\"");
            }
            SayPiece("arena award " + row.name + " taken shows " + string.Join(" ", words.ToArray()));
            Mark("arena.award.taken");
        }
    }
}
