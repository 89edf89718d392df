// The views of a battle formation: the layout of a team's five positions
// with two layers of markers on each used one, and a list of formations,
// one item each with its name, the positions it uses and the mark of the
// chosen one.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FormationLayoutView : BehaviourBase
{
    public const int Positions = 5;
    // Battle positions run in rows of this many from the front.
    public const int BattleRowWidth = 5;

    public GameObject[] positionObjects = new GameObject[0];
    public UIWidget[] positionBackgrounds = new UIWidget[0];
    // One prefab a position type (0 front, 1 middle, 2 back) in each layer.
    public GameObject[] firstMarkers = new GameObject[0];
    public GameObject[] secondMarkers = new GameObject[0];
    // Shown by the owner where it wants it; the team editor hides it.
    public GameObject extraObject;

    private static readonly int[] FirstLayout = { 0, 1, 2, 1, 0 };
    private static readonly int[] SecondLayout = { 2, 1, 0, 1, 2 };
    private static readonly int[] ThirdLayout = { 1, 2, 0, 0, 1 };

    public static readonly Color DefaultColour = new Color(0.55f, 0.6f, 0.7f, 1f);
    public static readonly Color UnusedColour = new Color(0.25f, 0.25f, 0.3f, 1f);
    private static readonly Color[] ModeColours =
    {
        new Color(0.85f, 0.35f, 0.3f, 1f), new Color(0.35f, 0.7f, 0.4f, 1f), new Color(0.35f, 0.5f, 0.9f, 1f),
    };

    public static int[] GetLayout(int index)
    {
        return index == 0 ? FirstLayout : index == 1 ? SecondLayout : ThirdLayout;
    }

    public static Color GetPositionColour(int mode)
    {
        return mode >= 3 && mode <= 5 ? ModeColours[mode - 3] : DefaultColour;
    }

    // The first count positions take the mode's colour and the markers of
    // their type in the layout; the others stay empty.
    public void Show(int layoutIndex, int mode, int count)
    {
        int[] layout = GetLayout(layoutIndex);
        for (int i = 0; i < Positions; i++)
        {
            ClearPosition(i);
            if (i < count) Mark(i, layout[i], GetPositionColour(mode));
        }
    }

    // A formation sample's positions: each team position the formation
    // uses is marked by the row of its battle position; an unused one is
    // dimmed. A sample without positions shows them all empty.
    public void Show(FormationSample sample)
    {
        int[] battle = sample == null || sample.positions == null ? new int[0] : sample.positions;
        for (int i = 0; i < Positions; i++)
        {
            ClearPosition(i);
            int b = i < battle.Length ? battle[i] : 0;
            if (b > 0) Mark(i, PositionType(b), DefaultColour);
            else Colour(i, UnusedColour);
        }
    }

    public static int PositionType(int battlePosition)
    {
        return battlePosition <= 0 ? 0 : Math.Min(2, (battlePosition - 1) / BattleRowWidth);
    }

    public void Clear()
    {
        for (int i = 0; i < Positions; i++) ClearPosition(i);
    }

    // The markers a position holds now, for its owner and its tests.
    public int MarkerCount(int position)
    {
        GameObject o = position < positionObjects.Length ? positionObjects[position] : null;
        return o == null ? 0 : o.transform.childCount;
    }

    private void ClearPosition(int i)
    {
        GameObject o = i < positionObjects.Length ? positionObjects[i] : null;
        if (o == null) return;
        List<GameObject> children = new List<GameObject>();
        foreach (Transform t in o.transform) children.Add(t.gameObject);
        foreach (GameObject c in children)
        {
            // Detached at once, so the position counts only what it shows now.
            c.transform.parent = null;
            Destroy(c);
        }
    }

    private void Mark(int i, int type, Color colour)
    {
        Colour(i, colour);
        GameObject o = i < positionObjects.Length ? positionObjects[i] : null;
        if (o == null) return;
        foreach (GameObject[] layer in new[] { firstMarkers, secondMarkers })
        {
            GameObject prefab = type < layer.Length ? layer[type] : null;
            if (prefab == null) continue;
            GameObject marker = UIToolkitUtil.AddChild(o, prefab);
            marker.SetActive(true);
        }
    }

    private void Colour(int i, Color colour)
    {
        UIWidget w = i < positionBackgrounds.Length ? positionBackgrounds[i] : null;
        if (w != null) w.color = colour;
    }
}

// One formation of a list: its name, a marker for each position it uses,
// and the normal or the selected background.
public class FormationItemView : ButtonBase
{
    public GameObject[] markers = new GameObject[0];
    public GameObject normalBackground;
    public GameObject selectedBackground;
    public UITextLabel nameLabel;

    [NonSerialized] public int formationSid;
    [NonSerialized] public int index;
    [NonSerialized] public FormationSelectWindow owner;

    // A position used at battle position v shows marker v − 1; positions
    // past the markers' count show nothing.
    public void Set(FormationSample entry, int index, FormationSelectWindow owner)
    {
        this.owner = owner;
        HideMarkers();
        if (entry != null && entry.positions != null)
            foreach (int v in entry.positions)
                if (v > 0 && v - 1 < markers.Length && markers[v - 1] != null) markers[v - 1].SetActive(true);
        if (nameLabel != null) nameLabel.text = entry == null ? "" : entry.name;
        formationSid = entry == null ? 0 : entry.sid;
        SetSelected(owner == null ? 0 : owner.chosenFormationSid);
        this.index = index;
    }

    public void SetSelected(int selectedSid)
    {
        if (normalBackground != null) normalBackground.SetActive(selectedSid != formationSid);
        if (selectedBackground != null) selectedBackground.SetActive(selectedSid == formationSid);
    }

    public void HideMarkers()
    {
        foreach (GameObject m in markers) if (m != null) m.SetActive(false);
    }
}

// The list of formations: its label shows the first one's name, and one
// item a formation under the grid, named by its index for the owner's
// clicks.
public class FormationListView : BehaviourBase
{
    public const string ItemPrefix = "formation_";

    public GameObject grid;
    public GameObject itemPrefab;
    public UITextLabel listLabel;

    [NonSerialized] public readonly List<FormationItemView> items = new List<FormationItemView>();

    public void Fill(IList<FormationSample> entries, int indexValue, FormationSelectWindow owner)
    {
        foreach (FormationItemView v in items) if (v != null) Destroy(v.gameObject);
        items.Clear();
        if (listLabel != null) listLabel.text = entries.Count > 0 && entries[0] != null ? entries[0].name : "";
        if (grid == null || itemPrefab == null) return;
        for (int i = 0; i < entries.Count; i++)
        {
            GameObject o = UIToolkitUtil.AddChild(grid, itemPrefab);
            o.SetActive(true);
            FormationItemView item = o.GetComponent<FormationItemView>();
            if (item == null) continue;
            item.SetOwnerWindow(owner);
            item.Set(entries[i], i, owner);
            IntPairHolder holder = o.GetComponent<IntPairHolder>();
            if (holder != null) holder.SetFirst(indexValue);
            o.name = ItemPrefix + i;
            items.Add(item);
        }
        UIChildLayout layout = grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public void SetSelected(int selectedSid)
    {
        foreach (FormationItemView v in items) if (v != null) v.SetSelected(selectedSid);
    }
}
