// A button that shows a plain tips panel with its text while it is held;
// the panel goes when the finger lifts. A tap does nothing else.
using NuvraEngine;

public class PressTipsButton : ButtonBase
{
    public int tipsMargin;
    public int tipsSize;
    [System.NonSerialized] public string tipText = "";
    [System.NonSerialized] public NormalTips panel;
    [System.NonSerialized] public bool pressed;

    public PressTipsButton()
    {
        tipsMargin = 20;
        tipsSize = 200;
        lockOnClick = false;
    }

    public override void OnPress(bool isDown)
    {
        pressed = isDown;
        if (isDown)
        {
            if (string.IsNullOrEmpty(tipText)) return;
            object self = GetInstanceID() != 0 ? (object)gameObject : this;
            string text = tipText;
            int width = tipsSize;
            WindowManager.get_Instance().OpenTips<NormalTips>(self, text, delegate(NormalTips w)
            {
                if (w != null) w.SetupFirst(text, width);
                OnPanelOpened(w);
            });
            return;
        }
        if (panel == null) return;
        panel.DestroyWindow();
        panel = null;
    }

    public override void OnClick() { }

    // A panel that opens after the finger lifted goes at once.
    private void OnPanelOpened(NormalTips w)
    {
        if (pressed) { panel = w; return; }
        if (w != null) w.DestroyWindow();
    }
}
