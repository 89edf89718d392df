// The plate under a count's words, the plate's parent label: drawn only
// while that label has words to show, so an icon without a count shows no
// bare plate. The plate hears its label's changes (its text set, the label
// enabled or disabled), whichever code sets the count: the goods icon or a
// window laying out its own.
using NuvraEngine;

public class CountPlate : MonoBehaviour
{
    private UITextLabel label;
    private UIWidget plate;

    public void Awake()
    {
        plate = GetComponent<UIWidget>();
        label = transform.parent == null ? null : transform.parent.GetComponent<UITextLabel>();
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
