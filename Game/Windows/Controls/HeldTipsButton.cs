// A control that shows a tips panel with its texts while the finger holds
// it; the panel goes when the finger lifts. A tap does nothing else.
using NuvraEngine;

public abstract class HeldTipsButton : ButtonBase
{
    [System.NonSerialized] public string[] texts;
    [System.NonSerialized] public NormalTips panel;
    [System.NonSerialized] public bool pressed;

    protected HeldTipsButton() { lockOnClick = false; }

    public void SetTexts(params string[] shown) { texts = shown; }

    public override void OnPress(bool isDown)
    {
        pressed = isDown;
        if (isDown)
        {
            // Nothing to tell: no panel.
            if (texts == null || texts.Length == 0 || string.IsNullOrEmpty(texts[0])) return;
            Open(GetInstanceID() != 0 ? (object)gameObject : this, (string[])texts.Clone());
            return;
        }
        if (panel == null) return;
        panel.DestroyWindow();
        panel = null;
    }

    public override void OnClick() { }

    protected abstract void Open(object self, string[] shown);

    // A panel that opens after the finger lifted goes at once.
    protected void OnPanelOpened(NormalTips w)
    {
        if (w == null) return;
        w.KeepOrClose(pressed, delegate(NormalTips kept) { panel = kept; });
    }
}

// Held, a title and its wrapped body.
public class TitledTipsButton : HeldTipsButton
{
    protected override void Open(object self, string[] shown)
    {
        WindowManager.get_Instance().OpenTips<TitledTips>(self, shown, delegate(TitledTips w) { OnPanelOpened(w); });
    }
}

// Held, a passive skill: its name and side text, what it does below.
public class PassiveSkillTipsButton : HeldTipsButton
{
    protected override void Open(object self, string[] shown)
    {
        WindowManager.get_Instance().OpenTips<PassiveSkillTips>(self, shown, delegate(PassiveSkillTips w) { OnPanelOpened(w); });
    }
}
