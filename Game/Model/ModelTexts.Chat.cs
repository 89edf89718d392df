// Text ids and markup of the chat lines.
public static partial class ModelTexts
{
    public const string ChatOpenMarkTextId = "chat_open_mark";
    public const string ChatCloseMarkTextId = "chat_close_mark";
    public const string ChatReceivedTextId = "chat_received";
    public const string ChatSentToTextId = "chat_sent_to";
    public const string ChatSentToCloseTextId = "chat_sent_to_close";
    public const string ChatEquipLabelTextId = "chat_equip_label";
    public const string ChatCardLabelTextId = "chat_card_label";
    public const string ChatAttachmentLabelTextId = "chat_attachment_label";
    public const string ChatEmptyContentTextId = "chat_empty_content";
    public const string ChatChannel1TextId = "chat_channel_1";
    public const string ChatChannel2TextId = "chat_channel_2";
    public const string ChatChannel3TextId = "chat_channel_3";
    public const string ChatChannel4TextId = "chat_channel_4";
    public const string ChatChannel5TextId = "chat_channel_5";

    public const string ChatTimeSeparator = ":";
    public const string ChatLeadingZero = "0";
    public const string ChatSeparator = ": ";
    // Keeps the words apart from the time and the shared item after them.
    public const string ChatGap = " ";
    public const string ChatSenderLinkOpen = "[url=player:";
    public const string ChatNameLinkOpen = "[url=name:";
    public const string ChatEquipLinkOpen = "[url=equip:";
    public const string ChatCardLinkOpen = "[url=card:";
    public const string ChatLinkMiddle = "]";
    public const string ChatLinkClose = "[/url]";
    public const string ChatColourClose = "[-]";
    public const string ChatVipText = "VIP";
    public const string ChatVipMark = "[V]";
    public const string ChatVipSeparatorMark = "[V]: ";
    public const string ChatAttachmentText = "*";
    public const string ChatEvolveFormat = " +{0}";
    public const string ChatShortMarker = "-";
    public const string ChatOtherKindText = "...";
    public const string ChatTimeColourTag = "[a0a0a0]";
}
