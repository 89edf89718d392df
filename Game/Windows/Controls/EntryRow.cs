// The row component of the entry lists: it is set up once with its entry
// and owner when its object is made, and filled again whenever the list
// moves a new entry onto it.
using NuvraEngine;

public class EntryRow : MonoBehaviour
{
    public object entry;
    public object owner;
    public int mode;
    public int fills;
    // Where the row writes its entry's text, when it has such a label.
    public UITextLabel label;

    public virtual void Setup(object value, object ownerWindow, int rowMode)
    {
        entry = value;
        owner = ownerWindow;
        mode = rowMode;
        Show();
    }

    public virtual void Fill(object value)
    {
        entry = value;
        fills++;
        Show();
    }

    private void Show()
    {
        if (label != null) label.text = entry == null ? "" : entry.ToString();
    }
}
