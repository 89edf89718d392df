// The guild's main screen for a member: the guild's name as the title, its
// notice and message log, and its four buildings as buttons captioned and
// tinted by level. It asks for the building levels when it opens and fills
// itself from the reply; a level-up queued by the upgrade window plays when
// the screen begins again. Its buildings' and members' windows are opened
// over it, kept hidden, so their close shows it again; the home button
// opens the guild's tabbed home.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ChatName = "chat";
    public const string RulesName = "rules";
    public const string HomeName = "home";
    public const string NoticeName = "notice";
    public const string HallName = "hall";
    public const string DevelopName = "develop";
    public const string ThirdName = "third";
    public const string ShopName = "shop";
    public const string MembersName = "members";
    public const string DeclarationName = "declaration";
    public const int NoticeLimit = 44;
    public const int DeclarationLimit = 22;
    public const string NoticeTitleTextKey = "guild_notice_title";
    public const string DeclarationTitleTextKey = "guild_declaration_title";
    public const string ImageChild = "Image";
    public const string CaptionChild = "Caption";
    public const string EffectChild = "EffectAnchor";
    public const string LevelPrefix = "Lv.";
    public const string BackgroundName = "bg_guild";
    public const int UpgradeSound = 600063;
    public const float EffectDelay = 0.5f;
    public const string RulesTextKey = "guild_rules";
    public const string NotBuiltTextKey = "guild_not_built";
    public const string NoWindowTextKey = "guild_window_missing";
    public static readonly Color BuiltColour = Color.white;
    public static readonly Color UnbuiltColour = new Color(0f, 0f, 1f, 1f);
    public static readonly Color BuiltPressedColour = new Color(0.5f, 0.5f, 0.5f, 1f);

    public UITextLabel noticeLabel;
    public GuildLinesView messageView;
    public GameObject hallButton;
    public GameObject thirdButton;
    public GameObject developButton;
    public GameObject shopButton;
    public GameObject managerGroup;
    public GameObject applicationMark;
    public GameObject chatMark;
    public GameObject upgradeEffectPrefab;
    // The guild value as the player-state push last gave it.
    [NonSerialized] public string valueLabel = "";
    [NonSerialized] public Guild guild;
    [NonSerialized] public Dictionary<string, int> shownLevels = new Dictionary<string, int>();
    [NonSerialized] public List<string> pendingEffects = new List<string>();

    private static GuildManager Guilds { get { return GuildManager.GetInstance(); } }

    public void Init()
    {
        GuildManager m = Guilds;
        m.messageListener = null;
        m.mainWindow = this;
        PortRegistry.get_Instance().GetPort<GuildBuildingListPort>().Access(OnBuildingLevels);
    }

    public void OnBuildingLevels()
    {
        if (isDestroyed) return;
        guild = Guilds.guild;
        ownListener = delegate { RefreshMessages(); };
        Guilds.messageListener = ownListener;
        RefreshMessages();
        if (guild != null)
        {
            SetTitle(guild.name);
            if (titleLabel != null) titleLabel.markupEnabled = false;
            GuildText.ShowPlain(noticeLabel, guild.notice);
        }
        if (managerGroup != null) managerGroup.SetActive(guild != null && guild.IsManager());
        SetupBuilding(hallButton, GuildManager.HallKey);
        SetupBuilding(developButton, GuildManager.FourthKey);
        SetupBuilding(thirdButton, GuildManager.SkillHallKey);
        SetupBuilding(shopButton, GuildManager.ShopKey);
        RefreshApplicationMark();
        MaskWindow.Unlock();
    }

    public void RefreshMessages()
    {
        if (messageView == null || isDestroyed) return;
        List<string> lines = new List<string>();
        Guild g = Guilds.guild;
        if (g != null) foreach (GuildMsg msg in g.messages) if (msg != null) lines.Add(msg.text ?? "");
        messageView.ShowLines(lines);
    }

    public void RefreshApplicationMark()
    {
        if (guild == null || !guild.IsManager() || applicationMark == null) return;
        applicationMark.SetActive(Guilds.applicants != null && Guilds.applicants.Count > 0);
    }

    public GameObject GetBuildingButton(string key)
    {
        if (key == GuildManager.HallKey) return hallButton;
        if (key == GuildManager.FourthKey) return developButton;
        if (key == GuildManager.SkillHallKey) return thirdButton;
        if (key == GuildManager.ShopKey) return shopButton;
        return null;
    }

    // The caption is the building's name and level; its picture is white
    // once built and blue before (a missing level is level 0).
    public void SetupBuilding(GameObject button, string key)
    {
        if (button == null) return;
        int level = Guilds.GetBuildingLevel(key);
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        Transform caption = button.transform.Find(CaptionChild);
        UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (label != null) label.text = (sample == null ? "" : sample.name) + LevelPrefix + level;
        Transform image = button.transform.Find(ImageChild);
        UIWidget widget = image == null ? null : image.GetComponent<UIWidget>();
        if (widget != null) widget.color = level >= 1 ? BuiltColour : UnbuiltColour;
        shownLevels[key] = level;
    }

    // Called after a build or an upgrade: a shown building's key is queued
    // once, however many level-ups came before the effects play.
    public void QueueUpgradeEffect(string key, int level)
    {
        if (shownLevels.ContainsKey(key) && !pendingEffects.Contains(key)) pendingEffects.Add(key);
    }

    public void PlayUpgradeEffects()
    {
        MaskWindow.Unlock();
        if (pendingEffects.Count == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        foreach (string key in pendingEffects)
        {
            GameObject button = GetBuildingButton(key);
            if (button == null) continue;
            Transform anchor = button.transform.Find(EffectChild);
            if (upgradeEffectPrefab != null && anchor != null) UIToolkitUtil.AddChild(anchor.gameObject, upgradeEffectPrefab);
            SoundManager.GetInstance().PlaySound(UpgradeSound);
            string k = key;
            StartCoroutine(After(EffectDelay, delegate { if (!isDestroyed) SetupBuilding(GetBuildingButton(k), k); }));
        }
        pendingEffects.Clear();
        StartCoroutine(After(EffectDelay, MaskWindow.Unlock));
    }

    // A built building opens its window; an unbuilt one is told to a member
    // and offered to a manager to build, whose close plays its effect here.
    private void OpenBuilding(string key, Action openBuilt)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (Guilds.GetBuildingLevel(key) >= 1)
        {
            if (openBuilt != null) openBuilt();
            else windows.ShowMessageLine(WindowManager.Text(NoWindowTextKey));
            return;
        }
        if (guild == null || !guild.IsManager())
        {
            windows.ShowMessageLine(WindowManager.Text(NotBuiltTextKey));
            return;
        }
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        windows.OpenPopupWithCallback<GuildBuildLevelUpWindow>(delegate(GuildBuildLevelUpWindow w)
        {
            w.Init(sample, null);
            w.onClosedCallbacks.Add(PlayUpgradeEffects);
        });
    }

    private static void OpenText(string text, string titleKey, Action<string> done, bool editable, int limit)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMasterInterfaceWindow>(delegate(GuildMasterInterfaceWindow w)
        {
            w.Setup(text, WindowManager.Text(titleKey), done, editable, limit);
        });
    }

    public void OnNoticeEdited(string text) { PortRegistry.get_Instance().GetPort<GuildNoticePort>().Access(text, OnNoticeSaved); }

    public void OnNoticeSaved()
    {
        Guild g = Guilds.guild;
        if (!isDestroyed && g != null) GuildText.ShowPlain(noticeLabel, g.notice);
    }

    public void OnDeclarationEdited(string text) { PortRegistry.get_Instance().GetPort<GuildDeclarationPort>().Access(text, null); }

    private static IEnumerator After(float seconds, Action then)
    {
        yield return new WaitForSeconds(seconds);
        then();
    }

    public override void OnBegin() { PlayUpgradeEffects(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
        foreach (GameObject b in new[] { hallButton, developButton, thirdButton, shopButton }) if (b != null) b.SetActive(true);
        RefreshApplicationMark();
    }

    public override void OnCloseBegin()
    {
        base.OnCloseBegin();
        foreach (GameObject b in new[] { hallButton, developButton, thirdButton, shopButton }) if (b != null) b.SetActive(false);
    }

    // The window goes after the next one has opened (the guild's home takes
    // the messages then): only its own listener is taken away.
    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        if (Guilds.messageListener == ownListener) Guilds.messageListener = null;
    }

    [NonSerialized] public Action<GuildMsg> ownListener;

    public override void ButtonClicked(string name)
    {
        try { Clicked(name); }
        catch (Exception e)
        {
            EngineLog.LogError("guild main: " + e);
            MaskWindow.Unlock();
        }
    }

    private void Clicked(string name)
    {
        switch (name)
        {
            case CloseName:
                WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
                break;
            case RulesName:
                MessageWindow.Show(WindowManager.Text(RulesTextKey));
                break;
            case HomeName:
                GuildMainJoinWindow.ReopenAtFirstTab();
                break;
            case HallName:
                Guild held = Guilds.guild;
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildBrifeInfoWindow>(delegate(GuildBrifeInfoWindow w)
                {
                    w.Init(held);
                    w.RequestApplications();
                });
                break;
            case ThirdName:
                OpenBuilding(GuildManager.SkillHallKey, delegate { WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildMijingListWindow>(delegate { }); });
                break;
            case ShopName:
                OpenBuilding(GuildManager.ShopKey, delegate
                {
                    Guild g = Guilds.guild;
                    WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildShopWindow>(delegate(GuildShopWindow w) { w.Init(g); });
                });
                break;
            case DevelopName:
                OpenBuilding(GuildManager.FourthKey, delegate
                {
                    Guild g = Guilds.guild;
                    WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildDevelopWindow>(delegate(GuildDevelopWindow w) { w.Init(g); });
                });
                break;
            case MembersName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildMemberWindow>(delegate(GuildMemberWindow w) { w.Refresh(); });
                break;
            case NoticeName:
                OpenText(guild == null ? "" : guild.notice, NoticeTitleTextKey, OnNoticeEdited, true, NoticeLimit);
                break;
            case DeclarationName:
                OpenText(guild == null ? "" : guild.declaration, DeclarationTitleTextKey, OnDeclarationEdited,
                    guild != null && guild.IsManager(), DeclarationLimit);
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }
}
