// Tints one widget to a level of grey, fully opaque.
using NuvraEngine;

public class GreyTintWidget : MonoBehaviour
{
    public UIWidget widget;

    public static Color GreyOf(float v) { return new Color(v, v, v, 1f); }

    public void SetLevel(float v)
    {
        if (widget != null) widget.color = GreyOf(v);
    }
}
