// The base of the game's buttons: a click callback and a disabled switch.
// The widget's drawing and touch handling join this class with the toolkit.
using System;
using NuvraEngine;

public class ButtonBase : MonoBehaviour
{
    public Action<ButtonBase> onClick;
    public bool disabled;

    public void DoClickCallback()
    {
        if (onClick != null) onClick(this);
    }

    public void SetDisabled(bool value) { disabled = value; }
}
