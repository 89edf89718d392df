// Marks the transform carried items travel under while dragged, usually a
// top-level panel, so that the item draws above everything and leaves its
// list. The last one enabled holds the slot.
using NuvraEngine;

public class UICarryLayer : MonoBehaviour
{
    public static Transform root;

    private void OnEnable() { root = transform; }

    private void OnDisable()
    {
        if (root == transform) root = null;
    }
}
