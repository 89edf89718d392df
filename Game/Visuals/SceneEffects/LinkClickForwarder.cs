// A click on a label's link opens the linked item in the ladders window
// that owns the label; a click outside any link does nothing.
using NuvraEngine;

public class LinkClickForwarder : BehaviourBase
{
    public const string LinkLine = "link clicked: ";

    public WindowBase ownerWindow;
    public Object blocker;

    public void OnClick()
    {
        UITextInput input = GetComponent<UITextInput>();
        UITextLabel label = input != null ? input.label : GetComponent<UITextLabel>();
        if (label == null) return;
        string link = label.GetUrlAtPosition(UICamera.lastHitWorldPoint);
        if (string.IsNullOrEmpty(link) || blocker != null) return;
        DebugLog(LinkLine + link);
        OpenLink(link);
    }

    public void OpenLink(string link)
    {
        LaddersWindow ladders = ownerWindow as LaddersWindow;
        if (ladders != null) ladders.OpenLink(link);
    }
}
