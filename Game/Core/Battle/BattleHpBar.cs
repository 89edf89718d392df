// The hit-point bar over a battle unit: its fill follows current over
// maximum points; dirty marks a bar whose value changed since it was drawn.
using NuvraEngine;

public class BattleHpBar : BehaviourBase
{
    public Transform fill;
    [System.NonSerialized] public float ratio = 1f;
    [System.NonSerialized] public bool dirty;

    public virtual void SetHp(int current, int maximum)
    {
        ratio = maximum <= 0 ? 0f : Mathf.Clamp01((float)current / maximum);
        if (fill != null) fill.localScale = new Vector3(ratio, 1f, 1f);
    }
}
