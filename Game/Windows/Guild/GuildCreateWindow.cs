// The creation of a guild: its name, one of the two prices, and the checks
// made before anything is sent. A name longer than six characters is cut
// to six (on whole characters) with a message, and the dialog stays open.
// A refused founding is told by its port and changes nothing here.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildCreateWindow : WindowBase
{
    public const string CreateName = "create";
    public const string CloseName = "close";
    public const string BackName = "back";
    public const int NameCut = 6;
    public const string BackgroundName = "bg_guild";
    public const long FirstPrice = 1500000;
    public const long SecondPrice = 350;
    public const string FirstPriceTextKey = "guild_create_first_price";
    public const string SecondPriceTextKey = "guild_create_second_price";
    public const string NameTooLongTextKey = "guild_name_too_long";
    public const int CreateSound = 600054;

    public UITextInput nameInput;
    public UITextLabel firstPriceLabel;
    public UITextLabel secondPriceLabel;
    public List<UICheckToggle> priceToggles = new List<UICheckToggle>();

    public override void PlayOpenSound()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (firstPriceLabel != null) firstPriceLabel.text = texts.GetTextWithOneArg(FirstPriceTextKey, FirstPrice.ToString());
        if (secondPriceLabel != null) secondPriceLabel.text = texts.GetTextWithOneArg(SecondPriceTextKey, SecondPrice.ToString());
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The object name of the first price switched on, empty for none.
    public string GetSelectedPrice()
    {
        foreach (UICheckToggle t in priceToggles)
            if (t != null && t.value) return t.gameObject.name;
        return "";
    }

    // At most six characters; a longer name is cut to six and told.
    public bool CheckNameLength()
    {
        string name = nameInput == null ? "" : nameInput.value ?? "";
        if (GuildText.Length(name) <= NameCut) return true;
        if (nameInput != null) nameInput.value = GuildText.Cut(name, NameCut);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, null, null, WindowManager.Text(NameTooLongTextKey), null);
        });
        return false;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName || name == BackName)
        {
            CloseWindow();
            return;
        }
        if (name != CreateName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (nameInput != null) nameInput.value = (nameInput.value ?? "").Trim();
        if (!CheckNameLength()) return;
        string guildName = nameInput == null ? "" : nameInput.value;
        if (!GuildManager.GetInstance().CanFoundGuild(GetSelectedPrice(), guildName)) return;
        SoundManager.GetInstance().PlaySound(CreateSound);
        PortRegistry.get_Instance().GetPort<GuildCreatePort>().Access(guildName, GetSelectedPrice(), OnCreated);
    }

    // The new guild is read back whole, then the guild entry opens its
    // member's window.
    public void OnCreated()
    {
        PortRegistry.get_Instance().GetPort<GuildInfoPort>().Access(delegate { GuildManager.GetInstance().OpenGuildWindow(); });
    }
}
