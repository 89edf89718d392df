// A bar filled to a value between 0 and 1. Only its value so far; drawing
// joins this class.
using NuvraEngine;

public partial class UIProgressMeter : MonoBehaviour
{
    private float mValue = 1f;

    public float value
    {
        get { return mValue; }
        set { mValue = value < 0f ? 0f : value > 1f ? 1f : value; }
    }
}
