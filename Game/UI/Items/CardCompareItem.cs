// Two cards side by side under a caption: the card as it is and as it will
// be.
using NuvraEngine;

public class CardCompareItem : MonoBehaviour
{
    public RoleView left;
    public RoleView right;
    public UITextLabel caption;

    public void Init(Card a, Card b, string captionKey)
    {
        if (left != null) left.Init(a, null, null);
        if (right != null) right.Init(b, null, null);
        if (caption != null) caption.text = WindowManager.Text(captionKey);
    }
}
