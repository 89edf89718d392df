// Opens one notice, chosen by its number.
public class NoticeWindow : WindowBase
{
    public int number;
    // How often the notice list was told to refresh.
    public int refreshCount;
}
