// Opens one notice, chosen by its number.
public class NoticeWindow : WindowBase
{
    public int number;
}
