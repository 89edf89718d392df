// The before-and-after pair of an inheritance: the target as it is and as
// it will be, with what changes between them. Its confirm runs the
// request; its close changes nothing.
using System;
using NuvraEngine;

public class IntensifyCardShowWindow : TitledWindow
{
    public const string TitleKey = "card_inherit_show_title";
    public const string ConfirmButton = "Confirm";

    public RoleView beforeView;
    public RoleView afterView;
    public UITextLabel levelLabel;
    public CardCompareView compareView;
    [NonSerialized] public Card before;
    [NonSerialized] public Card after;
    [NonSerialized] public Action confirmed;

    public override string TitleTextKey { get { return TitleKey; } }

    public static void Show(Card before, Card after, Action onConfirm)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardShowWindow>(w => w.Init(before, after, onConfirm));
    }

    public void Init(Card beforeCard, Card afterCard, Action onConfirm)
    {
        before = beforeCard;
        after = afterCard;
        confirmed = onConfirm;
        if (beforeView != null && before != null) beforeView.Init(before, this, null);
        if (afterView != null && after != null) afterView.Init(after, this, null);
        if (levelLabel != null && before != null && after != null)
            levelLabel.text = SkillLevelUpWindow.LevelLine(after.GetName(), before.level, after.level);
        if (compareView != null) compareView.ShowPlain(after, before);
    }

    public override void ButtonClicked(string name)
    {
        if (name != ConfirmButton)
        {
            base.ButtonClicked(name);
            if (name != CloseButton) MaskWindow.Unlock();
            return;
        }
        Action run = confirmed;
        confirmed = null;
        CloseWindow();
        if (run != null) run();
    }
}
