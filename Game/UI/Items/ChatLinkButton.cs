// A button of a chat line that opens what the line links to: the player
// (asked for by his id), a shared piece of equipment (its detail) or a
// shared card (the card book on the chat's record). A link with nothing
// behind it only frees the screen.
using System;

public class ChatLinkButton : ButtonBase
{
    public const int PlayerLink = 0;
    public const int EquipLink = 1;
    public const int CardLink = 2;
    public const int EquipOpenMode = 100;
    public const int CardBookMode = 5;

    [NonSerialized] public string playerId;
    [NonSerialized] public CardShowRecord chatCard;
    [NonSerialized] public Equip equip;
    public int linkKind;

    public void LinkPlayer(string id) { Link(PlayerLink, id, null, null); }
    public void LinkEquip(Equip value) { Link(EquipLink, null, null, value); }
    public void LinkCard(CardShowRecord value) { Link(CardLink, null, value, null); }

    // The piece or card a line shared, when its record reads: whether there
    // is one to link to. A record that does not read links nothing.
    public bool LinkShared(Chat line)
    {
        Link(-1, null, null, null);
        if (line == null || line.attachment == null) return false;
        try
        {
            if (line.kind == 2)
            {
                Equip shared = EquipManager.ParseEquip(line.attachment);
                if (shared != null) LinkEquip(shared);
            }
            else if (line.kind == 3)
            {
                CardShowRecord shared = CardManager.GetInstance().ParseCardList(line.attachment);
                if (shared != null && shared.card != null) LinkCard(shared);
            }
        }
        catch (Exception e)
        {
            if (!(e is ReplyFormatException || e is ConfigException)) throw;
            EngineLog.LogWarning("chat line link: " + e.Message);
        }
        return linkKind >= 0;
    }

    private void Link(int kind, string id, CardShowRecord card, Equip value)
    {
        linkKind = kind;
        playerId = id;
        chatCard = card;
        equip = value;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        switch (linkKind)
        {
            case PlayerLink:
                if (!string.IsNullOrEmpty(playerId)) PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(playerId, null, null, -1);
                break;
            case EquipLink:
                Equip shown = equip;
                if (shown != null)
                    WindowManager.get_Instance().OpenWindowWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(shown, EquipOpenMode, null); });
                break;
            case CardLink:
                if (chatCard != null && chatCard.card != null) CardBookWindow.ShowChatCard(chatCard, CardBookMode);
                break;
        }
        MaskWindow.Unlock();
    }
}
