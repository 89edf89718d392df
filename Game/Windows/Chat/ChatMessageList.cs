// The chat window's message column: one item per chat record, stacked from
// the top, each below the previous by its own height. Every item is made at
// once; a new message is appended without rebuilding, and the column moves
// so that the newest stays in view.
using System.Collections.Generic;
using NuvraEngine;

public class ChatMessageList : MonoBehaviour
{
    public const float ViewHeight = 640f;
    public const float ColumnX = 33f;
    public const float ColumnY = 286f;
    // The column's top sits against the tabs; the first line starts this
    // far below it so that it stays clear of them.
    public const float TopGap = 20f;

    [System.NonSerialized] public List<Chat> messages = new List<Chat>();
    public ChatWindow owner;
    [System.NonSerialized] public readonly List<GameObject> items = new List<GameObject>();
    [System.NonSerialized] public int count;
    [System.NonSerialized] public float totalHeight;

    public void SetMessages(List<Chat> list)
    {
        while (items.Count > 0)
        {
            GameObject item = items[0];
            items.RemoveAt(0);
            Object.DestroyImmediate(item);
        }
        totalHeight = 0f;
        messages = list == null ? new List<Chat>() : new List<Chat>(list);
        count = messages.Count;
        for (int i = 0; i < count; i++) AddItem(i);
        ScrollToNewest();
    }

    public void AppendMessage(Chat record)
    {
        messages.Add(record);
        AddItem(count);
        count += 1;
        ScrollToNewest();
    }

    private void AddItem(int i)
    {
        if (owner == null || owner.messageItemPrefab == null) return;
        GameObject item = UIToolkitUtil.AddChild(gameObject, owner.messageItemPrefab);
        item.SetActive(true);
        item.name = GameUtil.FormatNumber(i + 1);
        ChatMessageItem line = item.GetComponent<ChatMessageItem>();
        if (line != null)
        {
            line.firstInColumn = i == 0;
            line.Init(messages[i], owner);
        }
        items.Add(item);
        if (i == 0) totalHeight = TopGap;
        item.transform.localPosition = item.transform.localPosition - new Vector3(0f, totalHeight, 0f);
        totalHeight += line == null ? 0 : line.GetHeight();
    }

    // How far the column moves up so that the newest message shows: what
    // the stacked heights pass the view's height by, 0 when they fit.
    public static float Overflow(float total) { return System.Math.Max(0f, total - ViewHeight); }

    private void ScrollToNewest()
    {
        float overflow = Overflow(totalHeight);
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(ColumnX, ColumnY + overflow, p.z);
        UIPanel panel = GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = new Vector2(panel.clipOffset.x, -overflow);
    }
}
