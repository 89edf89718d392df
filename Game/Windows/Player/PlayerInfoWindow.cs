// The player's own information: name, id, level and experience, VIP badge,
// guild, combat power, honour and its stars, the leader card's level and surmount, the
// beasts' counters and the bonuses that beasts, VIP level and guild give,
// under a pulsing highlight. It shows what the client holds and asks the
// server nothing.
using NuvraEngine;

public class PlayerInfoWindow : TitledWindow
{
    public const string TitleKey = "title_player_info";
    // Between a caption and its figure, and a count and its unit: the
    // captions end in their own colon where one reads.
    public const string Separator = " ";
    public const string FractionSeparator = "/";
    public const string LevelPrefix = "Lv.";
    public const string VipSpritePrefix = "vip_";
    public const string NoGuildTextKey = "player_info_no_guild";
    public const string PowerTextKey = "player_info_power";
    public const string BeastBonusTextKey = "player_info_beast_bonus";
    public const string BeastUnitATextKey = "player_info_beast_unit_a";
    public const string BeastUnitBTextKey = "player_info_beast_unit_b";
    // The captions the leader's, the VIP's and the guild's figures are shown in.
    public const string LeaderLevelTextKey = "player_info_leader_level";
    public const string LeaderSurmountTextKey = "player_info_leader_surmount";
    public const string VipBonusTextKey = "player_info_vip_bonus";
    // The whole VIP bonus line of a player without VIP level: says there is none.
    public const string NoVipBonusTextKey = "player_info_vip_bonus_none";
    public const string GuildBonusTextKey = "player_info_guild_bonus";
    // What each of the guild's three bonuses adds to, in the guild's order.
    public static readonly string[] GuildBonusNameKeys = { "player_info_guild_bonus_coins", "player_info_guild_bonus_exp", "player_info_guild_bonus_contribution" };
    public const string Percent = "%";
    public const string LitStarSprite = "star";
    public const string UnlitStarSprite = "star_empty";
    public override string TitleTextKey { get { return TitleKey; } }
    // The number a chat link asked the server for.
    [System.NonSerialized] public int subject;

    public UITextLabel nameLabel;
    public UITextLabel idLabel;
    public UITextLabel levelLabel;
    public UIAtlasSprite vipBadge;
    public UITextLabel guildLabel;
    public UITextLabel powerLabel;
    public UITextLabel honourLabel;
    public UITextLabel leaderLevelLabel;
    public UITextLabel beastCountLabelA;
    public UITextLabel beastCountLabelB;
    public UITextLabel beastBonusLabel;
    public UITextLabel leaderSurmountLabel;
    public UITextLabel vipBonusLabel;
    // The guild's gain bonuses, in the guild's order.
    public UITextLabel[] guildBonusLabels;
    public UIWidget highlight;
    public UIAtlasSprite[] honourStars;
    public UIProgressMeter expBar;
    public UITextLabel expLabel;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // Each counter's share of the beast bonus is truncated on its own,
    // before the two are added.
    public static int BeastBonus(int a, int b, float factorA, float factorB)
    {
        return (int)(a * factorA) + (int)(b * factorB);
    }

    // The VIP bonus is kept in ten-thousandths and read in percent.
    public static string VipBonusText(int tenThousandths)
    {
        return (tenThousandths * 0.0001f * 100f).ToString("0.##", System.Globalization.CultureInfo.InvariantCulture) + Percent;
    }

    // Star i of a row of rowLength is lit for the first stars stars; stars
    // past the row are not shown.
    public static bool StarLit(int i, int stars, int rowLength)
    {
        return i >= 0 && i < rowLength && i < stars;
    }

    public void ShowHonourStars(int stars)
    {
        if (honourStars == null) return;
        for (int i = 0; i < honourStars.Length; i++)
            if (honourStars[i] != null)
                honourStars[i].spriteName = StarLit(i, stars, honourStars.Length) ? LitStarSprite : UnlitStarSprite;
    }

