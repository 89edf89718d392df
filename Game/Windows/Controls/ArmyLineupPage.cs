// One army of a paged army view: its leader beast's icon and level, its
// five cards at their formation's places with the substitutes beneath, and
// its combat power.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArmyLineupPage : PagedItemView
{
    // The dots of the armies, and how often a page was shown.
    public PageDots pageDots;
    [NonSerialized] public int pagesShown;
    public const string LevelPrefix = "Lv.";
    public const string PowerLabelName = "Power";
    public const string SecondParentName = "Second";
    public const string MissingAnchorLine = "army lineup: no place for formation position ";
    public static readonly Vector3 FormationPlace = new Vector3(0, 304, 0);
    public static readonly Vector3 RoleScale = new Vector3(0.7f, 0.7f, 1f);

    public GameObject formationView;
    public GameObject rolePrefab;
    public GameObject leaderObjects;
    public UITextureImage leaderIcon;
    public UITextLabel leaderLevelLabel;
    [NonSerialized] public Army army;
    [NonSerialized] public object data;
    [NonSerialized] public readonly List<Card> cards = new List<Card>();
    [NonSerialized] public readonly List<RoleView> roles = new List<RoleView>();
    public int made = 1;

    // Builds the dots for the armies, then shows the given one.
    public void SetPages(object[] armies, int current)
    {
        int count = armies == null ? 0 : armies.Length;
        if (pageDots != null) pageDots.Build(count);
        if (count == 0) return;
        current = Math.Max(0, Math.Min(current, count - 1));
        if (pageDots != null) pageDots.SetIndex(current);
        ShowArmy(armies[current]);
    }

    // The page's data is the army's id.
    public static Army ArmyOf(object data)
    {
        if (!(data is int)) return data as Army;
        int id = (int)data;
        ArmyManager m = ArmyManager.GetInstance();
        foreach (Army[] set in new[] { m.armies, m.spareArmies })
            if (set != null)
                foreach (Army a in set) if (a != null && a.id == id) return a;
        return null;
    }

    public void ShowArmy(object data)
    {
        this.data = data;
        pagesShown++;
        army = ArmyOf(data);
        if (army == null)
        {
            Debug.LogWarning("army lineup: no army for the page");
            return;
        }
        PlaceFormation();
        Card leader = army.GetBeast();
        if (leaderObjects != null) leaderObjects.SetActive(leader != null);
        if (leader != null)
        {
            ResourcesManager r = ResourcesManager.get_Instance();
            if (r != null && leaderIcon != null) r.LoadBundle(RoleView.IconPrefix + leader.GetIconId(), leaderIcon);
        }
        if (leaderLevelLabel != null) leaderLevelLabel.text = leader == null ? "" : LevelPrefix + leader.GetLevel();
        BuildSlots();
    }

    // The formation's own view when the formation views have one.
    public void PlaceFormation()
    {
        if (formationView == null) return;
        GameObject formation = FormationManager.GetInstance().CreateFormationView(FormationManager.GetInstance().GetMemberCount(army.formationSid), formationView, true);
        if (formation == null) return;
        formation.transform.localPosition = FormationPlace;
        formation.transform.localScale = new Vector3(0.95f, 0.95f, 1f);
    }

    private Transform Anchor(int position)
    {
        return formationView == null ? null : formationView.transform.Find(position.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    private RoleView MakeRole(Transform parent, Card card)
    {
        GameObject o = UIToolkitUtil.AddChild(parent.gameObject, rolePrefab);
        o.SetActive(true);
        o.transform.localScale = RoleScale;
        RoleView role = o.GetComponent<RoleView>();
        if (role != null && card != null)
        {
            role.suppressInTeamMark = true;
            role.Init(card, ownerWindow, null);
        }
        if (role != null) roles.Add(role);
        return role;
    }

    public void BuildSlots()
    {
        if (army == null || formationView == null) return;
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; i < Army.Slots; i++)
        {
            string uid = army.mainUids != null && i < army.mainUids.Length ? army.mainUids[i] : null;
            int position = army.GetFormationPositionAt(i);
            if (Army.IsFilled(uid))
            {
                if (rolePrefab == null) continue;
                Card card = storage.GetCard(uid);
                RoleView role = MakeRole(formationView.transform, card);
                if (card != null) cards.Add(card);
                Transform anchor = Anchor(position);
                if (anchor == null)
                {
                    Debug.LogError(MissingAnchorLine + position);
                    continue;
                }
                if (role != null) role.transform.localPosition = new Vector3(anchor.localPosition.x, anchor.localPosition.y * 0.5f, 0);
                PlaceSecondCard(i, anchor);
            }
            else if (position != -1)
            {
                Transform anchor = Anchor(position);
                if (anchor != null) PlaceSecondCard(i, anchor);
            }
        }
        Transform power = formationView.transform.Find(PowerLabelName);
        UITextLabel label = power == null ? null : power.GetComponent<UITextLabel>();
        if (label != null) label.text = army.GetCombatPower().ToString();
    }

    public void PlaceSecondCard(int i, Transform anchor)
    {
        string uid = army.substituteUids != null && i < army.substituteUids.Length ? army.substituteUids[i] : null;
        if (!Army.IsFilled(uid) || rolePrefab == null || anchor == null) return;
        Transform parent = formationView.transform.Find(SecondParentName);
        RoleView role = MakeRole(parent == null ? formationView.transform : parent, StorageManager.GetInstance().GetCard(uid));
        if (role != null) role.transform.localPosition = new Vector3(anchor.localPosition.x, -0.2f, 0);
    }
}
