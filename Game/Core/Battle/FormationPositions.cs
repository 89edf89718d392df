// The world positions of a formation layout's points "1" to "15", copied
// once so that the battle can place a figure at a slot by number without
// looking the scene up again. A missing point, or a number outside 1 to 15,
// gives the zero position.
using System;
using NuvraEngine;

public class FormationPositions
{
    public const int PointCount = 15;

    public Vector3[] positions;

    public FormationPositions() { }

    public FormationPositions(bool flagA, bool flagB)
        : this(FormationManager.GetInstance().GetFormationLayout(flagA, flagB))
    {
    }

    public FormationPositions(GameObject layout)
        : this(layout == null ? (Func<string, Vector3?>)null : PointsOf(layout.transform))
    {
    }

    // pointOf answers the world position of the named point, or null when
    // the layout has none of that name.
    public FormationPositions(Func<string, Vector3?> pointOf)
    {
        positions = new Vector3[PointCount];
        if (pointOf == null) return;
        for (int i = 0; i < PointCount; i++)
        {
            Vector3? p = pointOf((i + 1).ToString());
            positions[i] = p.HasValue ? p.Value : Vector3.zero;
        }
    }

    private static Func<string, Vector3?> PointsOf(Transform layout)
    {
        return delegate(string name)
        {
            Transform child = layout.FindChild(name);
            return child == null ? (Vector3?)null : child.position;
        };
    }

    public Vector3 GetPosition(int number)
    {
        if (positions == null || number < 1 || number > positions.Length) return Vector3.zero;
        return positions[number - 1];
    }
}
