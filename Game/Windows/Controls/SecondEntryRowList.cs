// The second entry list of a window that shows two side by side; it
// behaves as the first one.
public class SecondEntryRowList : EntryRowList
{
}
