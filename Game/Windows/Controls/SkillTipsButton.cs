// A skill icon that shows the skill tips panel while it is held and closes
// it when released.
using NuvraEngine;

public class SkillTipsButton : ButtonBase
{
    public object[] skillValues = new object[6];
    [System.NonSerialized] public SkillTipsWindow panel;
    [System.NonSerialized] public bool pressed;

    // Its tap is no command of its window: nothing would free a lock.
    public SkillTipsButton() { lockOnClick = false; }

    // The event camera's press and release.
    public override void OnPress(bool isDown) { SetPressed(isDown); }

    // The icon's skill as the panel's first value; the others stay empty.
    public void SetSkill(Skill skill)
    {
        if (skillValues == null || skillValues.Length == 0) skillValues = new object[6];
        skillValues[0] = skill;
    }

    private object Value(int i) { return skillValues != null && i < skillValues.Length ? skillValues[i] : null; }

    public virtual void SetPressed(bool value)
    {
        pressed = value;
        HandlePress(value);
        if (value)
        {
            object self = GetInstanceID() != 0 ? (object)gameObject : this;
            WindowManager.get_Instance().ShowTips(self, Value(0), Value(1), Value(2), Value(3), Value(4), Value(5), OnPanelOpened);
            return;
        }
        if (panel == null) return;
        panel.DestroyWindow();
        panel = null;
    }

    // A panel that opens after the icon was already released goes at once.
    private void OnPanelOpened(SkillTipsWindow w)
    {
        if (pressed) { panel = w; return; }
        if (w != null) w.DestroyWindow();
    }
}
