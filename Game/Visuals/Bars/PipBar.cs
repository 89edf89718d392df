// A value bar shown as a row of pips, one object per unit: pip i shows
// while i is below the current value. A bar without a maximum leaves its
// pips as they are.
using NuvraEngine;

public class PipBar : ProgressBarBase
{
    public GameObject[] pips;

    public override void StepDisplay()
    {
        if (pips == null) return;
        bool[] shown = new bool[pips.Length];
        for (int i = 0; i < pips.Length; i++) shown[i] = pips[i] != null && pips[i].activeSelf;
        bool[] next = States(shown, currentValue, maxValue);
        for (int i = 0; i < pips.Length; i++)
            if (pips[i] != null && next[i] != shown[i]) pips[i].SetActive(next[i]);
    }

    // The pips' states for a value: each pip below it shows; without a
    // maximum the states stay as they were.
    public static bool[] States(bool[] shown, float value, float max)
    {
        bool[] next = (bool[])shown.Clone();
        if (max == 0f) return next;
        for (int i = 0; i < next.Length; i++) next[i] = i < value;
        return next;
    }
}
