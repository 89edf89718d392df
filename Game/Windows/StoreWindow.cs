// The item shop.
public class StoreWindow : WindowBase
{
}
