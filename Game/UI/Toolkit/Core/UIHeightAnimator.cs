// Animates a widget's height in whole units; a layout container above it
// can be asked to lay its children out again after each step.
using NuvraEngine;

public class UIHeightAnimator : UISizeAnimator
{
    public override int value
    {
        get { UIWidget w = cachedWidget; return w != null ? w.height : 0; }
        set { UIWidget w = cachedWidget; if (w != null) w.height = value; }
    }

    public int height { get { return value; } set { this.value = value; } }

    public static UIHeightAnimator Begin(UIWidget widget, float duration, int height)
    {
        return Begin<UIHeightAnimator>(widget, duration, widget.height, height);
    }
}
