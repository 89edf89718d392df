// A button with one mark it can hide, and a component with no behaviour of
// its own.
using NuvraEngine;

public class HideMarkButton : ButtonBase
{
    public GameObject mark;

    public void HideMark()
    {
        if (mark != null) mark.SetActive(false);
    }
}

public class PlainBehaviour : BehaviourBase
{
}
