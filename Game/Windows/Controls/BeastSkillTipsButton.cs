// The beast skill under the player's finger: while it is held its tips
// panel shows above the touch (kept on the screen), with the beast's skill
// experience for the experience kind, and the panel goes when the finger
// lifts. A tap does nothing else.
using NuvraEngine;

public class BeastSkillTipsButton : ButtonBase
{
    // The kind whose panel shows the experience bar.
    public const int ExpKind = 1;

    public int kind;
    [System.NonSerialized] public string title = "";
    [System.NonSerialized] public string body = "";
    [System.NonSerialized] public string side = "";
    [System.NonSerialized] public long exp;
    [System.NonSerialized] public int expTable;
    [System.NonSerialized] public string caption = "";
    [System.NonSerialized] public BeastSkillTips panel;
    [System.NonSerialized] public bool pressed;

    public BeastSkillTipsButton() { lockOnClick = false; }

    public void SetSkill(string title, string body, string side, long exp, int expTable, string caption)
    {
        this.title = title ?? "";
        this.body = body ?? "";
        this.side = side ?? "";
        this.exp = exp;
        this.expTable = expTable;
        this.caption = caption ?? "";
    }

    public override void OnPress(bool isDown)
    {
        pressed = isDown;
        if (isDown)
        {
            // Nothing to tell: no panel.
            if (string.IsNullOrEmpty(title)) return;
            // The panel stands at the touch; the asking object only names
            // who asked (this control itself where it has no engine object).
            object self = GetInstanceID() != 0 ? (object)gameObject : this;
            WindowManager.get_Instance().OpenTips<BeastSkillTips>(self, new[] { title, body, side }, OnPanelOpened);
            return;
        }
        if (panel == null) return;
        panel.DestroyWindow();
        panel = null;
    }

    public override void OnClick() { }

    // A panel that opens after the finger lifted goes at once.
    private void OnPanelOpened(BeastSkillTips w)
    {
        if (w == null) return;
        w.KeepOrClose(pressed, delegate(NormalTips kept)
        {
            panel = w;
            if (kind == ExpKind) w.SetUpWithExp(title, body, exp, expTable, caption, side);
        });
    }
}
