// A plus or minus button that keeps stepping while it is held: a tap is an
// ordinary click; held past the first delay it tells its window one step,
// then one more at every repeat interval until it is let go. A release after
// repeated steps is not a click as well.
using System;
using NuvraEngine;

// A window whose count the step buttons move.
public interface IStepRepeatTarget
{
    void OnStepPressed(bool up);
}

public class StepRepeatButton : ButtonBase
{
    public const float FirstRepeatSeconds = 0.5f;
    public const float RepeatSeconds = 0.1f;

    // Plus when set, minus otherwise.
    public bool up;
    [NonSerialized] public float heldFor;
    [NonSerialized] public int repeats;

    public override void HandlePress(bool pressed)
    {
        heldFor = 0f;
        if (pressed) repeats = 0;
        base.HandlePress(pressed);
    }

    // The held button's steps replace the long press of other buttons.
    public override void Update()
    {
        if (isPressed) Hold(Time.deltaTime);
        OnFrame();
    }

    // The steps a hold of dt more seconds fires: the first at the first
    // delay, then one an interval.
    public int Hold(float dt)
    {
        heldFor += dt;
        int fired = 0;
        while (heldFor >= FirstRepeatSeconds + repeats * RepeatSeconds)
        {
            repeats++;
            fired++;
            IStepRepeatTarget target = ownerWindow as IStepRepeatTarget;
            if (target == null || disabled || ownerWindow.GetState() != (int)WindowState.Open) continue;
            target.OnStepPressed(up);
        }
        return fired;
    }

    public override void OnClick()
    {
        if (repeats > 0)
        {
            repeats = 0;
            pressTime = 0f;
            return;
        }
        base.OnClick();
    }
}
