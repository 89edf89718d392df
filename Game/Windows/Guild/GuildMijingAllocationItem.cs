// One allocation: the prize (kept as it was when no realm has its number),
// the member's name, as text only, and the date.
using NuvraEngine;

public class GuildMijingAllocationItem : MonoBehaviour
{
    public const string DateFormatTextKey = "guild_allocation_date";

    public UITextLabel prizeNameLabel;
    public UITextLabel memberNameLabel;
    public UITextLabel dateLabel;

    public void SetRecord(GuildMijingAllocationData record)
    {
        PrizeSample prize = GuildMijingManager.GetInstance().FindPrize(record.value1);
        if (prize != null && prizeNameLabel != null) prizeNameLabel.text = prize.GetName();
        GuildText.ShowPlain(memberNameLabel, record.name);
        if (dateLabel != null) dateLabel.text = TimeKit.FormatDate(record.value2, WindowManager.Text(DateFormatTextKey));
    }
}
