// A row of text with an optional link button under it and a second object
// laid below the text. The button carries the link's text and a value the
// row's caller gives; a record without a link hides it.
using System;
using NuvraEngine;

// A button that carries a text and a number for its owner's handler.
public class LinkButton : ButtonBase
{
    [NonSerialized] public string textValue = "";
    [NonSerialized] public int intValue;
}

public class TextLinkRow : BehaviourBase
{
    // The gap kept between the text and the object under it.
    public const int TextGap = 10;
    public const int RowGap = 5;

    public LinkButton button;
    public UITextLabel textLabel;
    public UIWidget secondObject;
    [NonSerialized] public GrowupAwardSample record;
    [NonSerialized] public int spacing = 40;

    public void Fill(GrowupAwardSample shown, int value)
    {
        record = shown;
        if (textLabel != null) textLabel.text = shown == null ? "" : shown.DisplayText();
        string link = shown == null ? "" : shown.LinkText();
        if (button != null)
        {
            if (link == "") button.gameObject.SetActive(false);
            else
            {
                button.textValue = link;
                button.intValue = value;
                UITextLabel caption = button.GetComponentInChildren<UITextLabel>();
                if (caption != null) caption.text = link;
                button.gameObject.SetActive(true);
            }
        }
        if (secondObject != null)
        {
            Vector3 p = secondObject.transform.localPosition;
            float textHeight = textLabel == null ? 0 : textLabel.height;
            secondObject.transform.localPosition = new Vector3(p.x, p.y - textHeight - TextGap, p.z);
        }
    }

    public int GetHeight()
    {
        return (textLabel == null ? 0 : textLabel.height) + (secondObject == null ? 0 : secondObject.height) + RowGap;
    }
}
