// The broadcast lines that scroll over the screen, in numbered queues; a
// full queue drops its oldest line.
using System.Collections.Generic;

public class RadioManager
{
    public const int Capacity = 20;

    private static RadioManager instance;

    private readonly Dictionary<int, List<string>> queues = new Dictionary<int, List<string>>();

    public static RadioManager GetInstance()
    {
        if (instance == null) instance = new RadioManager();
        return instance;
    }

    public void AddText(int queue, string text)
    {
        List<string> q;
        if (!queues.TryGetValue(queue, out q)) queues[queue] = q = new List<string>();
        if (q.Count >= Capacity) q.RemoveAt(0);
        q.Add(text);
    }

    public void ClearChannel(int queue)
    {
        List<string> q;
        if (queues.TryGetValue(queue, out q)) q.Clear();
    }

    public List<string> GetQueue(int queue)
    {
        List<string> q;
        return queues.TryGetValue(queue, out q) ? q : null;
    }
}
