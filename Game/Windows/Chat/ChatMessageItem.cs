// One line of the chat column: the record's formatted text on a label whose
// links open what they name.
using NuvraEngine;

public class ChatMessageItem : MonoBehaviour
{
    public const int Spacing = 8;

    public UITextLabel label;
    [System.NonSerialized] public Chat chat;

    public void Init(Chat record, ChatWindow owner)
    {
        chat = record;
        if (label == null) return;
        label.text = ChatManager.GetInstance().FormatChatLine(record);
        ChatLineLabel links = label.GetComponent<ChatLineLabel>();
        if (links != null) links.ownerWindow = owner;
        BoxCollider box = label.GetComponent<BoxCollider>();
        if (box != null)
        {
            // The box covers the printed lines, wherever the label's pivot is.
            int height = GetHeight();
            Vector2 po = label.pivotOffset;
            box.size = new Vector3(label.width, height, 1f);
            box.center = new Vector3((0.5f - po.x) * label.width, (0.5f - po.y) * height, 0f);
        }
    }

    // The printed text's height and the gap to the next line, whole pixels.
    public int GetHeight()
    {
        if (label == null) return 0;
        return Mathf.CeilToInt(label.printedSize.y) + Spacing;
    }
}
