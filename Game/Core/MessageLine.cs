// The one-line messages that float over the screen. The message-line window
// takes them over once it exists; until then each line is only logged.
using System;
using System.Collections.Generic;

public static class MessageLine
{
    public const int Kept = 50;

    // The latest lines shown, newest last.
    public static readonly List<string> shown = new List<string>();

    public static Action<string> display;

    public static void Show(string text)
    {
        shown.Add(text);
        if (shown.Count > Kept) shown.RemoveAt(0);
        if (display != null) display(text);
    }
}
