// A mission's number (its place in its chapter) and its first award as an
// icon, in a row of a mission list. The icon names the kind of award only:
// its count stays hidden (the mission's detail says how many), and it takes
// no taps.
using System;
using System.Globalization;
using NuvraEngine;

public class MissionAwardItem : MonoBehaviour
{
    public UITextLabel numberLabel;
    public GameObject iconParent;
    // An instance of the goods icon the award is shown in.
    public GameObject iconPrefab;
    // The award's name beside its icon; none by default.
    public UITextLabel nameLabel;
    [NonSerialized] public WindowBase ownerWindow;
    [NonSerialized] public Mission mission;
    // The icon of the award shown now, replaced when the row shows another
    // mission.
    [NonSerialized] public GameObject shownIcon;

    public void SetOwnerWindow(WindowBase owner) { ownerWindow = owner; }

    public void Set(Mission value) { Show(value); }

    public void Show(Mission value)
    {
        mission = value;
        if (numberLabel != null)
        {
            int n = NumberOf(value);
            numberLabel.text = n > 0 ? n.ToString(CultureInfo.InvariantCulture) : "";
        }
        // The icon shown before leaves the row at once; it is destroyed at
        // the frame's end.
        if (shownIcon != null)
        {
            shownIcon.SetActive(false);
            shownIcon.transform.parent = null;
            Destroy(shownIcon);
        }
        shownIcon = null;
        PrizeSample first = FirstAward(value);
        if (nameLabel != null) nameLabel.text = first == null ? "" : PrizeName(first);
        if (first == null) return;
        GameObject icon = CreateAwardIcon(first);
        if (icon == null) return;
        icon.transform.localPosition = Vector3.zero;
        icon.transform.localScale = Vector3.one;
        shownIcon = icon;
    }

    private static string PrizeName(PrizeSample prize)
    {
        try { return prize.GetName(); }
        catch (ConfigException) { return ""; }
    }

    // The mission's place in its chapter's missions, from 1; 0 for a mission
    // its chapter does not list.
    public static int NumberOf(Mission m)
    {
        StageSample stage = m == null ? null : StageSampleManager.GetInstance().FindSample(m.GetStageId());
        int i = stage == null || stage.missionIds == null ? -1 : Array.IndexOf(stage.missionIds, m.sid);
        return i + 1;
    }

    public static PrizeSample FirstAward(Mission m)
    {
        PrizeSample[] awards = m == null ? null : m.GetSampleAmount();
        return awards == null || awards.Length == 0 ? null : awards[0];
    }

    // The award in a goods icon of its kind: a card, a piece of equipment or
    // else a prop, its count hidden and deaf to taps. An award named by its
    // kind alone (money, gems) has no prop row and shows as the award it is.
    public GameObject CreateAwardIcon(PrizeSample award)
    {
        if (iconPrefab == null || award == null) return null;
        GameObject made = iconParent != null ? UIToolkitUtil.AddChild(iconParent, iconPrefab) : (GameObject)Instantiate(iconPrefab);
        made.SetActive(true);
        GoodsIconButton button = made.GetComponent<GoodsIconButton>();
        if (button != null)
        {
            button.SetOwnerWindow(ownerWindow);
            PropSampleManager props = PropSampleManager.GetInstance();
            if (award.type == PrizeSample.TypeCard) button.SetCard(CardManager.GetInstance().CreateCardBySid(award.sid), award.num);
            else if (award.type == PrizeSample.TypeEquip) button.SetEquip(EquipManager.CreateEquipBySid(award.sid), award.num);
            else if (props.IsRowMissing(award.sid) && !props.IsSampleCreated(award.sid)) button.SetPrize(award);
            else button.SetProp(PropManager.GetInstance().CreatePropBySidCount(award.sid, award.num));
            if (button.countLabel != null) button.countLabel.gameObject.SetActive(false);
        }
        Collider hit = made.GetComponent<Collider>();
        if (hit != null) hit.enabled = false;
        return made;
    }
}
