// The broadcast bar: one channel's broadcasts scroll from beyond the right
// edge of the screen to beyond the left at a steady speed, one after the
// other with room between them. With nothing new the channel's earlier
// broadcasts come round again, and every tenth tick a tip. Labels are
// kept for reuse.
using System.Collections.Generic;
using NuvraEngine;

public class RadioMarquee : MonoBehaviour
{
    public const long TickMs = 2000;
    public const int TipEvery = 10;
    public const string OnLabelDoneName = "OnLabelDone";
    public const string ColourEnd = RadioLineView.ColourEnd;
    public const int CardChannel = 1;
    public const int StarSoulChannel = 3;

    public GameObject labelPrefab;
    [System.NonSerialized] public List<UITextLabel> freeLabels;
    [System.NonSerialized] public List<UITextLabel> activeLabels;
    [System.NonSerialized] public Timer timer;
    [System.NonSerialized] public int tickCount;
    [System.NonSerialized] public int screenWidth;
    [System.NonSerialized] public Vector3 startPosition;
    [System.NonSerialized] public Vector3 endPosition;
    public int channel;
    public int gap = 100;
    public float speed = 70f;
    public int startMargin = 100;
    public int endMargin = 100;

    public void Awake()
    {
        freeLabels = new List<UITextLabel>();
        activeLabels = new List<UITextLabel>();
    }

    public void Start()
    {
        screenWidth = Screen.width;
        startPosition = StartOf(screenWidth, startMargin);
        endPosition = EndOf(screenWidth, endMargin);
        tickCount = 0;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(OnTimerTick);
        timer.Start();
    }

    public static Vector3 StartOf(int width, int margin) { return new Vector3(width / 2 + margin, 0f, 0f); }

    public static Vector3 EndOf(int width, int margin) { return new Vector3(-width / 2 - margin, 0f, 0f); }

    // Whether the newest label has come far enough in for the next.
    public static bool HasRoom(float newestX, int newestWidth, int width, int gap)
    {
        return newestX + newestWidth <= width / 2 - gap;
    }

    public void OnTimerTick()
    {
        tickCount++;
        if (activeLabels.Count > 0)
        {
            UITextLabel newest = activeLabels[activeLabels.Count - 1];
            if (!HasRoom(newest.transform.localPosition.x, newest.width, screenWidth, gap)) return;
        }
        ShowNext();
    }

    // What the tick shows: the next new broadcast, else one come round
    // again, else on every tenth tick a tip; null for nothing.
    public static string Choose(RadioManager radio, int channel, int tick)
    {
        string message = radio.Next(channel);
        if (string.IsNullOrEmpty(message)) message = radio.NextHistory(channel);
        if (!string.IsNullOrEmpty(message)) return message;
        return tick % TipEvery == 0 ? radio.RandomTip(channel) ?? "" : null;
    }

    // An item broadcast, "who,unused,sample id", reads as who followed by
    // the channel's line with the item's name in its quality's colour;
    // any other broadcast is shown as it is.
    public static string Decorate(int channel, string message)
    {
        if (string.IsNullOrEmpty(message) || (channel != CardChannel && channel != StarSoulChannel)) return message;
        string[] fields = message.Split(',');
        if (fields.Length != 3) return message;
        int sid = GameUtil.ParseInt(fields[2]);
        string name;
        int quality;
        string key;
        if (channel == CardChannel)
        {
            CardSample card = CardSampleManager.GetInstance().GetSample(sid);
            if (card == null) return message;
            name = card.name;
            quality = card.quality;
            key = RadioLineView.CardLineKey;
        }
        else
        {
            StarSoulSample soul = StarSoulSampleManager.GetInstance().GetSample(sid);
            if (soul == null) return message;
            name = soul.name;
            quality = soul.quality;
            key = RadioLineView.StarSoulLineKey;
        }
        return fields[0] + TextTableManager.GetInstance().GetTextWithOneArg(key, QualityManager.GetQualityColorTag(quality) + name + ColourEnd);
    }

    public void ShowNext()
    {
        string message = Choose(RadioManager.GetInstance(), channel, tickCount);
        if (message == null) return;
        message = Decorate(channel, message);
        UITextLabel label = GetLabel();
        if (label == null) return;
        label.gameObject.SetActive(true);
        label.transform.localPosition = startPosition;
        label.transform.localScale = Vector3.one;
        label.text = message;
        activeLabels.Add(label);
        MotionTween.TweenToTransform(label.gameObject, MotionTween.MakeArgs("location", endPosition - new Vector3(label.width, 0f, 0f),
            "uselocal", true, "ondone", OnLabelDoneName, "ondonesubject", gameObject, "pace", speed, "curve", MotionTween.EaseKind.Linear));
    }

    public UITextLabel GetLabel()
    {
        if (freeLabels.Count > 0)
        {
            UITextLabel free = freeLabels[0];
            freeLabels.RemoveAt(0);
            return free;
        }
        if (labelPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(gameObject, labelPrefab);
        return made == null ? null : made.GetComponent<UITextLabel>();
    }

    public void OnLabelDone()
    {
        if (activeLabels.Count == 0) return;
        UITextLabel oldest = activeLabels[0];
        activeLabels.RemoveAt(0);
        oldest.gameObject.SetActive(false);
        freeLabels.Add(oldest);
    }

    public void OnDestroy()
    {
        if (timer != null) timer.Stop();
        MotionTween.StopTweens(gameObject, true);
        foreach (UITextLabel l in activeLabels ?? new List<UITextLabel>()) if (l != null) Destroy(l.gameObject);
        foreach (UITextLabel l in freeLabels ?? new List<UITextLabel>()) if (l != null) Destroy(l.gameObject);
        if (activeLabels != null) activeLabels.Clear();
        if (freeLabels != null) freeLabels.Clear();
    }
}
