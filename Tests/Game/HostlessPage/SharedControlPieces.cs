// The shared controls of the windows' toolkit that no window names as its
// own: a titled row of prize cells.
// Each is built over the login screen from the game's own labels, sprites
// and prefabs, driven as a player or its window would drive it (a press, a
// drag), and checked there.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class HostlessPiecesDriver
{
    private UIAtlasSprite spriteModel;

    private void AddSharedControlPieces(List<Piece> list)
    {
        list.Add(new Piece { name = "ItemButtonRow", build = ButtonRow });
    }

    // A sprite like the game's own (a copy of the login window's first),
    // on the common sheet.
    private UIAtlasSprite Sprite(GameObject parent, string name, string sprite, float x, float y, int width, int height)
    {
        if (spriteModel == null)
            foreach (Component c in root.GetComponentsInChildren(typeof(UIAtlasSprite), true))
                if (((UIAtlasSprite)c).sheet != null) { spriteModel = (UIAtlasSprite)c; break; }
        if (spriteModel == null)
        {
            errors.Add("no sprite of the game to copy");
            return null;
        }
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(spriteModel.gameObject);
        made.name = name;
        made.layer = layer;
        made.SetActive(true);
        made.transform.parent = parent.transform;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(x, y, 0);
        made.transform.localRotation = Quaternion.identity;
        for (int i = made.transform.childCount - 1; i >= 0; i--) NuvraEngine.Object.Destroy(made.transform.GetChild(i).gameObject);
        foreach (Component c in made.GetComponents(typeof(MonoBehaviour)))
            if (!(c is UIWidget)) NuvraEngine.Object.Destroy(c);
        UIAtlasSprite s = made.GetComponent<UIAtlasSprite>();
        s.spriteName = sprite;
        s.color = Color.white;
        s.depth = 20;
        s.pivot = UIWidget.Pivot.Center;
        s.width = width;
        s.height = height;
        if (sprite != "" && !s.isValid) errors.Add("no sprite " + sprite + " on the copied sprite's sheet");
        return s;
    }

    private IEnumerator Until(Func<bool> done)
    {
        for (int f = 0; f < WaitFrames && !done(); f++) yield return null;
    }

    // A titled row of four prize cells given two prizes: two cells show them,
    // the other two are cleared.
    private IEnumerator ButtonRow(GameObject page)
    {
        GameObject prefab = Resources.Load("Common/listItemButton") as GameObject;
        if (prefab == null) errors.Add("no prize cell prefab");
        GameObject rowObject = Child(page, "Row", 0, 150);
        ItemButtonRow row = rowObject.AddComponent<ItemButtonRow>();
        row.titleLabel = Label(rowObject, "", 0, 130, 560);
        row.buttons = new ListItemButton[4];
        for (int i = 0; i < 4 && prefab != null; i++)
        {
            GameObject cell = UIToolkitUtil.AddChild(rowObject, prefab);
            cell.transform.localPosition = new Vector3(-210 + 140 * i, 0, 0);
            cell.transform.localScale = new Vector3(0.75f, 0.75f, 1f);
            row.buttons[i] = cell.GetComponent<ListItemButton>();
        }
        ItemButtonRowData data = new ItemButtonRowData { title = "The first week's prizes" };
        data.items.Add(PrizeSample.ConstructFromValues(1, 0, 500));
        data.items.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 3));
        row.Init(data, null);
        yield return null;
        for (int i = 0; i < 4 && prefab != null; i++)
        {
            ListItemButton b = row.buttons[i];
            bool shows = b != null && b.gameObject.activeSelf && b.icon != null && b.icon.gameObject.activeSelf;
            if (shows != (i < 2)) errors.Add("prize cell " + (i + 1) + (shows ? " shows a prize it was not given" : " does not show its prize"));
            if (i >= 2 && b != null && b.stars != null)
                foreach (GameObject star in b.stars)
                    if (star != null && star.activeSelf) { errors.Add("cleared prize cell " + (i + 1) + " shows stars"); break; }
        }
    }
}
