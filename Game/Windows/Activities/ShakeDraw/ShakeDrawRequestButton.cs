// A button that asks for the shake draw's results, answering the callback
// its owner gave it.
using System;
using NuvraEngine;

public class ShakeDrawRequestButton : ButtonBase
{
    [NonSerialized] public Action replyCallback;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        PortRegistry.get_Instance().GetPort<ShakeDrawPort>().AccessResult(replyCallback);
    }
}
