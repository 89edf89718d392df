// The windows a fight's road brings past its team's own: the road's team
// and the lineup's exchange offer a wounded or fallen card's prop (the
// gallery's rules send the eagle's nest's team out with its archer
// wounded), whose use box is pictured and put away unused.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The controls of the road's team windows that offer a card's heal or
    // revive; each stands (or takes a tap) only for a card short of hit
    // points.
    private static readonly Dictionary<string, string[]> TeamHeals = new Dictionary<string, string[]>
    {
        { typeof(TeamAlternateWindow).Name, new[] { TeamAlternateWindow.HealButton, TeamAlternateWindow.ReviveButton } },
        { typeof(ChangeAlternateWindow).Name, new[] { ChangeAlternateWindow.StatusAName } },
    };

    // A team window a fight's control opened: its heals pressed once each,
    // the use box each opens pictured and closed, nothing used.
    private IEnumerator PressTheTeamsHeals(WindowManager windows, WindowBase opened, string way, HashSet<WindowBase> seen, List<string> reached)
    {
        string[] heals;
        if (opened == null || opened.isDestroyed || !opened.IsOpen || !TeamHeals.TryGetValue(opened.GetType().Name, out heals)) yield break;
        IEnumerator settling = Settle(opened);
        while (settling.MoveNext()) yield return settling.Current;
        IEnumerator pressing = PressOnce(windows, opened, leaf => Array.IndexOf(heals, leaf) >= 0, way, seen, reached);
        while (pressing.MoveNext()) yield return pressing.Current;
    }
}
