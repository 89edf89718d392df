// The chat window's message column: one item per chat record, stacked from
// the top, each below the previous by its own height. Every item is made at
// once; a new message is appended without rebuilding, and the column moves
// by whole lines so that the newest stays in view: the line at the clip's
// top stands where the first line does, the lines that have gone above it
// are hidden, and the newest ends above the clip's bottom.
using System.Collections.Generic;
using NuvraEngine;

public class ChatMessageList : MonoBehaviour
{
    // The lines' room in the clip: from the first line's top (TopGap below
    // the column's top) down to the clip's bottom, above the input bar.
    public const float ViewHeight = 500f;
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
    // Where each item's top stands below the column's top, in item order.
    [System.NonSerialized] public readonly List<float> tops = new List<float>();
    // The item at the top of the view; those before it are hidden.
    [System.NonSerialized] public int firstShown;

    public void SetMessages(List<Chat> list)
    {
        while (items.Count > 0)
        {
            GameObject item = items[0];
            items.RemoveAt(0);
            Object.DestroyImmediate(item);
        }
        totalHeight = 0f;
        tops.Clear();
        firstShown = 0;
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
        tops.Add(totalHeight);
        item.transform.localPosition = item.transform.localPosition - new Vector3(0f, totalHeight, 0f);
        totalHeight += line == null ? 0 : line.GetHeight();
    }

    // The first item in view with the newest: the first whose top, brought
    // to the first line's place, leaves it and every later line whole above
    // the clip's bottom (0 while all fit). A newest line taller than the
    // view shows from its top.
    public static int FirstInView(IList<float> itemTops, float total)
    {
        for (int i = 0; i < itemTops.Count; i++)
            if (total - itemTops[i] <= ViewHeight) return i;
        return itemTops.Count == 0 ? 0 : itemTops.Count - 1;
    }

    // How far the column moves up to bring that item to the first line's
    // place.
    public static float Overflow(IList<float> itemTops, int first)
    {
        return first <= 0 || first >= itemTops.Count ? 0f : itemTops[first] - TopGap;
    }

    // The lines above the one in view at the top are hidden: only a clip
    // edge would stand between them and the tabs, and a line there would
    // show its last row's foot under the top line's buttons. The top line
    // takes the first line's layout, its apply button down on its own row.
    private void ScrollToNewest()
    {
        firstShown = FirstInView(tops, totalHeight);
        float overflow = Overflow(tops, firstShown);
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(ColumnX, ColumnY + overflow, p.z);
        UIPanel panel = GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = new Vector2(panel.clipOffset.x, -overflow);
        for (int i = 0; i < items.Count; i++)
        {
            if (items[i] == null) continue;
            items[i].SetActive(i >= firstShown);
            ChatMessageItem line = items[i].GetComponent<ChatMessageItem>();
            if (line == null || line.firstInColumn == (i == firstShown)) continue;
            line.firstInColumn = i == firstShown;
            line.RefreshApplyButton();
        }
    }
}
