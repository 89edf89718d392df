// The presenter of a road point's icon (and of the end flag): the kind it
// shows, the sub-event it stands for and, for a boss, its life bar.
using NuvraEngine;

public class MissionPointIcon : MonoBehaviour
{
    public int kind;
    public HealthBar bar;
    [System.NonSerialized] public MissionEventSample sample;
    [System.NonSerialized] public float current = 1f;
    [System.NonSerialized] public float maximum = 1f;

    public void SetSample(MissionEventSample s) { sample = s; }

    // The boss's remaining life of its whole (a whole of 0 shows full).
    public void SetProgress(float value, float whole)
    {
        current = value;
        maximum = whole;
        if (bar == null) return;
        int max = Mathf.RoundToInt(whole * 1000f);
        if (max <= 0) bar.SetValues(1, 1);
        else bar.SetValues(Mathf.RoundToInt(value * 1000f), max);
    }
}
