// Choosing the formation of the team being edited: one button a formation
// the player's level offers, the chosen one marked. A choice goes into the
// team at once; the opener hears the chosen formation when the window is
// destroyed, even when nothing was chosen. The formations are listed with
// their names and the positions they use, over the team's combat power and
// the astrolabe's three bonus lines; the team's cards stand as heads on the
// chosen formation's places (a place no card holds says it is empty, so the
// board shows where a team not yet chosen stands; the board's places the
// formation does not use are drawn faint), and the arrows step the
// selection, which the clipped list springs to the middle.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FormationSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ItemPrefix = FormationListView.ItemPrefix;
    public const string LeftName = "left";
    public const string RightName = "right";
    public const string EmptyPlaceKey = "formation_empty_place";

    public GameObject listRoot;
    // The clipped panel the items are children of; it springs sideways.
    public UIPanel listPanel;
    public const float ScrollStrength = 5f;
    // How far left the panel may go.
    public const float ScrollLimit = 899f;
    public FormationListView formationList;
    public UITextLabel powerLabel;
    public UITextLabel[] bonusLabels = new UITextLabel[0];
    public GameObject memberRoot;
    public GameObject memberPrefab;
    // The board's battle positions, the first at index 0.
    public Transform[] positionAnchors = new Transform[0];

    [NonSerialized] public Action<int> onChosen;
    [NonSerialized] public Army army;
    [NonSerialized] public int chosenFormationSid;
    [NonSerialized] public int selectedIndex = -1;
    [NonSerialized] public readonly List<int> formationSids = new List<int>();
    [NonSerialized] public readonly List<GameObject> items = new List<GameObject>();
    // One head a team place, made once.
    [NonSerialized] public GameObject[] memberHeads;

    public static readonly string[] BonusKeys = { "formation_bonus_1", "formation_bonus_2", "formation_bonus_3" };

    public void Init(Action<int> chosen, int formationSid)
    {
        onChosen = chosen;
        chosenFormationSid = formationSid;
        army = ArmyManager.GetInstance().workingArmy;
        formationSids.Clear();
        formationSids.AddRange(FormationManager.GetInstance().GetAvailableFormations());
        BuildItems();
        ShowBonuses();
        ShowTeam();
        FormationSelectWindow self = this;
        onDestroyCallbacks.Add(delegate
        {
            Action<int> call = self.onChosen;
            self.onChosen = null;
            if (call != null) call(self.chosenFormationSid);
        });
    }

    // The list view makes one item a formation; a formation the table lacks
    // is listed without a name.
    private void BuildItems()
    {
        items.Clear();
        FormationListView list = formationList;
        if (list == null) return;
        FormationSampleManager table = FormationSampleManager.GetInstance();
        List<FormationSample> entries = new List<FormationSample>();
        for (int i = 0; i < formationSids.Count; i++)
        {
            FormationSample sample = null;
            try { sample = table.GetSample(formationSids[i]); }
            catch (ConfigException e) { Log.Warn("formation " + formationSids[i] + " not listed: " + e.Message); }
            entries.Add(sample ?? new FormationSample { sid = formationSids[i] });
            if (formationSids[i] == chosenFormationSid) selectedIndex = i;
        }
        list.Fill(entries, 0, this);
        foreach (FormationItemView v in list.items) items.Add(v.gameObject);
    }

    // Line k: the astrolabe's star group k + 1; a record not yet served
    // counts as 0.
    private void ShowBonuses()
    {
        string[] lines = BonusTexts();
        for (int k = 0; k < bonusLabels.Length && k < lines.Length; k++)
            if (bonusLabels[k] != null) bonusLabels[k].text = lines[k];
    }

    // Each line is a star group's bonus, the attribute it raises named and
    // counted as the astrolabe's summary does.
    public static string[] BonusTexts()
    {
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        CardAttr[] flats = { astrolabe.GetFlatBonus1(), astrolabe.GetFlatBonus2(), astrolabe.GetFlatBonus3() };
        CardAttr[] percents = { astrolabe.GetPercentBonus1(), astrolabe.GetPercentBonus2(), astrolabe.GetPercentBonus3() };
        string[] lines = new string[BonusKeys.Length];
        for (int k = 0; k < lines.Length; k++)
        {
            int amount;
            float share;
            GoddessAstrolabeInfoWindow.AttrAmount(GoddessAstrolabeInfoWindow.SideAttributes[k], flats[k], percents[k], out amount, out share);
            lines[k] = BonusLine(k, amount, share);
        }
        return lines;
    }

    public static string BonusLine(int k, int flat, float percent)
    {
        return TextTableManager.GetInstance().GetTextWithTwoArgs(BonusKeys[k],
            flat.ToString(System.Globalization.CultureInfo.InvariantCulture), percent.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    private void ShowTeam()
    {
        if (powerLabel != null) powerLabel.text = army == null ? "0" : army.GetCombatPower().ToString();
        if (memberHeads == null) MakeHeads();
        int[] places = PlacesOf(FindSample(chosenFormationSid), memberHeads.Length, positionAnchors.Length);
        for (int j = 0; j < memberHeads.Length; j++)
        {
            GameObject head = memberHeads[j];
            if (head == null) continue;
            head.SetActive(places[j] >= 0);
            if (places[j] >= 0 && positionAnchors[places[j]] != null) head.transform.position = positionAnchors[places[j]].position;
        }
        ShowBoardPlaces(places);
    }

    // How strongly an unused place of the board is drawn: a faint outline,
    // so that the places the formation uses, a card or "Empty" in each,
    // stand out from the board's others.
    public const float UnusedPlaceAlpha = 0.2f;

    // Each board place drawn in full when a slot of the team stands on it
    // under the chosen formation, faint otherwise.
    private void ShowBoardPlaces(int[] places)
    {
        bool[] used = UsedPlaces(places, positionAnchors.Length);
        for (int k = 0; k < positionAnchors.Length; k++)
        {
            UIWidget frame = positionAnchors[k] == null ? null : positionAnchors[k].GetComponent<UIWidget>();
            if (frame != null) frame.alpha = used[k] ? 1f : UnusedPlaceAlpha;
        }
    }

    // Which board places a slot stands on, from the slots' places (-1 none).
    public static bool[] UsedPlaces(int[] places, int boardPlaces)
    {
        bool[] used = new bool[Math.Max(0, boardPlaces)];
        if (places != null)
            foreach (int p in places)
                if (p >= 0 && p < used.Length) used[p] = true;
        return used;
    }

    // The board place of each team slot under a formation: its position less
    // one, -1 (hidden) for an unused slot, a slot the formation does not list
    // or a position past the board.
    public static int[] PlacesOf(FormationSample sample, int slots, int boardPlaces)
    {
        int[] places = new int[slots];
        for (int j = 0; j < slots; j++)
        {
            int p = sample == null || sample.positions == null || j >= sample.positions.Length ? -1 : sample.positions[j] - 1;
            places[j] = p >= 0 && p < boardPlaces ? p : -1;
        }
        return places;
    }

    private static FormationSample FindSample(int sid)
    {
        try { return FormationSampleManager.GetInstance().GetSample(sid); }
        catch (ConfigException) { return null; }
    }

    // A head for each of the team's cards at its place in the team, and an
    // empty head for each place without one.
    private void MakeHeads()
    {
        memberHeads = new GameObject[Army.Slots];
        string[] uids = army == null ? null : army.mainUids;
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; uids != null && i < uids.Length && i < memberHeads.Length; i++)
        {
            Card card = Army.IsFilled(uids[i]) ? storage.GetCard(uids[i]) : null;
            if (card != null) memberHeads[i] = MakeHead(card, i);
        }
        for (int i = 0; i < memberHeads.Length; i++)
            if (memberHeads[i] == null) memberHeads[i] = MakeHead(null, i);
    }

    private GameObject MakeHead(Card card, int slot)
    {
        if (memberRoot == null || memberPrefab == null) return null;
        GameObject head = UIToolkitUtil.AddChild(memberRoot, memberPrefab);
        head.name = HeadPrefix + slot;
        head.SetActive(true);
        CardHeadItem item = head.GetComponent<CardHeadItem>();
        if (item != null) item.SetCard(card);
        if (card == null && item != null && item.nameLabel != null)
        {
            item.nameLabel.gameObject.SetActive(true);
            item.nameLabel.text = WindowManager.Text(EmptyPlaceKey);
        }
        return head;
    }

    public const string HeadPrefix = "head_";

    // Puts a sample into the first group whose first entry has its name, or
    // into a new group of its own at the end.
    public static void AddToGroupList(List<List<FormationSample>> groups, FormationSample sample)
    {
        if (groups == null || sample == null) return;
        foreach (List<FormationSample> group in groups)
            if (group != null && group.Count > 0 && group[0] != null && group[0].name == sample.name)
            {
                group.Add(sample);
                return;
            }
        groups.Add(new List<FormationSample> { sample });
    }

    // The right arrow stops one short of the last item: its bound is the
    // list's child count less two.
    public void StepSelection(int step)
    {
        int count = listRoot != null ? listRoot.transform.childCount : items.Count;
        if (step < 0 && selectedIndex > 0) selectedIndex--;
        else if (step > 0 && selectedIndex < count - 2) selectedIndex++;
    }

    private void ShowChosen()
    {
        FormationListView list = formationList;
        if (list != null) list.SetSelected(chosenFormationSid);
    }

    public override void OnBegin()
    {
        ScrollToSelected();
        MaskWindow.Unlock();
    }

    // The panel springs so that the selected item comes to its middle, its
    // local x kept between -899 and 0.
    public void ScrollToSelected()
    {
        UIPanel panel = listPanel;
        if (panel == null || selectedIndex < 0 || selectedIndex >= panel.transform.childCount) return;
        Vector3[] corners = panel.worldCorners;
        Transform t = panel.transform;
        Vector3 centre = t.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
        Vector3 child = t.InverseTransformPoint(t.GetChild(selectedIndex).position);
        Vector3 offset = ClampScroll(t.localPosition.x, child - centre);
        UISpringMover.Begin(panel.gameObject, t.localPosition - offset, ScrollStrength);
    }

    // The offset the panel moves back by: none past its right end, at most
    // to -899 past its left.
    public static Vector3 ClampScroll(float x, Vector3 offset)
    {
        if (x - offset.x > 0) return new Vector3(x, 0, 0);
        if (x - offset.x < -ScrollLimit) return new Vector3(x + ScrollLimit, 0, 0);
        return offset;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        if (buttonName == LeftName || buttonName == RightName)
        {
            StepSelection(buttonName == LeftName ? -1 : 1);
            ScrollToSelected();
            MaskWindow.Unlock();
            return;
        }
        if (buttonName != null && buttonName.StartsWith(ItemPrefix, StringComparison.Ordinal))
        {
            int i = GameUtil.ParseInt(buttonName.Substring(ItemPrefix.Length));
            if (i >= 0 && i < formationSids.Count && formationSids[i] != chosenFormationSid)
            {
                chosenFormationSid = formationSids[i];
                if (army != null) army.formationSid = chosenFormationSid;
                selectedIndex = i;
                ShowChosen();
                ShowTeam();
                ScrollToSelected();
            }
        }
        MaskWindow.Unlock();
    }
}
