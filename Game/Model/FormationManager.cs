// Grid positions of each battle formation: the position of the card at index
// i of an army with that formation.
using System.Collections.Generic;

public class FormationManager
{
    public readonly Dictionary<int, int[]> positions = new Dictionary<int, int[]>();

    public static FormationManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FormationManager") as FormationManager;
    }

    public int GetFormationPosition(int formationId, int index)
    {
        int[] p;
        if (!positions.TryGetValue(formationId, out p) || index < 0 || index >= p.Length) return -1;
        return p[index];
    }
}
