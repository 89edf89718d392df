// The guild's message board: one line view a message, the newest at the
// top, each under the one before by its height and a gap. A board taller
// than its visible height scrolls so that the last line added stays in
// view; a shorter one stays at its place.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMessageListView : BehaviourBase
{
    public const float LineGap = 10f;
    public const float DefaultVisibleHeight = 640f;

    public GameObject linePrefab;
    // The height the board's clipping panel shows.
    public float visibleHeight = DefaultVisibleHeight;
    public UIPanel clipPanel;
    // Optional: said where the board has no message, so it is not taken
    // for one that failed to load.
    public UITextLabel emptyLabel;
    [NonSerialized] public object owner;
    [NonSerialized] public List<GuildMsg> messages = new List<GuildMsg>();
    [NonSerialized] public readonly List<GameObject> lines = new List<GameObject>();
    [NonSerialized] public int count;
    [NonSerialized] public float height;
    [NonSerialized] public float offset;
    [NonSerialized] public bool placed;
    [NonSerialized] public Vector3 basePosition;

    // The messages oldest first, as the guild keeps them; the newest is
    // laid out first.
    public void Init(List<GuildMsg> shown, object lineOwner)
    {
        EngineLog.Log("guild message board: " + (shown == null ? 0 : shown.Count) + " messages");
        if (!placed)
        {
            basePosition = transform.localPosition;
            placed = true;
        }
        owner = lineOwner;
        foreach (GameObject line in lines) if (line != null) Destroy(line);
        lines.Clear();
        height = 0;
        messages = shown == null ? new List<GuildMsg>() : new List<GuildMsg>(shown);
        count = messages.Count;
        for (int i = count - 1; i >= 0; i--) AddLine(i);
        ShowEmpty();
        Scroll();
    }

    private void ShowEmpty()
    {
        if (emptyLabel != null) emptyLabel.gameObject.SetActive(count == 0);
    }

    public void Add(GuildMsg message)
    {
        if (message == null) return;
        messages.Add(message);
        AddLine(count);
        count++;
        ShowEmpty();
        Scroll();
    }

    private void AddLine(int i)
    {
        if (linePrefab == null || i < 0 || i >= messages.Count) return;
        GameObject line = UIToolkitUtil.AddChild(gameObject, linePrefab);
        line.name = GameUtil.FormatNumber(i + 1);
        line.SetActive(true);
        GuildMsgLineView view = line.GetComponent<GuildMsgLineView>();
        if (view != null) view.SetData(messages[i], owner);
        lines.Add(line);
        line.transform.localPosition = new Vector3(0, -height, 0);
        height += (view == null ? 0 : view.GetHeight()) + LineGap;
    }

    public void Scroll()
    {
        offset = Math.Max(0, height - visibleHeight);
        if (!placed)
        {
            basePosition = transform.localPosition;
            placed = true;
        }
        transform.localPosition = new Vector3(basePosition.x, basePosition.y + offset, transform.localPosition.z);
        if (clipPanel != null) clipPanel.clipOffset = new Vector2(clipPanel.clipOffset.x, -offset);
    }
}

// One line of the guild's message board: the message as two plain lines
// (names and texts come from other players, so never as markup).
public class GuildMsgLineView : MonoBehaviour
{
    public UITextLabel textLabel;
    [NonSerialized] public GuildMsg message;
    [NonSerialized] public object owner;

    public void SetData(GuildMsg shown, object lineOwner)
    {
        message = shown;
        owner = lineOwner;
        GuildText.ShowPlain(textLabel, shown == null ? "" : shown.GetDisplayText());
    }

    public float GetHeight() { return textLabel == null ? 0 : textLabel.height; }
}
