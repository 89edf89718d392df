// The names of the values the game saves in the device's preferences. The
// server list and the battle speed keep the names they were first saved
// under.
public static class PrefsKeys
{
    public static readonly string ServerInfoKey;
    public static readonly string LoadingKeyA;
    public static readonly string LoadingKeyB;
    public static readonly string ViewKey;
    // After the player's uid.
    public static readonly string PlayerKey;
    public static readonly string ActivityKey;
    public static readonly string StoreKey;
    public static readonly string ChatKey;
    public static readonly string SpareKey;
    // The rotating shop's two remembered reply values, after the player's
    // uid and before the tab.
    public static readonly string ShopOfferKeyA;
    public static readonly string ShopOfferKeyB;

    static PrefsKeys()
    {
        ServerInfoKey = "saved_servers";
        LoadingKeyA = "loading_tip";
        LoadingKeyB = "loading_n";
        ViewKey = "item_view_k";
        PlayerKey = "_battle_speed";
        ActivityKey = "_activity_seen";
        StoreKey = "_store_gift_box_page";
        ChatKey = "chat_channel_ks";
        SpareKey = "spare_pref_key";
        ShopOfferKeyA = "_rshop_offer_a";
        ShopOfferKeyB = "_rshop_offer_b";
    }
}
