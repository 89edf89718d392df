// One guild building's next level: its cost in guild funds, the hall level
// it needs, and the action that builds it (level 0) or raises it. A refused
// action is told by the guild manager and sends nothing; a reply refreshes
// the window in place and queues the building's level-up effect on the
// guild's main screen, which plays it when this window goes.
using System;
using NuvraEngine;

public class GuildBuildLevelUpWindow : WindowBase
{
    public const string ActionName = "action";
    public const string CloseName = "close";
    public const string MaxLevelText = "This building has reached its highest level.";
    public const string UpgradeTextKey = "guild_building_upgrade_action";
    public const string BuildTextKey = "guild_building_build_action";
    public const string RequirementTextKey = "guild_building_requirement";
    public const string RequirementMetTextKey = "guild_building_requirement_met";
    public const string RequirementUnmetTextKey = "guild_building_requirement_unmet";
    public const int ActionSound = 600055;
    public static readonly Vector3 MaxLevelActionPosition = new Vector3(0f, -3f, 0f);

    public UITextLabel costLabel;
    public UITextLabel fundsLabel;
    public UIWidget buildingImage;
    public GameObject requirementRow;
    public GameObject costRow;
    public UITextLabel requirementCaption;
    public UITextLabel requirementLabel;
    public UITextLabel nameLabel;
    public UITextLabel actionLabel;
    public GameObject hallOnlyObject;
    // Optional: the action's button, shut while the guild cannot take it.
    public ButtonBase actionButton;
    [NonSerialized] public Action openCallback;
    [NonSerialized] public GuildSample sample;
    [NonSerialized] public int level;

    private string Key { get { return sample == null ? "" : sample.sid.ToString(); } }
    private bool IsHall { get { return Key == GuildManager.HallKey; } }
    private bool AtMax { get { return sample == null || level >= sample.maxLevel || level >= sample.levelValues.Length; } }

    public void Init(GuildSample building, Action callback)
    {
        sample = building;
        openCallback = callback;
        Refresh();
    }

    public override void Refresh()
    {
        if (sample == null) return;
        GuildManager m = GuildManager.GetInstance();
        level = m.GetBuildingLevel(Key);
        if (fundsLabel != null) fundsLabel.text = (m.guild == null ? 0 : m.guild.funds).ToString();
        Show(requirementRow, !IsHall && !AtMax);
        Show(hallOnlyObject, IsHall);
        if (!IsHall && !AtMax && level < sample.levelRequirements.Count)
        {
            if (requirementCaption != null) requirementCaption.text = WindowManager.Text(RequirementTextKey);
            // The needed level says whether the hall has it already.
            int needed = sample.levelRequirements[level];
            int hall = m.GetBuildingLevel(GuildManager.HallKey);
            if (requirementLabel != null)
                requirementLabel.text = hall >= needed ? TextTableManager.GetInstance().GetTextWithOneArg(RequirementMetTextKey, needed)
                                                       : TextTableManager.GetInstance().GetTextWithTwoArgs(RequirementUnmetTextKey, needed, hall);
        }
        // The action is shut, and says why when tapped, while the guild cannot take it.
        if (actionButton != null)
        {
            string why = AtMax ? null : Refusal(m, sample, level);
            actionButton.offText = why;
            actionButton.SetDisabled(why != null);
        }
        if (!AtMax)
        {
            Show(costRow, true);
            if (costLabel != null) costLabel.text = sample.levelValues[level].ToString();
            if (actionLabel != null) actionLabel.text = WindowManager.Text(level >= 1 ? UpgradeTextKey : BuildTextKey);
        }
        else
        {
            Show(costRow, false);
            if (actionLabel != null)
            {
                actionLabel.text = MaxLevelText;
                actionLabel.transform.localPosition = MaxLevelActionPosition;
            }
        }
        if (nameLabel != null) nameLabel.text = sample.name + " " + GuildMainWindow.LevelPrefix + level;
        if (buildingImage != null)
        {
            buildingImage.transform.localPosition = GetIconOffset(Key);
            int side = IsHall ? 130 : 170;
            buildingImage.width = side;
            buildingImage.height = side;
            // The same look of the level as the main screen's button.
            if (buildingImage is UITextureImage)
                ResourcesManager.get_Instance().LoadBundle(GetImagePath(Key, sample, level), (UITextureImage)buildingImage);
        }
    }

