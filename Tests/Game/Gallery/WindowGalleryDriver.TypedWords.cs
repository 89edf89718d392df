// A picture of a window whose words are still typing in shows a player
// only their first letters: every typed label of a pictured window must
// show its whole text.
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // What a typed label shows once its text is typed out: a tag never
    // closed is never shown.
    private static string TypedOut(string text)
    {
        text = text ?? "";
        int open = text.LastIndexOf('[');
        return open > text.LastIndexOf(']') ? text.Substring(0, open) : text;
    }

    // A fault for each shown typed label of the window that does not yet
    // show its whole text.
    private static List<string> HalfTyped(WindowBase w)
    {
        List<string> faults = new List<string>();
        if (w == null || w.isDestroyed || !w.HasObject) return faults;
        foreach (TypewriterLabel t in w.gameObject.GetComponentsInChildren<TypewriterLabel>())
        {
            if (t.label == null || !t.gameObject.activeInHierarchy) continue;
            string whole = TypedOut(t.GetText());
            if (t.label.text != whole)
                faults.Add(w.GetType().Name + " was pictured with " + t.name + " typed to \"" + t.label.text + "\" of \"" + whole + "\"");
        }
        return faults;
    }
}
