// The guild's buildings, a row each with its name and level, what it does, the next
// level's cost and hall requirement and its build or upgrade, and the
// guild's funds. Its back sends the guild's home below it to its first tab.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildBuildWindow : WindowBase
{
    public const string BackName = "back";
    public const string FundsTextKey = GuildBrifeInfoWindow.FundsTextKey;

    public GuildBuildList buildList;
    public GameObject rowPrefab;
    public UITextLabel fundsLabel;
    [NonSerialized] public Action openerCallback;

    public void Init(Action callback)
    {
        openerCallback = callback;
        ShowFunds();
        if (buildList == null) return;
        buildList.ownerWindow = this;
        buildList.Init();
    }

    public void ShowFunds()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (fundsLabel != null) fundsLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(FundsTextKey, (g == null ? 0 : g.funds).ToString());
    }

    public override void Refresh() { Init(openerCallback); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != BackName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuildMainJoinWindow home = previousWindow as GuildMainJoinWindow;
        CloseWindow();
        if (home != null && !home.isDestroyed) home.SwitchTab(GuildMainJoinWindow.InfoTab);
    }
}

// The buildings of the guild table, a row each from the row prefab of the
// build window that owns the list.
public class GuildBuildList : ScrollItemContainer
{
    [NonSerialized] public List<string> buildings = new List<string>();

    public void Init()
    {
        buildings = new List<string>(GuildMainJoinWindow.BuildingKeys);
        // A reload of the same count keeps its rows: they are filled again
        // here, so a build's reply shows the new level at once.
        RefillAll();
        Reload(buildings.Count);
    }

    public override void CreateItem(int i)
    {
        if (buildings == null || i < 0 || i >= buildings.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            GuildBuildWindow owner = ownerWindow as GuildBuildWindow;
            if (owner == null || owner.rowPrefab == null)
            {
                EngineLog.LogWarning("guild buildings: owner " + (ownerWindow == null ? "(none)" : ownerWindow.GetType().Name) + " holds no row prefab");
                return;
            }
            MakeItem(i, owner.rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || buildings == null || index < 0 || index >= buildings.Count) return;
        item.name = (index + 1).ToString();
        GuildBuildItem row = item.GetComponent<GuildBuildItem>();
        if (row == null) return;
        if (row.buildButton != null) row.buildButton.SetOwnerWindow(ownerWindow as WindowBase);
        GuildSampleManager table = GuildSampleManager.GetInstance();
        int id = GameUtil.ParseInt(buildings[index]);
        if (table.IsRowMissing(id) && !table.IsSampleCreated(id))
        {
            EngineLog.LogWarning("guild buildings: the guild table has no building " + buildings[index]);
            item.SetActive(false);
            return;
        }
        row.SetData(table.GetSample(id), Init);
    }
}

// One building: its name and level, description, the next level's cost and
// the hall level it needs, or the maximum mark once it is at its top.
public class GuildBuildItem : MonoBehaviour
{
    public const string UpgradeTextKey = "guild_building_upgrade_action";
    public const string BuildTextKey = "guild_building_build_action";
    public const string RequirementTextKey = "guild_building_needs_hall";
    public const string NoRequirementTextKey = "guild_building_needs_no_hall";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel descriptionLabel;
    public UITextLabel requirementLabel;
    public GameObject requirementObject;
    public UITextLabel costLabel;
    public GuildBuildButton buildButton;
    public UIAtlasSprite sprite;
    public GameObject costRow;
    public GameObject maxMark;
    [NonSerialized] public GuildSample sample;
    [NonSerialized] public Action reload;

    public void SetData(GuildSample building, Action callback)
    {
        sample = building;
        reload = callback;
        Fill();
    }

    // A cost or requirement list that ends before the maximum level ends
    // the building there.
    public int TopLevel
    {
        get
        {
            if (sample == null) return 0;
            int top = sample.maxLevel;
            if (sample.levelValues == null || sample.levelValues.Length < top) top = sample.levelValues == null ? 0 : sample.levelValues.Length;
            if (sample.levelRequirements == null || sample.levelRequirements.Count < top) top = sample.levelRequirements == null ? 0 : sample.levelRequirements.Count;
            return top;
        }
    }

