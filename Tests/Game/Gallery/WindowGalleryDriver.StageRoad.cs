// The road of a change of stage: the second chapter's first mission, the
// pass, walked again from the chapter's map in the share that walks the
// eagle's road. Its second point changes the road's scene, whose tip
// announces the new stage before the road goes on to its end; each window
// the walk brings is pictured as the eagle road's are.
using System;
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The pass on the second chapter's map, the row before the eagle's.
    private const string StageRoadPath = "Content/Scroll/Path/1";

    private IEnumerator StageRoad(WindowManager windows, string missions)
    {
        if (TraceNames != null && !Traced("MissionStageTipWindow")) yield break;
        IEnumerator road = FightOnTheNextMap(windows, missions, StageRoadPath);
        while (road.MoveNext()) yield return road.Current;
    }

    // A road of the next chapter's map (the mission window's next chapter,
    // its map, the road's row) fought from its mission's start, then the
    // way back: a way that no longer reached the road leaves its windows
    // open.
    private IEnumerator FightOnTheNextMap(WindowManager windows, string missions, string row)
    {
        InnerOpener toTheRoad = new InnerOpener { menuControl = missions, first = typeof(MissionWindow) }
            .Then(typeof(MissionWindow), "Content/" + MissionWindow.NextChapterName, true)
            .Then(typeof(MissionWindow), "Content/" + MissionWindow.MapName)
            .Then(typeof(MissionChapterWindow), row);
        IEnumerator road = Fight(windows, toTheRoad, typeof(MissionJoinWindow), "start", null);
        while (road.MoveNext()) yield return road.Current;
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }
}
