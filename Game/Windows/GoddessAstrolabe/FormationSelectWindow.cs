// Choosing the formation of the team being edited: one button a formation
// the player's level offers, the chosen one marked. A choice goes into the
// team at once; the opener hears the chosen formation when the window is
// destroyed, even when nothing was chosen. This form lists the formations
// by name; the team's cards on the formation's places, the power, the
// astrolabe's bonus lines, the arrows and the list's spring belong to the
// full window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FormationSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ItemPrefix = "formation_";
    // Children of each item copied from the template, not of the window.
    public const string ItemLabelChild = "Label";
    public const string ItemMarkChild = "Chosen";

    public GameObject listRoot;
    public GameObject formationItemPrefab;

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
        FormationSelectWindow self = this;
        onDestroyCallbacks.Add(delegate
        {
            Action<int> call = self.onChosen;
            self.onChosen = null;
            if (call != null) call(self.chosenFormationSid);
        });
    }

    private void BuildItems()
    {
        foreach (GameObject o in items) if (o != null) Destroy(o);
        items.Clear();
        if (listRoot == null || formationItemPrefab == null) return;
        FormationSampleManager table = FormationSampleManager.GetInstance();
        for (int i = 0; i < formationSids.Count; i++)
        {
            GameObject item = UIToolkitUtil.AddChild(listRoot, formationItemPrefab);
            item.SetActive(true);
            item.name = ItemPrefix + i;
            ButtonBase button = item.GetComponent<ButtonBase>();
            if (button != null) button.SetOwnerWindow(this);
            Transform label = item.transform.Find(ItemLabelChild);
            FormationSample sample = null;
            try { sample = table.GetSample(formationSids[i]); }
            catch (ConfigException e) { Log.Warn("formation " + formationSids[i] + " not listed: " + e.Message); }
            if (label != null && label.GetComponent<UITextLabel>() != null) label.GetComponent<UITextLabel>().text = sample == null ? "" : sample.name;
            if (formationSids[i] == chosenFormationSid) selectedIndex = i;
            items.Add(item);
        }
        ShowChosen();
        UIChildLayout layout = listRoot.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    private void ShowChosen()
    {
        for (int i = 0; i < items.Count; i++)
        {
            Transform mark = items[i] == null ? null : items[i].transform.Find(ItemMarkChild);
            if (mark != null) mark.gameObject.SetActive(formationSids[i] == chosenFormationSid);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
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
            }
        }
        MaskWindow.Unlock();
    }
}
