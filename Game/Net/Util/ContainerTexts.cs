// Texts shared by the error messages and text forms of the game's containers
// and buffers.
public static class ContainerTexts
{
    public const string NullText = "null";
    public const string CountOpen = "[count=";
    public const string CapacitySep = ", capacity=";
    public const string Close = "]";
    public const string BadCapacity = "invalid capacity:";

    // Same matching as the list's search: the searched object's own equality,
    // or null against null.
    public static bool Matches(object searched, object element)
    {
        return searched == null ? element == null : searched.Equals(element);
    }
}
