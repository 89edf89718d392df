// Animates a widget's width in whole units; a layout container above it
// can be asked to lay its children out again after each step.
using NuvraEngine;

public class UIWidthAnimator : UISizeAnimator
{
    public override int value
    {
        get { UIWidget w = cachedWidget; return w != null ? w.width : 0; }
        set { UIWidget w = cachedWidget; if (w != null) w.width = value; }
    }

    public int width { get { return value; } set { this.value = value; } }

    public static UIWidthAnimator Begin(UIWidget widget, float duration, int width)
    {
        return Begin<UIWidthAnimator>(widget, duration, widget.width, width);
    }
}
