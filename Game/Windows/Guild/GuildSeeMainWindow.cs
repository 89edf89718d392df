// Another guild's main screen, to look at: its name, level and texts and
// its four buildings by level, the way to its members, with the apply
// button for a player who has no guild. Nothing here changes the guild.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildSeeMainWindow : WindowBase, IGuildJoinFollower
{
    public const string CloseName = "close";
    public const string RulesName = "rules";
    public const string ApplyName = "apply";
    public const string MembersName = "members";
    public const string LevelPrefix = "Lv.";
    public const string RulesTextKey = "guild_rules";
    // The level and the leader are said in words, as the guild's own
    // information says them.
    public const string LevelTextKey = "guild_see_level";
    public const string LeaderTextKey = GuildInfoWindow.LeaderTextKey;

    public GuildApplyButton applyButton;
    public GameObject hallButton;
    public GameObject developButton;
    public GameObject thirdButton;
    public GameObject shopButton;
    public GameObject levelMarker;
    public UITextLabel levelLabel;
    public UITextLabel firstTextLabel;
    public UITextLabel secondTextLabel;
    [NonSerialized] public GuildRankInfo viewedGuild;

    private GameObject[] Buttons { get { return new[] { hallButton, developButton, thirdButton, shopButton }; } }

    public void Init(GuildRankInfo guild)
    {
        viewedGuild = guild;
        if (guild == null) return;
        SetTitle(guild.name);
        if (titleLabel != null) titleLabel.markupEnabled = false;
        TextTableManager texts = TextTableManager.GetInstance();
        if (levelLabel != null) levelLabel.text = texts.GetTextWithOneArg(LevelTextKey, guild.value1.ToString());
        GuildText.ShowPlain(firstTextLabel, guild.text3);
        GuildText.ShowPlain(secondTextLabel, string.IsNullOrEmpty(guild.text7) ? "" : texts.GetTextWithOneArg(LeaderTextKey, guild.text7));
        if (applyButton != null)
        {
            applyButton.SetGuild(guild);
            applyButton.gameObject.SetActive(GuildManager.GetInstance().guild == null);
        }
        SetupBuilding(hallButton, GuildManager.HallKey);
        SetupBuilding(developButton, GuildManager.DevelopKey);
        SetupBuilding(thirdButton, GuildManager.ThirdKey);
        SetupBuilding(shopButton, GuildManager.ShopKey);
    }

    // The building's caption, picture and tint by the viewed guild's level.
    public void SetupBuilding(GameObject button, string key)
    {
        if (button == null || viewedGuild == null) return;
        GuildMainWindow.ShowBuilding(button, key, viewedGuild.GetValue(key), levelMarker);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(GuildMainWindow.BackgroundName);
        foreach (GameObject b in Buttons) if (b != null) b.SetActive(true);
    }

    public override void OnCloseBegin()
    {
        base.OnCloseBegin();
        foreach (GameObject b in Buttons) if (b != null) b.SetActive(false);
    }

    // Shown again after a window over it (the guild's information, which
    // may apply too), the apply button says what the player's applications
    // now hold.
    public override void OnBegin()
    {
        if (applyButton != null && viewedGuild != null) applyButton.SetGuild(viewedGuild);
        MaskWindow.Unlock();
    }

    // The player is now the guild's member: nothing is left to apply for.
    public void OnGuildJoined(GuildRankInfo guild)
    {
        if (applyButton != null) applyButton.gameObject.SetActive(false);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        // The guild's rules, as the guild's own main screen shows them.
        else if (name == RulesName)
            WindowManager.get_Instance().OpenPopupWithCallback<MineDescWindow>(delegate(MineDescWindow w) { w.Fill(WindowManager.Text(RulesTextKey)); });
        else if (name == ApplyName && applyButton != null) applyButton.Apply(this);
        else if (name == MembersName && viewedGuild != null)
        {
            GuildRankInfo shown = viewedGuild;
            // The guild's information over its members, over this screen
            // kept hidden, so its back shows it again.
            PortRegistry.get_Instance().GetPort<GuildMembersOfPort>().Access(shown.guildId, delegate(List<GuildMember> members)
            {
                if (isDestroyed)
                {
                    MaskWindow.Unlock();
                    return;
                }
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildInfoWindow>(delegate(GuildInfoWindow w) { w.Init(shown, members); });
            });
        }
        else MaskWindow.Unlock();
    }
}
