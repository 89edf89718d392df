// The astrolabes' active entries, counted per astrolabe.
using System.Collections.Generic;

public class GoddessAstrolabeManager
{
    public readonly Dictionary<int, int> activeCounts = new Dictionary<int, int>();

    public static GoddessAstrolabeManager GetInstance()
    {
        return TableGetter.Registry<GoddessAstrolabeManager>();
    }

    public int GetActiveCount(int astrolabe)
    {
        int n;
        return activeCounts.TryGetValue(astrolabe, out n) ? n : 0;
    }
}
