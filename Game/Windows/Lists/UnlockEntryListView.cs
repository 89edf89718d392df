// The competitions' hall's list: one tile per competition the dungeon
// manager lists with the level it opens at. The tiles come from the hall's
// own item template; each kind of competition has its picture and its row
// name, so a tile is found by what it is rather than by its place.
using System;
using NuvraEngine;

public class UnlockEntryListView : TypedListView
{
    public const string OwnerClass = "ArenaHallWindow";
    // The tutorial step that points at the last competition of the hall.
    public const int LastEntryGuideStep = 142003000;
    // One three-character name per competition kind 0 to 4.
    public static readonly string[] KindRowNames = { "001", "ldr", "min", "exp", "crs" };

    // One picture per competition kind, set in the window's prefab.
    public Texture[] pictures = new Texture[5];
    // A kind the prefab gives no picture shows its picture of the game's
    // pictures, by kind 0 to 4, loaded onto the tile.
    public const string PicturePrefix = "Textures/competition_";
    public static readonly string[] KindPictureNames = { "arena", "ladder", "mine", "expedition", "cross" };
    [NonSerialized] public ActivityEntryData[] entries = new ActivityEntryData[0];

    public static string RowNameOfKind(int kind)
    {
        return kind >= 0 && kind < KindRowNames.Length ? KindRowNames[kind] : null;
    }

    // Where the list starts: at its last entry while the tutorial points
    // there, else at its top. A list whose entries are all in view is at
    // its end already from its top; started lower it would scroll its tiles
    // out of the hall.
    public static int StartIndexFor(int count, bool atLastEntryStep, int inView)
    {
        return atLastEntryStep && count > inView ? count - 1 : 0;
    }

    public void Refresh()
    {
        entries = FuBenManager.GetInstance().GetUnlockLevels() ?? new ActivityEntryData[0];
        if (entries.Length == 0) return;
        bool atEnd = GuideManager.GetInstance().IsCurrentStep(LastEntryGuideStep);
        ReloadFrom(entries.Length, StartIndexFor(entries.Length, atEnd, visibleRows * columns));
    }

    // The tile object of a slot, made from the hall's template when the slot
    // has none; it is shown and given the hall as its owner, and filled when
    // the list places it.
    public override void CreateItem(int i)
    {
        MakeItem(i, WindowPrefab(OwnerClass));
        GameObject item = items != null && i < items.Count ? items[i] : null;
        if (item == null) return;
        item.SetActive(true);
        OwnedControl<ActivityEntryButton>(item);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= entries.Length || entries[i] == null) return;
        ActivityEntryData entry = entries[i];
        string name = RowNameOfKind(entry.kind);
        // A kind the hall has no tile look for leaves its row as it was.
        if (name == null) return;
        ActivityEntryButton tile = OwnedControl<ActivityEntryButton>(item);
        Texture picture = pictures != null && entry.kind < pictures.Length ? pictures[entry.kind] : null;
        if (tile != null) tile.Init(entry, picture);
        if (tile != null && picture == null && tile.iconImage != null)
            ResourcesManager.get_Instance().LoadBundle(PicturePrefix + KindPictureNames[entry.kind], tile.iconImage);
        item.name = name;
    }

    // The competition tiles the list shows now.
    public System.Collections.Generic.List<ActivityEntryButton> Tiles()
    {
        var tiles = new System.Collections.Generic.List<ActivityEntryButton>();
        if (items == null) return tiles;
        foreach (GameObject item in items)
        {
            ActivityEntryButton tile = ControlOf<ActivityEntryButton>(item);
            if (tile != null) tiles.Add(tile);
        }
        return tiles;
    }
}
