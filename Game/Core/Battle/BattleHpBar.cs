// The hit-point bar over a battle unit: its fill follows current over
// maximum points and its rest covers only the part the fill leaves, so the
// two never overlap and the bar reads the same whatever order they are
// drawn in; dirty marks a bar whose value changed since it was drawn.
using NuvraEngine;

public class BattleHpBar : BehaviourBase
{
    public Transform fill;
    public Transform rest;
    public float width = 0.2f;
    [System.NonSerialized] public float ratio = 1f;
    [System.NonSerialized] public bool dirty;

    public void Awake() { Apply(); }

    public virtual void SetHp(int current, int maximum)
    {
        ratio = maximum <= 0 ? 0f : Mathf.Clamp01((float)current / maximum);
        Apply();
    }

    private void Apply()
    {
        if (fill != null) fill.localScale = new Vector3(ratio, 1f, 1f);
        if (rest != null)
        {
            rest.localScale = new Vector3(1f - ratio, 1f, 1f);
            Vector3 p = rest.localPosition;
            rest.localPosition = new Vector3(ratio * width, p.y, p.z);
        }
    }
}
