// The words beside a shut button that say why it is shut: a greyed button
// alone does not tell a player what is missing. No reason hides them.
using NuvraEngine;

public static class RefusalCaption
{
    public static void Show(UITextLabel caption, string reason)
    {
        if (caption == null) return;
        bool shown = !string.IsNullOrEmpty(reason);
        caption.text = shown ? reason : "";
        caption.gameObject.SetActive(shown);
    }
}
