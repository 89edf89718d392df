// One prop of the store's prop list: the prop row, shown anew when the list
// moves it onto another prop.
public class StorePropItem : PropListItem
{
    public void Set(Prop value) { Init(value); }
}
