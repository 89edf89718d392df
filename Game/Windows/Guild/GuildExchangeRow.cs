// One row of the guild's exchanges: what it gives, its price in guild
// contribution, what its limit leaves, and its exchange button.
using System;
using NuvraEngine;

public class GuildExchangeRow : MonoBehaviour
{
    public const string LeftTextKey = "guild_goods_left";
    public const string PriceTextKey = "guild_exchange_price";

    public UITextLabel nameLabel;
    public UITextLabel priceLabel;
    public UITextLabel leftLabel;
    public ButtonBase exchangeButton;
    [NonSerialized] public ExchangeSample exchange;
    [NonSerialized] public GuildExchangeListView owner;

    public void SetExchange(ExchangeSample e, GuildExchangeListView view)
    {
        exchange = e;
        owner = view;
        if (exchangeButton != null)
            exchangeButton.clickCallback = delegate { if (owner != null) owner.Exchange(exchange); else MaskWindow.Unlock(); };
        Refresh();
    }

    public void Refresh()
    {
        if (exchange == null) return;
        if (nameLabel != null) nameLabel.text = exchange.name;
        if (priceLabel != null) priceLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(PriceTextKey, GuildExchangeListView.Price(exchange));
        int left = GuildExchangeListView.Left(exchange.limit, GuildManager.GetInstance().ExchangedTimes(exchange.sid));
        if (leftLabel != null) leftLabel.text = left < 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(LeftTextKey, left);
        // Shut at its limit or past the member's contribution; a tap on it
        // says which.
        GuildManager m = GuildManager.GetInstance();
        string refusal = GuildExchangeListView.Refusal(left, GuildExchangeListView.Price(exchange), m.guild == null ? 0 : m.guild.contribution);
        if (exchangeButton != null)
        {
            exchangeButton.offText = refusal == null ? null : WindowManager.Text(refusal);
            exchangeButton.SetDisabled(refusal != null);
        }
    }
}
