// Planted faults of a shop's goods and of counts under headings: a shop's
// row of goods whose frame holds no picture of the goods it sells, a goods
// icon's count standing on its picture with no plate of its own, and a
// total shown under a row of values, which the heading over the values
// does not caption; and the wait that lets a shop's rows bring their
// pictures before the window is pictured.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    public const string PlantedEmptyGoodsFrame = "PlantedEmptyGoodsFrame";
    public const string PlantedNumberUnderANumber = "PlantedNumberUnderANumber";
    public const string PlantedCountOverAPicture = "PlantedCountOverAPicture";
    public const string PlantedCellCountOverAPicture = "PlantedCellCountOverAPicture";

    // Adds to a planted window what its fault needs beside the copied
    // label: the shop's row with its goods and an empty icon, or the
    // heading and the value between it and the planted number.
    private static void PlantGoodsAndCounts(string name, GameObject window, UITextLabel label)
    {
        if (name == PlantedEmptyGoodsFrame)
        {
            GameObject rowObject = PlantedChild(window, "Row", Vector3.zero);
            GameObject iconObject = PlantedChild(rowObject, "Icon", new Vector3(-120, 0, 0));
            UITextureImage image = iconObject.AddComponent<UITextureImage>();
            image.width = 65;
            image.height = 65;
            image.depth = 20;
            GoodsShopRow row = rowObject.AddComponent<GoodsShopRow>();
            row.iconTexture = image;
            row.goods = new Goods(1);
            // The goods' name beside the frame, as the row writes it.
            label.transform.parent = rowObject.transform;
            return;
        }
        if (name == PlantedCountOverAPicture)
        {
            // A prize's icon with its picture, and its count in the middle
            // of the picture, straight on the figure.
            PlantedGoodsIcon(window, label, 84, 20);
            label.transform.localPosition = Vector3.zero;
            label.pivot = UIWidget.Pivot.Center;
            return;
        }
        if (name == PlantedCellCountOverAPicture)
        {
            // A task's award cell, its count at the picture's lower right
            // straight on the figure.
            GameObject cellObject = PlantedChild(window, "Award", Vector3.zero);
            UITextureImage image = PlantedChild(cellObject, "Icon", Vector3.zero).AddComponent<UITextureImage>();
            Texture2D figure = new Texture2D(8, 8);
            figure.name = "planted_goods";
            image.mainTexture = figure;
            image.width = 72;
            image.height = 72;
            image.depth = 21;
            ListItemButton cell = cellObject.AddComponent<ListItemButton>();
            cell.icon = image;
            cell.countLabel = label;
            label.gameObject.name = "Count";
            label.transform.parent = cellObject.transform;
            label.pivot = UIWidget.Pivot.Right;
            label.width = 60;
            label.height = 24;
            label.transform.localPosition = new Vector3(34, -24, 0);
            label.depth = 32;
            return;
        }
        if (name == PlantedNumberUnderANumber)
        {
            // "Def" over "0", and the planted "700" under the "0".
            UITextLabel heading = PlantedLabel(window, label, "Heading", "Def", new Vector3(0, 100, 0));
            PlantedLabel(window, label, "Value", "0", new Vector3(0, 50, 0));
            heading.depth = 30;
        }
    }

    // A list made on its reply (a shop's rows) asks for its pictures only
    // then: a picture waits until, for a few frames in a row, no reply is
    // awaited (on a role) and no picture is on its way.
    private const int PictureQuietFrames = 3;

    private static IEnumerator UntilRepliesAndPicturesCome(bool replies)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall); f++)
        {
            quiet = (replies && Awaiting()) || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
            if (quiet >= PictureQuietFrames) yield break;
            yield return null;
        }
    }

    private static GameObject PlantedChild(GameObject parent, string name, Vector3 at)
    {
        GameObject child = PlantedChild(name, parent.transform);
        child.transform.localPosition = at;
        return child;
    }

    private static UITextLabel PlantedLabel(GameObject window, UITextLabel model, string name, string text, Vector3 at)
    {
        GameObject copy = (GameObject)NuvraEngine.Object.Instantiate(model.gameObject);
        copy.name = name;
        copy.transform.parent = window.transform;
        copy.transform.localScale = Vector3.one;
        copy.transform.localPosition = at;
        UITextLabel l = copy.GetComponent<UITextLabel>();
        l.text = text;
        l.depth = 30;
        copy.SetActive(true);
        return l;
    }

    private const string PlantedGoodsPicture = "planted_goods";

    // A prize's icon for a planted window: its square picture of the given
    // side and texture, the prize's count, and the planted label as its
    // count, under it.
    private static GameObject PlantedGoodsIcon(GameObject window, UITextLabel label, int side, int count, string texture = PlantedGoodsPicture)
    {
        GameObject iconObject = PlantedChild(window, "Icon", Vector3.zero);
        GameObject pictureObject = PlantedChild(iconObject, "Picture", Vector3.zero);
        UITextureImage image = pictureObject.AddComponent<UITextureImage>();
        Texture2D figure = new Texture2D(8, 8);
        figure.name = texture;
        image.mainTexture = figure;
        image.width = side;
        image.height = side;
        image.depth = 20;
        GoodsIconButton icon = iconObject.AddComponent<GoodsIconButton>();
        icon.pictureWidget = image;
        icon.countLabel = label;
        // A prop, as a shop's or an award's icon shows one: a tap on it
        // opens its detail, which names it.
        icon.prize = PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 0, count);
        BoxCollider taps = iconObject.AddComponent<BoxCollider>();
        taps.size = new Vector3(side, side, 0f);
        label.gameObject.name = "Count";
        label.transform.parent = iconObject.transform;
        return iconObject;
    }
}
