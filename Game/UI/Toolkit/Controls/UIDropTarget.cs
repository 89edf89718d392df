// Marks a place items can be dropped on. Dropped items become children of
// dropParent, or of this object when it is empty.
using NuvraEngine;

public class UIDropTarget : MonoBehaviour
{
    public Transform dropParent;
}
