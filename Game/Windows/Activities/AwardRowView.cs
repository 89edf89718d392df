// The row of an activity's award lists: one icon per award under a grid,
// a label and status marks, in a plain form (by the award's state) or a
// counted one (by its flag, with its count).
using System;
using NuvraEngine;

// An award of an activity's list: its prizes, its state (1: the first
// form), a text, a count and a flag.
public class AwardRowRecord
{
    public PrizeSample[] awards = new PrizeSample[0];
    public int state;
    public string text = "";
    public int count;
    public byte flag;
}

public class AwardRowView : MonoBehaviour
{
    public GameObject statusA;
    public GameObject statusB;
    public GameObject statusC;
    public UIChildLayout grid;
    public GameObject firstVariant;
    public GameObject secondVariant;
    public UITextLabel textLabel;
    public GameObject iconPrefab;
    public UITextLabel countLabel;
    [NonSerialized] public int ownerValue;
    [NonSerialized] public int secondValue;

    public void ShowEntry(AwardRowRecord record, int value)
    {
        ownerValue = value;
        ShowPlain(record);
    }

    public void ShowRanked(AwardRowRecord record, int value, int second)
    {
        ownerValue = value;
        secondValue = second;
        ShowCounted(record);
    }

    private void ShowPlain(AwardRowRecord record)
    {
        if (record == null) return;
        ShowIcons(record);
        bool first = record.state == 1;
        Show(firstVariant, !first);
        Show(secondVariant, first);
        if (textLabel != null) textLabel.text = record.text ?? "";
    }

    private void ShowCounted(AwardRowRecord record)
    {
        if (record == null) return;
        Show(statusA, false);
        Show(statusB, false);
        Show(statusC, false);
        Show(firstVariant, record.flag == 0);
        Show(secondVariant, record.flag != 0);
        if (countLabel != null) countLabel.text = record.count.ToString();
        ShowIcons(record);
    }

    private void ShowIcons(AwardRowRecord record)
    {
        if (grid == null) return;
        // The old icons go at the end of the frame: out of sight now, so a
        // row filled twice in a frame never shows both sets.
        foreach (Transform old in grid.transform) old.gameObject.SetActive(false);
        SceneLoader.DestroyChildren(grid.gameObject);
        if (iconPrefab == null || record.awards == null) return;
        foreach (PrizeSample award in record.awards)
        {
            GameObject made = UIToolkitUtil.AddChild(grid.gameObject, iconPrefab);
            // The row keeps its icon as an inactive template.
            made.SetActive(true);
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            if (icon != null)
            {
                // Each prize named on its plate with its count.
                icon.namesPrize = true;
                icon.SetPrize(award);
                icon.SetCountVisible(true);
                // The row's icons stand at about half size.
                icon.WriteCountForPlace(transform);
            }
            grid.RequestReposition(true);
        }
    }

    private static void Show(GameObject g, bool shown)
    {
        if (g != null) g.SetActive(shown);
    }
}
