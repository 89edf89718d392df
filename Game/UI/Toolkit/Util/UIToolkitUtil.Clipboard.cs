// The system clipboard as the toolkit's controls see it. Both directions go
// through a throwaway text editor, so the toolkit and the immediate-mode text
// fields share one copy buffer and one set of rules (a password field never
// copies; pasting nothing changes nothing).
using NuvraEngine;

public static partial class UIToolkitUtil
{
    public static string systemClipboard
    {
        get
        {
            TextEditor editor = new TextEditor();
            editor.Paste();
            return editor.content.text ?? "";
        }
        set
        {
            // Copying an empty selection leaves the buffer as it was, which
            // would make "clear the clipboard" read back the old text.
            if (string.IsNullOrEmpty(value))
            {
                GUIUtility.systemCopyBuffer = "";
                return;
            }
            TextEditor editor = new TextEditor();
            editor.content.text = value;
            editor.OnFocus();
            editor.Copy();
        }
    }
}
