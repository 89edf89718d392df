// The guild hall's information: the guild's text, its funds, the player's
// job and contribution; a manager raises the hall from here and sees when
// join applications wait. Its buttons close it first and open their window
// once it has gone.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildBrifeInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ApplicationsMarkText = "!";
    // The guild's funds, the player's place and his contribution, each
    // said with what it is.
    public const string FundsTextKey = "guild_brief_funds";
    public const string JobTextKey = "guild_brief_job";
    public const string ContributionTextKey = "guild_brief_contribution";
    // The guild's name and its declaration, each after its caption; both
    // are the members' own words, shown as they are.
    public const string NameCaptionKey = "guild_brief_name";
    public const string DeclarationCaptionKey = "guild_brief_declaration";

    public UITextLabel textLabel;
    public UITextLabel nameLabel;
    public UITextLabel fundsLabel;
    public UITextLabel jobLabel;
    public UITextLabel contributionLabel;
    public GameObject upgradeButton;
    public GameObject otherButton;
    public GameObject membersButton;
    public UITextLabel applicationsMark;
    [NonSerialized] public Guild guild;
    [NonSerialized] public GuildSample hallSample;
    [NonSerialized] public List<GuildApplicant> applications;

    public void Init(Guild g)
    {
        guild = g;
        hallSample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(GuildManager.HallKey));
        // The hall's window is titled as its button on the guild's home.
        SetTitle(GuildMainWindow.BuildingCaption(GuildManager.HallKey));
        if (g == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        GuildText.ShowPlain(nameLabel, texts.GetText(NameCaptionKey) + " " + g.name);
        GuildText.ShowPlain(textLabel, texts.GetText(DeclarationCaptionKey) + " " + g.declaration);
        if (fundsLabel != null) fundsLabel.text = texts.GetTextWithOneArg(FundsTextKey, g.funds.ToString());
        if (jobLabel != null) jobLabel.text = texts.GetTextWithOneArg(JobTextKey, GuildMainJoinWindow.JobText(g.position));
        if (contributionLabel != null) contributionLabel.text = texts.GetTextWithOneArg(ContributionTextKey, g.contribution.ToString());
        int hall = GuildManager.GetInstance().GetBuildingLevel(GuildManager.HallKey);
        if (upgradeButton != null) upgradeButton.SetActive(g.IsManager() && hallSample != null && hall < hallSample.maxLevel);
    }

    public void RequestApplications()
    {
        if (guild == null || !guild.IsManager()) return;
        PortRegistry.get_Instance().GetPort<GuildPendingListPort>().Access(OnApplications);
    }

    public void OnApplications()
    {
        if (isDestroyed) return;
        applications = GuildManager.GetInstance().applicants;
        if (applicationsMark == null) return;
        applicationsMark.text = ApplicationsMarkText;
        applicationsMark.gameObject.SetActive(applications != null && applications.Count > 0);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? null : button.name;
        if (button != null && button == upgradeButton)
        {
            GuildSample hall = hallSample;
            CloseThen(delegate
            {
                WindowManager.get_Instance().OpenPopupWithCallback<GuildBuildLevelUpWindow>(delegate(GuildBuildLevelUpWindow w) { w.Init(hall, null); });
            });
        }
        else if (button != null && button == otherButton) CloseThen(GuildMainJoinWindow.ReopenAtFirstTab);
        else if (button != null && button == membersButton)
            CloseThen(delegate
            {
                WindowManager.get_Instance().OpenWindowWithCallback<GuildMemberWindow>(delegate(GuildMemberWindow w) { w.Refresh(); });
            });
        else if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    private void CloseThen(Action then)
    {
        onClosedCallbacks.Add(then);
        CloseWindow();
    }
}
