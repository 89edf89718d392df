// Floats one-line messages over the screen, one at a time, in the order they
// were queued.
using System.Collections.Generic;

public class MessageLineWindow : WindowBase
{
    public readonly Queue<string> queued = new Queue<string>();
    public string showing;

    public static void AddMessage(MessageLineWindow w, string text)
    {
        MessageLine.Show(text);
        if (w.showing == null) w.showing = text;
        else w.queued.Enqueue(text);
    }

    // The line shown has faded: the next queued one follows.
    public void Next()
    {
        showing = queued.Count > 0 ? queued.Dequeue() : null;
    }
}
