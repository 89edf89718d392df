// One level range of the level range list: its name, its two lines and,
// on the first two entries, the mark.
using System;
using NuvraEngine;

public class LevelRangeItem : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    public GameObject mark;
    [NonSerialized] public LevelRangeRecord row;
    [NonSerialized] public WindowBase owner;

    public void Init(LevelRangeRecord value, bool marked, WindowBase ownerWindow)
    {
        row = value;
        owner = ownerWindow;
        if (value == null) return;
        if (nameLabel != null) nameLabel.text = value.text1;
        if (firstLabel != null) firstLabel.text = Shown(value.text2);
        if (secondLabel != null) secondLabel.text = Shown(value.text3);
        if (mark != null) mark.SetActive(marked);
    }

    // The table's "-" is an empty line.
    private static string Shown(string text) { return text == null || text == "-" ? "" : text; }
}
