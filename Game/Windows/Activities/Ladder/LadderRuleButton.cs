// Opens the ladder hegemony's rules, with the player's standing, on a click.
using System;

public class LadderRuleButton : ButtonBase
{
    private static Action<LadderRuleWindow> showRules;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (!IsUsable()) return;
        if (showRules == null) showRules = delegate(LadderRuleWindow w) { w.ShowStanding(); };
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LadderRuleWindow>(showRules);
    }
}
