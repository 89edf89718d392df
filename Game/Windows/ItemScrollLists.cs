// Scrolling lists over a data array: each row is made from the owner
// window's item prefab, named by its one-based place and given the owner;
// a row made again or scrolled onto other data is initialised anew. The two
// lists differ only in how a row takes its entry.
using System;
using NuvraEngine;

// A window that lends its lists the row they are made of.
public interface IItemListOwner
{
    GameObject ItemPrefab { get; }
}

public abstract class ItemScrollList : ScrollItemContainer
{
    // The data array behind the rows.
    [NonSerialized] public object[] entries = new object[0];
    // The row this list is made of, when not its owner's.
    [NonSerialized] public GameObject rowPrefab;

    public void SetItems(object[] array)
    {
        entries = array ?? new object[0];
        Reload(entries.Length);
    }

    public void SetItemsIfAny(object[] array)
    {
        if (array != null) SetItems(array);
    }

    public override void CreateItem(int i)
    {
        if (items[i] == null)
        {
            IItemListOwner owner = ownerWindow as IItemListOwner;
            GameObject prefab = rowPrefab != null ? rowPrefab : owner == null ? null : owner.ItemPrefab;
            if (prefab == null) return;
            items[i] = UIToolkitUtil.AddChild(gameObject, prefab);
            items[i].SetActive(true);
            items[i].name = GameUtil.FormatNumber(i + 1);
            ButtonBase b = items[i].GetComponent<ButtonBase>();
            if (b != null) b.SetOwnerWindow(ownerWindow as WindowBase);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= entries.Length) return;
        InitItem(item, entries[dataIndex]);
    }

    protected abstract void InitItem(GameObject item, object entry);
}

// The goods on sale: shop goods rows, whose purchase shows the owner's
// lists again, or the owner's plain rows.
public class ItemScrollListA : ItemScrollList
{
    protected override void InitItem(GameObject item, object entry)
    {
        GoodsShopRow goodsRow = item.GetComponent<GoodsShopRow>();
        if (goodsRow != null)
        {
            goodsRow.SetOwnerWindow(ownerWindow as WindowBase);
            StoreWindow store = ownerWindow as StoreWindow;
            goodsRow.Init(entry as Goods, store == null ? (Action)null : store.RefreshTab, GoodsShopRow.CallbackList);
            return;
        }
        StoreItem row = item.GetComponent<StoreItem>();
        if (row != null) row.SetGoods(entry as Goods);
    }
}

// What the player holds: prop rows (the store's prop list is one), or the
// owner's plain rows.
public class ItemScrollListB : ItemScrollList
{
    protected override void InitItem(GameObject item, object entry)
    {
        PropListItem propRow = item.GetComponent<PropListItem>();
        if (propRow != null)
        {
            propRow.Init(entry as Prop);
            return;
        }
        StoreItem row = item.GetComponent<StoreItem>();
        if (row != null) row.SetProp(entry as Prop);
    }
}
