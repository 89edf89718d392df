// A list whose rows a function of its user makes and fills: the function
// takes the row's object (none for a new row) and index and returns the
// object; the edge callback hears the list reach its top (-1), leave both
// ends (0) or reach its bottom (1).
using System;
using NuvraEngine;

public class DelegateListView : TypedListView
{
    [NonSerialized] public Func<GameObject, int, GameObject> itemFunction;
    [NonSerialized] public Action<int> edgeCallback;

    public void SetItemFunction(Func<GameObject, int, GameObject> function) { itemFunction = function; }

    public override void CreateItem(int i)
    {
        if (itemFunction == null) return;
        if (items == null) items = new System.Collections.Generic.List<GameObject>();
        while (items.Count <= i) items.Add(null);
        items[i] = itemFunction(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (itemFunction != null) itemFunction(item, i);
    }

    public override void OnEdgeChanged(int edge)
    {
        if (edgeCallback != null) edgeCallback(edge);
    }
}
