// A panel of the UI toolkit: it clips the widgets below it to its region,
// which scrolls by its clip offset. The level wheel reads and moves that
// offset.
using NuvraEngine;

public class UIPanel : MonoBehaviour
{
    private Vector2 offset;

    public Vector2 clipOffset
    {
        get { return offset; }
        set { offset = value; }
    }
}
