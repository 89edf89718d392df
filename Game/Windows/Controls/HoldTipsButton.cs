// A button whose subject is told while the finger is down on it: the tips
// panel floats with the short form's three values, or all seven in the
// full form, and goes when the finger lifts. A panel that finishes opening
// after the finger lifted goes at once.
using NuvraEngine;

public class HoldTipsButton : ButtonBase
{
    public static readonly int ShortTips;
    public static readonly int FullTips;

    static HoldTipsButton()
    {
        ShortTips = 1;
        FullTips = 2;
    }

    [System.NonSerialized] public object tip1;
    [System.NonSerialized] public object tip2;
    [System.NonSerialized] public object tip3;
    [System.NonSerialized] public object tip4;
    [System.NonSerialized] public object tip5;
    [System.NonSerialized] public object tip6;
    [System.NonSerialized] public object tip7;
    [System.NonSerialized] public SkillTipsWindow tipsWindow;
    public int tipsMode;
    [System.NonSerialized] public bool isHeld;

    public HoldTipsButton() { lockOnClick = false; }

    // The short form's values are the first, the second and the seventh.
    public void InitShort(object first, object second, object seventh)
    {
        tip1 = first;
        tip2 = second;
        tip7 = seventh;
        tipsMode = ShortTips;
    }

    public void InitFull(object first, object second, object third, object fourth, object fifth, object sixth, object seventh)
    {
        tip1 = first;
        tip2 = second;
        tip3 = third;
        tip4 = fourth;
        tip5 = fifth;
        tip6 = sixth;
        tip7 = seventh;
        tipsMode = FullTips;
    }

    public override void OnPress(bool pressed)
    {
        HandlePress(pressed);
        isHeld = pressed;
        if (pressed)
        {
            // Where the control has no engine object, the control itself
            // names who asked.
            object self = HasObject ? (object)gameObject : this;
            WindowManager.get_Instance().OpenTips<SkillTipsWindow>(self, ShortTexts(), OnTipsOpened);
            return;
        }
        if (tipsWindow == null) return;
        tipsWindow.DestroyWindow();
        tipsWindow = null;
    }

    // The short form's three values as the panel's three lines.
    public string[] ShortTexts() { return new[] { TextOf(tip1), TextOf(tip2), TextOf(tip7) }; }

    private static string TextOf(object value) { return value == null ? "" : value.ToString(); }

    public void OnTipsOpened(SkillTipsWindow panel)
    {
        if (panel == null) return;
        if (!isHeld)
        {
            panel.DestroyWindow();
            return;
        }
        tipsWindow = panel;
        // The panel keeps its place; its second set-up takes the seven.
        if (tipsMode == FullTips) panel.SetupSecond(tip1, tip2, tip3, tip4, tip5, tip6, tip7);
    }
}

// A menu button with a count badge; a press (down or up) switches on its
// press effect.
public class BadgeButton : ButtonBase
{
    public GameObject badgeObject;
    public MonoBehaviour pressEffect;
    public MonoBehaviour countEffect;

    public void SetCount(int n)
    {
        if (badgeObject != null) badgeObject.SetActive(n > 0);
        if (countEffect != null) countEffect.enabled = n != 0;
    }

    public override void HandlePress(bool pressed)
    {
        base.HandlePress(pressed);
        if (pressEffect != null) pressEffect.enabled = true;
    }
}