    public override void Init()
    {
        base.Init();
        ShowPlayer();
        // The beasts' counts are the server's: asked afresh, as nothing
        // else keeps them when no beast window was opened since the login.
        BeastEvolveStatePort port = PortRegistry.get_Instance().GetPort<BeastEvolveStatePort>();
        if (port != null) port.Access(delegate { if (!isDestroyed && HasObject) ShowPlayer(); });
    }

    public void ShowPlayer()
    {
        Player p = PlayerManager.GetInstance().player;
        if (p == null) return;
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        long into = levels.GetExpIntoLevel(Player.PlayerCurve, p.exp);
        long span = levels.GetLevelExpSpan(Player.PlayerCurve, p.exp);
        if (expBar != null) expBar.value = span <= 0 ? 1f : (float)into / span;
        Set(expLabel, levels.GetProgressText(Player.PlayerCurve, p.exp));
        Set(nameLabel, Separator + p.name);
        Set(idLabel, GameUtil.FormatPlayerUid(p.uid));
        Set(levelLabel, LevelPrefix + p.level);
        if (vipBadge != null)
        {
            vipBadge.gameObject.SetActive(p.vipLevel > 0);
            if (p.vipLevel > 0) vipBadge.spriteName = VipSpritePrefix + p.vipLevel;
        }
        Guild guild = GuildManager.GetInstance().guild;
        Set(guildLabel, guild != null && !string.IsNullOrEmpty(guild.name) ? guild.name : Texts.GetText(NoGuildTextKey));
        Set(powerLabel, Texts.GetText(PowerTextKey) + Separator + ArmyManager.GetInstance().GetFirstArmyPower());
        HonorSample honour = HonorSampleManager.GetInstance().GetSample(p.honorLevel);
        Set(honourLabel, honour == null ? "" : honour.name);
        HonorLevelSample honourLevel = HonorLevelManager.GetInstance().GetByLevel(p.honorLevel);
        ShowHonourStars(honourLevel == null ? 0 : honourLevel.starCount);
        Card leader = StorageManager.GetInstance().GetCard(p.mainCardUid);
        Set(leaderLevelLabel, leader == null ? "" : Texts.GetTextWithOneArg(LeaderLevelTextKey, leader.level + FractionSeparator + leader.GetMaxLevel()));
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        int a = beasts.evolveValueA, b = beasts.evolveValueB;
        Set(beastCountLabelA, a + Separator + Texts.GetText(BeastUnitATextKey));
        Set(beastCountLabelB, b + Separator + Texts.GetText(BeastUnitBTextKey));
        Set(beastBonusLabel, Texts.GetTextWithOneArg(BeastBonusTextKey,
            BeastBonus(a, b, BeastEvolveManager.firstRate, BeastEvolveManager.secondRate).ToString()));
        Set(leaderSurmountLabel, leader == null ? "" : Texts.GetTextWithOneArg(LeaderSurmountTextKey,
            leader.surmount + FractionSeparator + SurmountTable.get_Instance().GetMaxStage(leader)));
        VipSample vip = p.vipLevel > 0 ? VipManager.GetInstance().GetVipSample(p.vipLevel) : null;
        Set(vipBonusLabel, p.vipLevel <= 0 ? Texts.GetText(NoVipBonusTextKey)
            : Texts.GetTextWithOneArg(VipBonusTextKey, VipBonusText(vip == null ? 0 : vip.GetGainBonus())));
        GuildManager guilds = GuildManager.GetInstance();
        int[] guildBonuses = { guilds.GetFirstBonusPercent(), guilds.GetSecondBonusPercent(), guilds.GetThirdBonusPercent() };
        for (int i = 0; guildBonusLabels != null && i < guildBonusLabels.Length && i < guildBonuses.Length; i++)
            Set(guildBonusLabels[i], Texts.GetTextWithTwoArgs(GuildBonusTextKey, Texts.GetText(GuildBonusNameKeys[i]), guildBonuses[i] + Percent));
    }

    public void Update()
    {
        if (highlight != null && gameObject.activeSelf) highlight.alpha = BehaviourBase.PulseValue();
    }

    private static void Set(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }
}
