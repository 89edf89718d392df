// The game's shared description popup: a help or rule text shown one
// decorated line per line of the text. The mines' and the cross-server
// fight's help buttons open it, and so may any window with a rule text.
using NuvraEngine;

public class MineDescWindow : WindowBase
{
    public const string LineStart = "- ";
    public const string LineEnd = "";
    // The localised text put after each line's end: a gap between lines.
    public const string LineGapTextId = "desc_line_gap";
    public const string LineBreak = "\n";

    public UITextLabel textLabel;

    // Appends one decorated line per line of the text; the label's own text
    // stays in front, and a second fill appends again.
    public void Fill(string text)
    {
        if (textLabel == null) return;
        string gap = TextTableManager.GetInstance().GetText(LineGapTextId);
        string shown = textLabel.text ?? "";
        foreach (string line in (text ?? "").Split('\n'))
            shown = shown + LineStart + line + LineEnd + gap + LineBreak;
        textLabel.text = shown;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Every button closes the popup.
    public override void ButtonClicked(GameObject button) { CloseWindow(); }
}
