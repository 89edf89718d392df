// A ring of numbered slots (its children). After it is rearranged and its
// slots numbered again, it walks them, one a frame: each active slot goes
// to the per-slot callback; after the last the finished callback runs, then
// the selection callback with the chosen slot.
using System;
using System.Collections;
using NuvraEngine;

public class SlotRingView : MonoBehaviour
{
    [NonSerialized] public Action<GameObject> onSlot;
    [NonSerialized] public Action onFinished;
    [NonSerialized] public Action<GameObject> onSelected;
    [NonSerialized] public int chosenIndex;

    // The slots numbered from 1 in child order, the chosen one kept, and the
    // walk started from it.
    public void Rearrange(int chosen)
    {
        chosenIndex = chosen;
        Transform t = transform;
        for (int i = 0; i < t.childCount; i++) t.GetChild(i).gameObject.name = (i + 1).ToString();
        Transform slot = t.Find((chosen + 1).ToString());
        StartCoroutine(Walk(slot == null ? null : slot.gameObject));
    }

    public IEnumerator Walk(GameObject chosen)
    {
        IEnumerator children = transform.GetEnumerator();
        try
        {
            while (children.MoveNext())
            {
                Transform child = (Transform)children.Current;
                if (onSlot != null && child != null && child.gameObject.activeSelf) onSlot(child.gameObject);
                yield return 0;
            }
        }
        finally
        {
            IDisposable disposable = children as IDisposable;
            if (disposable != null) disposable.Dispose();
        }
        if (onFinished != null) onFinished();
        if (onSelected != null) onSelected(chosen);
    }
}
