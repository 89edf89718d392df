// One talent of a card in the talent awakening window: its numbered
// condition and its description, both filled by the window. A talent the
// card has not unlocked yet is drawn locked: the accents turn blue, the
// texts grey and the further labels lose their outline. There is no way
// back to the unlocked look: a row is made afresh from the template, whose
// colours are that look, each time the window shows.
using NuvraEngine;

public class TalentRow : BehaviourBase
{
    public static readonly Color AccentLocked = new Color(0f, 0f, 1f, 1f);

    public UIWidget firstAccent;
    public UITextLabel titleLabel;
    public UITextLabel descLabel;
    public UIWidget secondAccent;
    public UIWidget thirdAccent;
    public UITextLabel[] extraLabels = new UITextLabel[0];
    public Color lockedColor;

    public TalentRow()
    {
        lockedColor = new Color(0.275f, 0.275f, 0.275f, 1f);
    }

    public void SetTitle(string text)
    {
        if (titleLabel == null) return;
        titleLabel.gameObject.SetActive(true);
        titleLabel.text = text ?? "";
    }

    public void SetDescription(string text)
    {
        if (descLabel != null) descLabel.text = text ?? "";
    }

    public void ShowLocked()
    {
        foreach (UIWidget accent in new[] { firstAccent, secondAccent, thirdAccent })
            if (accent != null) accent.color = AccentLocked;
        if (titleLabel != null) titleLabel.color = lockedColor;
        if (descLabel != null) descLabel.color = lockedColor;
        foreach (UITextLabel label in extraLabels ?? new UITextLabel[0])
        {
            if (label == null) continue;
            label.color = lockedColor;
            label.effect = UITextLabel.Effect.None;
        }
    }
}
