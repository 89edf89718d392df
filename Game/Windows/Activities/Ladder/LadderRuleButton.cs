// Opens the ladder's rules on a click.
using System;

public class LadderRuleButton : ButtonBase
{
    private static Action<LadderRuleWindow> showRules;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (!IsUsable()) return;
        if (showRules == null) showRules = delegate(LadderRuleWindow w) { w.ShowRules(); };
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LadderRuleWindow>(showRules);
    }
}
