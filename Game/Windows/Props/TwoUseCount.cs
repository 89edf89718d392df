// The count of a prop used with a key prop: between the minimum and the
// smaller of the caller's maximum and the keys held. The window's buttons
// and slider move it; nothing here touches a widget.
using NuvraEngine;

public class TwoUseCount
{
    public int maximum = 1;
    public int minimum = 1;
    public int step = 1;
    public int count = 1;
    public int owned = 1;
    public int effectiveMaximum = 1;

    public void Reset(int max, int min, int keysOwned)
    {
        maximum = max;
        minimum = min;
        owned = keysOwned;
        count = min;
        effectiveMaximum = max < keysOwned ? max : keysOwned;
    }

    // A slider position from 0 to 1 onto the range, rounding up.
    public int OfSlider(float value)
    {
        return Mathf.CeilToInt(value * effectiveMaximum);
    }

    public void Clamp(int value)
    {
        if (value > effectiveMaximum) value = effectiveMaximum;
        if (value < minimum) value = minimum;
        count = value;
    }

    public void Increase()
    {
        if (count < effectiveMaximum) count += step;
    }

    public void Decrease()
    {
        if (count > minimum) count -= step;
    }

    public void ToMinimum() { count = minimum; }

    // With no key held the most is one use, which the confirm then refuses.
    public void ToMaximum() { count = owned > 0 ? effectiveMaximum : 1; }

    // The slider shows while there is a range to slide over; with no key
    // held (and a minimum of one) it hides. A range of nothing never
    // divides.
    public bool SliderShown { get { return owned - minimum + 1 != 0 && effectiveMaximum > 0; } }

    public float SliderValue { get { return effectiveMaximum > 0 ? (float)count / effectiveMaximum : 0f; } }
}
