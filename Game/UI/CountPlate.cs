// The plate under a count's words, the plate's parent label (or the label
// it names): drawn only
// while that label has words to show, so an icon without a count shows no
// bare plate. The plate hears its label's changes (its text set, the label
// enabled or disabled), whichever code sets the count: the goods icon or a
// window laying out its own.
using NuvraEngine;

public class CountPlate : MonoBehaviour
{
    // The label the plate stands under when it is not the plate's parent:
    // a label whose alpha pulses holds its plate beneath it as its parent,
    // since a child takes on its parent's alpha and the plate would fade
    // with the words.
    public UITextLabel words;
    private UITextLabel label;
    private UIWidget plate;

    public void Awake()
    {
        plate = GetComponent<UIWidget>();
        label = words != null ? words : transform.parent == null ? null : transform.parent.GetComponent<UITextLabel>();
        if (label != null) label.shownChanged += Follow;
        Follow();
    }

    public void OnDestroy()
    {
        if (label != null) label.shownChanged -= Follow;
    }

    private void Follow()
    {
        if (plate == null) return;
        bool words = label != null && label.enabled && !string.IsNullOrEmpty(label.text) && label.text.Trim().Length > 0;
        if (plate.enabled != words) plate.enabled = words;
    }
}
