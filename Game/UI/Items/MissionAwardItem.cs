// A mission's number and its first award as an icon: the award view of a
// dungeon list's mission row, and the row of a mission award list. The
// number is the first award's count, which the icon does not repeat; the
// icon takes no taps.
using System;
using NuvraEngine;

public class MissionAwardItem : ItemControl
{
    public UITextLabel numberLabel;
    public GameObject iconParent;
    // An instance of the goods icon button, copied for each award shown.
    public GameObject iconPrefab;
    [NonSerialized] public Mission mission;
    [NonSerialized] public GameObject shownIcon;

    // A mission award list's row: the mission's name.
    public void Set(Mission value)
    {
        mission = value;
        ShowName(value == null ? "" : value.GetName());
    }

    public void Show(Mission value)
    {
        mission = value;
        PrizeSample[] awards = value == null ? null : value.GetSampleAmount();
        PrizeSample first = awards == null || awards.Length == 0 ? null : awards[0];
        if (numberLabel != null) numberLabel.text = first == null ? "" : first.num.ToString(System.Globalization.CultureInfo.InvariantCulture);
        // The icon shown before leaves the row at once; it is destroyed at
        // the frame's end.
        if (shownIcon != null)
        {
            shownIcon.SetActive(false);
            shownIcon.transform.parent = null;
            Destroy(shownIcon);
        }
        shownIcon = null;
        if (first == null) return;
        GameObject icon = CreateAwardIcon(first);
        if (icon == null) return;
        if (iconParent != null) icon.transform.parent = iconParent.transform;
        icon.transform.localPosition = Vector3.zero;
        icon.transform.localScale = Vector3.one;
        icon.SetActive(true);
        shownIcon = icon;
    }

    // The award's icon from the template: a card, an equipment or a prop,
    // its count hidden and its collider off. An award named by its kind
    // alone (money, gems) has no prop row and shows as the award it is.
    public GameObject CreateAwardIcon(PrizeSample award)
    {
        if (iconPrefab == null || award == null) return null;
        GameObject icon = (GameObject)NuvraEngine.Object.Instantiate(iconPrefab);
        GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
        if (button != null)
        {
            button.SetOwnerWindow(ownerWindow);
            if (award.type == PrizeSample.TypeCard) button.SetCard(CardManager.GetInstance().CreateCardBySid(award.sid), 1);
            else if (award.type == PrizeSample.TypeEquip) button.SetEquipDefault(EquipManager.CreateEquipBySid(award.sid));
            else if (PropSampleManager.GetInstance().IsRowMissing(award.sid) && !PropSampleManager.GetInstance().IsSampleCreated(award.sid)) button.SetPrize(award);
            else button.SetProp(PropManager.GetInstance().CreatePropBySid(award.sid));
            if (button.countLabel != null) button.countLabel.gameObject.SetActive(false);
        }
        Collider c = icon.GetComponent<Collider>();
        if (c != null) c.enabled = false;
        return icon;
    }
}
