// The props of the store window: the store's list of what the player holds,
// each row a prop row made from the list's own item prefab.
using System;
using System.Collections;
using NuvraEngine;

public class StorePropListView : ItemScrollListB
{
    [NonSerialized] public ICollection props;
    public GameObject itemPrefab;

    public void SetProps(ICollection value)
    {
        props = value;
        rowPrefab = itemPrefab;
        object[] array = new object[TypedListView.CountOf(value)];
        if (value != null) value.CopyTo(array, 0);
        SetItems(array);
    }

}
