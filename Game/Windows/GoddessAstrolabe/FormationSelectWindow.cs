// Choosing the formation of the team being edited: one button a formation
// the player's level offers, the chosen one marked. A choice goes into the
// team at once; the opener hears the chosen formation when the window is
// destroyed, even when nothing was chosen. The formations are listed with
// their names and the positions they use, over the team's combat power;
// the arrows step the selection. The team's cards on the formation's
// places, the astrolabe's bonus lines and the list's spring are not drawn.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FormationSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ItemPrefix = FormationListView.ItemPrefix;
    public const string LeftName = "left";
    public const string RightName = "right";

    public GameObject listRoot;
    public FormationListView formationList;
    public UITextLabel powerLabel;

    [NonSerialized] public Action<int> onChosen;
    [NonSerialized] public Army army;
    [NonSerialized] public int chosenFormationSid;
    [NonSerialized] public int selectedIndex = -1;
    [NonSerialized] public readonly List<int> formationSids = new List<int>();
    [NonSerialized] public readonly List<GameObject> items = new List<GameObject>();

    public void Init(Action<int> chosen, int formationSid)
    {
        onChosen = chosen;
        chosenFormationSid = formationSid;
        army = ArmyManager.GetInstance().workingArmy;
        formationSids.Clear();
        formationSids.AddRange(FormationManager.GetInstance().GetAvailableFormations());
        BuildItems();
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

    private void ShowTeam()
    {
        if (powerLabel != null) powerLabel.text = army == null ? "0" : army.GetCombatPower().ToString();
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

    public override void OnBegin() { MaskWindow.Unlock(); }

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
            }
        }
        MaskWindow.Unlock();
    }
}
