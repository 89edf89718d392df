// The plate under a count's words, the plate's parent label (or the label
// it names): drawn only
// while that label has words to show, so an icon without a count shows no
// bare plate. The plate hears its label's changes (its text set, the label
// enabled or disabled), whichever code sets the count: the goods icon or a
// window laying out its own. It keeps the label's one-line layout too,
// from which a long name is laid out smaller or on two lines.
using System;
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

    // The label's one-line layout, kept while a long name lays the words
    // out taller or smaller (GoodsIconButton.FitNameAndCount): its font,
    // its height, where its foot and its top stand, the plate's height.
    [NonSerialized] private bool homeKept;
    [NonSerialized] private int homeFont, homeHeight, homePlateHeight;
    [NonSerialized] private float homeFoot, homeTop;

    // The label's layout as it stands now is its one-line layout.
    public void KeepHome(UITextLabel words)
    {
        if (words == null) return;
        if (plate == null) plate = GetComponent<UIWidget>();
        homeKept = true;
        homeFont = words.fontSize;
        homeHeight = words.height;
        homeFoot = words.transform.localPosition.y - words.height / 2f;
        homeTop = homeFoot + words.height;
        homePlateHeight = plate == null ? homeHeight : plate.height;
    }

    // Back to the one-line layout (kept now where none was).
    public void GoHome(UITextLabel words)
    {
        if (words == null) return;
        if (!homeKept)
        {
            KeepHome(words);
            return;
        }
        Lay(words, homeFont, 1);
    }

    // A plate under its icon (not over its picture) grows down from its
    // top, into the room under the icon.
    [NonSerialized] public bool growsDown;

    public int HomeFont { get { return homeFont; } }
    public int HomeHeight { get { return homeHeight; } }

    // The words at a font on so many lines, the foot kept where it stood
    // (the top, for a plate that grows down) and the plate as high as the
    // words' box.
    public void Lay(UITextLabel words, int font, int lines)
    {
        if (words == null || !homeKept) return;
        if (plate == null) plate = GetComponent<UIWidget>();
        int height = LaidHeight(homeHeight, homeFont, font, lines, words.spacingY);
        words.fontSize = font;
        words.height = height;
        Vector3 at = words.transform.localPosition;
        words.transform.localPosition = new Vector3(at.x, growsDown ? homeTop - height / 2f : homeFoot + height / 2f, at.z);
        if (plate != null) plate.height = homePlateHeight + height - homeHeight;
    }

    // A box of `lines` lines at `font`: the one-line box's room about its
    // words kept, each further line a line's height more.
    public static int LaidHeight(int homeHeight, int homeFont, int font, int lines, int spacing)
    {
        int room = Math.Max(0, homeHeight - homeFont);
        return room + font * Math.Max(1, lines) + spacing * Math.Max(0, lines - 1);
    }

    private void Follow()
    {
        if (plate == null) return;
        bool words = label != null && label.enabled && !string.IsNullOrEmpty(label.text) && label.text.Trim().Length > 0;
        if (plate.enabled != words) plate.enabled = words;
    }
}