    public void Fill()
    {
        if (sample == null) return;
        GuildManager m = GuildManager.GetInstance();
        string sid = sample.sid.ToString();
        int level = m.GetBuildingLevel(sid);
        bool below = level >= 0 && level < TopLevel;
        if (buildButton != null)
        {
            buildButton.gameObject.SetActive(below);
            if (below)
            {
                bool funds = m.guild != null && m.guild.funds >= sample.levelValues[level];
                bool hall = m.GetBuildingLevel(GuildManager.HallKey) >= sample.levelRequirements[level];
                // Shut while the funds or the hall fall short, and a tap on
                // it says which.
                buildButton.offText = funds && hall ? null
                    : TextTableManager.GetInstance().GetTextWithOneArg(funds ? GuildManager.HallLowTextKey : GuildManager.FundsShortTextKey, sample.levelRequirements[level]);
                buildButton.SetDisabled(!(funds && hall));
            }
            buildButton.SetLabel(WindowManager.Text(level < 1 ? BuildTextKey : UpgradeTextKey));
            buildButton.reload = reload;
            buildButton.SetData(level, sid, sample.name);
        }
        if (nameLabel != null) nameLabel.text = sample.name;
        if (descriptionLabel != null) descriptionLabel.text = sample.text3;
        Show(costRow, below);
        Show(maxMark, !below);
        bool isHall = sid == GuildManager.HallKey;
        Show(requirementObject, below && !isHall);
        if (below)
        {
            // A level that asks no hall level says so, not "level 0".
            int needs = sample.levelRequirements[level];
            if (!isHall && requirementLabel != null)
                requirementLabel.text = needs > 0 ? TextTableManager.GetInstance().GetTextWithOneArg(RequirementTextKey, needs) : WindowManager.Text(NoRequirementTextKey);
            if (costLabel != null) costLabel.text = sample.levelValues[level].ToString();
        }
        if (levelLabel != null) levelLabel.text = GuildMainWindow.LevelPrefix + level;
        if (sprite != null)
        {
            sprite.spriteName = "";
            sprite.gameObject.SetActive(true);
        }
    }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}

// A building's build (level 0) or upgrade: the guild manager's check, then
// a question; the confirmed answer sends the request, whose reply shows the
// guild's funds in the build window and reloads the rows.
public class GuildBuildButton : ButtonBase
{
    public const string BuildQuestionTextKey = "guild_building_build_question";
    public const string UpgradeQuestionTextKey = "guild_building_upgrade_question";
    public const int QuestionSound = 600055;

    public UITextLabel label;
    [NonSerialized] public string sid = "";
    [NonSerialized] public string buildingName = "";
    [NonSerialized] public Action reload;
    [NonSerialized] public int level;

    public void SetData(int level, string sid, string name)
    {
        this.level = level;
        this.sid = sid ?? "";
        buildingName = name ?? "";
    }

    public void SetLabel(string text) { if (label != null) label.text = text; }

    public bool ShowsUpgrade { get { return label != null && label.text == WindowManager.Text(GuildBuildItem.UpgradeTextKey); } }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (string.IsNullOrEmpty(sid) || !GuildManager.GetInstance().CanUpgradeBuilding(sid, level))
        {
            MaskWindow.Unlock();
            return;
        }
        string question = TextTableManager.GetInstance().GetTextWithOneArg(level > 0 ? UpgradeQuestionTextKey : BuildQuestionTextKey, buildingName);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            SoundManager.GetInstance().PlaySound(QuestionSound);
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), question, OnAnswer);
        });
    }

    public void OnAnswer(MessageHandle answer)
    {
        if (answer == null || answer.resultCode == 0) return;
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(sid));
        if (level < 0 || level >= sample.levelValues.Length) return;
        int cost = sample.levelValues[level];
        GuildBuildWindow owner = ownerWindow as GuildBuildWindow;
        Action shown = delegate { if (owner != null && !owner.isDestroyed) owner.ShowFunds(); };
        Action again = reload;
        Action first = delegate
        {
            if (again != null) again();
            MaskWindow.Unlock();
        };
        PortRegistry ports = PortRegistry.get_Instance();
        if (ShowsUpgrade) ports.GetPort<GuildBuildUpgradePort>().Access(sid, cost, first, shown);
        else ports.GetPort<GuildBuildUpPort>().Access(sid, cost, first, shown);
    }
}