    // Why the guild cannot build or raise the building now, or null when it can.
    public static string Refusal(GuildManager m, GuildSample sample, int level)
    {
        if (sample == null || level < 0 || level >= sample.levelValues.Length || level >= sample.levelRequirements.Count) return null;
        TextTableManager texts = TextTableManager.GetInstance();
        if (m.GetBuildingLevel(GuildManager.HallKey) < sample.levelRequirements[level])
            return texts.GetTextWithOneArg(GuildManager.HallLowTextKey, sample.levelRequirements[level]);
        if (m.guild == null || m.guild.funds < sample.levelValues[level]) return texts.GetText(GuildManager.FundsShortTextKey);
        return null;
    }

    // The building's button on the main screen, by its key: the picture's
    // name starts with it.
    public static string ButtonName(string key)
    {
        if (key == GuildManager.HallKey) return GuildMainWindow.HallName;
        if (key == GuildManager.DevelopKey) return GuildMainWindow.DevelopName;
        if (key == GuildManager.ShopKey) return GuildMainWindow.ShopName;
        if (key == GuildManager.ThirdKey) return GuildMainWindow.ThirdName;
        return "";
    }

    public static string GetImagePath(string key, GuildSample sample, int level)
    {
        return GuildMainWindow.PicturePrefix + ButtonName(key) + GuildMainWindow.LevelImage(sample, level);
    }

    public static Vector3 GetIconOffset(string key)
    {
        if (key == GuildManager.HallKey) return new Vector3(-11f, 51f, 0f);
        if (key == GuildManager.DevelopKey) return new Vector3(-12f, 12f, 0f);
        if (key == GuildManager.ShopKey) return new Vector3(-5f, 9f, 0f);
        if (key == GuildManager.ThirdKey) return new Vector3(-33f, 27f, 0f);
        return Vector3.zero;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        try
        {
            if (name == CloseName) CloseWindow();
            else if (name == ActionName)
            {
                if (openCallback != null) openCallback();
                DoBuildOrUpgrade();
            }
            else MaskWindow.Unlock();
        }
        catch (Exception e)
        {
            EngineLog.LogError("guild building: " + e);
            MaskWindow.Unlock();
        }
    }

    public void DoBuildOrUpgrade()
    {
        if (sample == null || !GuildManager.GetInstance().CanUpgradeBuilding(Key, level)) return;
        SoundManager.GetInstance().PlaySound(ActionSound);
        OnConfirm(1);
    }

    // No box asks first: the action is its own confirmation.
    public void OnConfirm(int button)
    {
        if (button == 0) return;
        int cost = sample.levelValues[level];
        PortRegistry ports = PortRegistry.get_Instance();
        if (level >= 1) ports.GetPort<GuildBuildUpgradePort>().Access(Key, cost, OnUpgraded, null);
        else ports.GetPort<GuildBuildUpPort>().Access(Key, cost, OnBuilt, null);
    }

    public void OnUpgraded() { AfterReply(); }
    public void OnBuilt() { AfterReply(); }

    private void AfterReply()
    {
        if (!isDestroyed) Refresh();
        GuildMainWindow main = GuildManager.GetInstance().mainWindow;
        if (main != null && !main.isDestroyed) main.QueueUpgradeEffect(Key, level);
        MaskWindow.Unlock();
    }

    // The hall's window is opened from the hall's information, not from the
    // main screen, so no close of the main screen's plays its effect.
    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        GuildMainWindow main = GuildManager.GetInstance().mainWindow;
        if (IsHall && main != null && !main.isDestroyed) main.PlayUpgradeEffects();
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }
}
