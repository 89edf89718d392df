// Short broadcast texts per channel: server notices wait in a channel until
// the marquee or a notice window takes them; the texts a looping channel has
// shown stay in a rotating history the marquee repeats; channel 0 also gives
// random loading tips. Channels 0 to 3 exist; texts for any other are ignored.
using System.Collections.Generic;

public class RadioInfo
{
    public readonly Queue<string> queue;
    public readonly List<string> history = new List<string>();
    public int[] tipRange;
    public readonly int capacity;
    public readonly bool loop;
    public int cursor;

    public RadioInfo(int capacity, bool loop, int[] tipRange)
    {
        this.capacity = capacity;
        this.loop = loop;
        this.tipRange = tipRange;
        queue = new Queue<string>(capacity);
    }

    public void AddToHistory(string text)
    {
        lock (history)
        {
            if (history.Count >= capacity)
            {
                history.RemoveAt(0);
                if (cursor > 0) cursor--;
            }
            history.Add(text);
        }
    }

    public string GetNextHistory()
    {
        if (history.Count == 0) return "";
        cursor = System.Math.Max(0, System.Math.Min(cursor, history.Count - 1));
        string text = history[cursor];
        cursor = cursor + 1 >= history.Count ? 0 : cursor + 1;
        return text;
    }

    public void Clear()
    {
        queue.Clear();
        history.Clear();
        tipRange = null;
    }
}

public class RadioManager
{
    public const int Capacity = 10;
    public const string TipKeyPrefix = "loading_tip_0";
    public const string TipKeyPrefixLong = "loading_tip_";

    private static RadioManager instance;
    private static Dictionary<int, RadioInfo> channels;

    public RadioManager()
    {
        channels = new Dictionary<int, RadioInfo>();
    }

    public static RadioManager get_Instance()
    {
        if (instance == null) instance = new RadioManager();
        return instance;
    }

    public static RadioManager GetInstance() { return get_Instance(); }

    // The channel of that number, made on first use; null for a number
    // without a definition.
    private static RadioInfo Channel(int channel, bool create)
    {
        RadioInfo info;
        if (channels.TryGetValue(channel, out info) || !create) return info;
        if (channel == 0) info = new RadioInfo(Capacity, false, new[] { 1, 10 });
        else if (channel >= 1 && channel <= 3) info = new RadioInfo(Capacity, true, null);
        else return null;
        channels[channel] = info;
        return info;
    }

    public void Enqueue(int channel, string text)
    {
        RadioInfo info = Channel(channel, true);
        if (info == null) return;
        if (info.queue.Count >= info.capacity) info.queue.Dequeue();
        info.queue.Enqueue(text);
    }

    public void EnqueueAll(int channel, IEnumerable<string> texts)
    {
        foreach (string t in texts) Enqueue(channel, t);
    }

    // How many texts of the channel wait to be shown.
    public int Waiting(int channel)
    {
        RadioInfo info = Channel(channel, false);
        return info == null ? 0 : info.queue.Count;
    }

    public string Next(int channel)
    {
        RadioInfo info = Channel(channel, false);
        if (info == null || info.queue.Count == 0) return null;
        string text = info.queue.Dequeue();
        if (info.loop) AddHistory(channel, text);
        return text;
    }

    public void AddHistory(int channel, string text)
    {
        RadioInfo info = Channel(channel, true);
        if (info != null) info.AddToHistory(text);
    }

    public string NextHistory(int channel)
    {
        RadioInfo info = Channel(channel, false);
        return info == null ? null : info.GetNextHistory();
    }

    public string RandomTip(int channel)
    {
        RadioInfo info = Channel(channel, channel == 0);
        if (info == null || info.tipRange == null) return "";
        return GetRandomTip(info.tipRange[0], info.tipRange[1]);
    }

    // The queued texts in order, then the history; null for a channel not
    // made yet.
    public string[] GetAll(int channel)
    {
        RadioInfo info = Channel(channel, false);
        if (info == null) return null;
        List<string> all = new List<string>(info.queue);
        all.AddRange(info.history);
        return all.ToArray();
    }

    public void ClearChannel(int channel)
    {
        RadioInfo info = Channel(channel, false);
        if (info != null) info.Clear();
    }

    // A tip text of a number in [min, max]; empty when the texts have none.
    public static string GetRandomTip(int min, int max)
    {
        int n = GameRandom.Range(min, max + 1);
        string key = (n < 10 ? TipKeyPrefix : TipKeyPrefixLong) + n.ToString(System.Globalization.CultureInfo.InvariantCulture);
        string text = TextTableManager.GetInstance().GetText(key);
        return text == key || text == TextTableManager.MissingMarker + key ? "" : text;
    }
}
