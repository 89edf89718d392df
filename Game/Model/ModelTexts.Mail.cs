// Text ids of the mailbox's explanations.
public static partial class ModelTexts
{
    public const string MailDefaultErrorTextId = "mail_claim_failed";
    public const string MailExpFullTextId = "mail_exp_full";
    public const string MailMoneyFullTextId = "mail_money_full";
    public const string MailCurrencyFullTextId = "mail_currency_full";
    public const string MailStaminaFullTextId = "mail_stamina_full";
    public const string MailResource2FullTextId = "mail_resource2_full";
    public const string MailStorageFullTextId = "mail_storage_full";
    public const string CardStorageNameTextId = "storage_cards";
    public const string Card2StorageNameTextId = "storage_cards2";
    public const string EquipStorageNameTextId = "storage_equips";
    public const string PropStorageNameTextId = "storage_props";
}
