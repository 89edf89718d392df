// On a text label: a tap finds the link under the touch ("kind:value" in
// the label's link markup) and opens what it names: a player, an item or
// card shared in the chat, a card or equipment by its sample, or a guild.
// Link texts come from other players, so a text without its separator is
// no link and its numbers are read leniently.
using System.Collections.Generic;
using NuvraEngine;

public class ChatLinkHandler : MonoBehaviour
{
    public const char Separator = ':';
    public const string PlayerKind = "player";
    public const string SharedEquipKind = "equip";
    public const string SharedCardKind = "card";
    public const string CardSampleKind = "card_sid";
    public const string EquipSampleKind = "equip_sid";
    public const string QueryKind = "name";
    public const string GuildKind = "guild";
    public const int SharedCardMode = 5;
    public const int SampleCardMode = 13;
    public const int LinkedEquipMode = 3;
    public const int EvolutionQuality = 5;
    public const int EvolutionPage = 100;

    public WindowBase ownerWindow;

    protected virtual void OnClick()
    {
        UITextLabel label = GetComponent<UITextLabel>();
        if (label == null) return;
        string link = label.GetUrlAtPosition(UICamera.lastHitWorldPoint);
        string[] parts;
        if (!TrySplit(link, out parts)) return;
        HandleLink(parts[0], parts[1]);
    }

    // A link is its kind, the separator and its value; anything else (no
    // text, one part) is no link.
    public static bool TrySplit(string link, out string[] parts)
    {
        parts = null;
        if (string.IsNullOrEmpty(link)) return false;
        int at = link.IndexOf(Separator);
        if (at <= 0) return false;
        parts = new[] { link.Substring(0, at), UITextLayout.UnescapeLinkTarget(link.Substring(at + 1)) };
        return true;
    }

    public void HandleLink(string type, string value)
    {
        MaskWindow.Lock();
        if (ownerWindow != null && !ownerWindow.isDestroyed) ownerWindow.CloseWindow();
        WindowManager windows = WindowManager.get_Instance();
        switch (type)
        {
            case PlayerKind:
                PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(value, null, null, 0);
                return;
            case SharedCardKind:
                OpenSharedCard(value);
                return;
            case CardSampleKind:
                Card card = CardOfSample(GameUtil.ParseInt(value));
                if (card == null) break;
                CardBookWindow.Show(card, SampleCardMode);
                return;
            case SharedEquipKind:
                OpenSharedEquip(value);
                return;
            case EquipSampleKind:
                Equip equip = EquipOfSample(GameUtil.ParseInt(value));
                if (equip == null) break;
                OpenEquip(equip);
                return;
            case GuildKind:
                OpenGuild(value, windows);
                return;
            case QueryKind:
                PortRegistry.get_Instance().GetPort<ChatLinkQueryPort>().Access(value, delegate(int n)
                {
                    windows.OpenWindowWithCallback<PlayerInfoWindow>(w => w.subject = n);
                });
                return;
        }
        MaskWindow.Unlock();
    }

    private static Equip EquipOfSample(int sid)
    {
        if (sid <= 0 || EquipSampleManager.GetInstance().IsRowMissing(sid)) return null;
        return EquipManager.CreateEquipBySid(sid);
    }

    // A piece of the highest quality opens on its evolution page, any other
    // on its detail to look at.
    private static void OpenEquip(Equip equip)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (equip.GetQuality() == EvolutionQuality)
            windows.OpenWindowWithCallback<EquipEvoAttrWindow>(w => w.Init(equip, EvolutionPage, null));
        else
            windows.OpenWindowWithCallback<EquipAttrWindow>(w => w.Init(equip, LinkedEquipMode, null));
    }

    // The shared record is another player's: one that does not read is no
    // equipment.
    private static void OpenSharedEquip(string value)
    {
        Chat chat = ChatManager.GetInstance().GetChatByIndexText(value);
        Equip equip = null;
        if (chat != null && chat.attachment != null)
        {
            try
            {
                equip = EquipManager.ParseEquip(chat.attachment);
            }
            catch (System.Exception e)
            {
                if (!(e is ReplyFormatException || e is ConfigException)) throw;
                EngineLog.LogWarning("chat link equipment: " + e.Message);
            }
        }
        if (equip == null)
        {
            MaskWindow.Unlock();
            return;
        }
        OpenEquip(equip);
    }

    // A sample the card table lacks (a number that did not read is 0) is
    // no card.
    private static Card CardOfSample(int sid)
    {
        if (sid <= 0 || CardSampleManager.GetInstance().IsRowMissing(sid)) return null;
        try
        {
            return CardManager.GetInstance().CreateCardBySid(sid);
        }
        catch (ConfigException e)
        {
            EngineLog.LogWarning("chat link card " + sid + ": " + e.Message);
            return null;
        }
    }

    private static void OpenSharedCard(string value)
    {
        Chat chat = ChatManager.GetInstance().GetChatByIndexText(value);
        if (chat == null || chat.attachment == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardShowRecord shown = CardManager.GetInstance().ParseCardList(chat.attachment);
        if (shown == null || shown.card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardBookWindow.ShowChatCard(shown, SharedCardMode);
    }

    // The player's own guild opens (or closes) the guild screen without a
    // request; another guild is looked up first.
    private static void OpenGuild(string value, WindowManager windows)
    {
        GuildManager guilds = GuildManager.GetInstance();
        if (guilds.guild != null && !string.IsNullOrEmpty(guilds.guild.guildId) && guilds.guild.guildId == value)
        {
            GuildWindow open = windows.FindWindow<GuildWindow>();
            if (open != null && open.IsOpen) open.CloseWindow();
            else guilds.OpenGuildWindow();
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<GuildSearchPort>().Access(value, delegate(List<GuildRankInfo> found)
        {
            if (found == null || found.Count == 0)
            {
                MaskWindow.Unlock();
                return;
            }
            GuildRankInfo first = found[0];
            windows.OpenWindowWithCallback<GuildListWindow>(w => w.shownGuild = first);
        });
    }
}
