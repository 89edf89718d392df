// Decides, element by element, whether a container's walk keeps or removes
// the element and whether the walk goes on. Codes: 0 keep and go on, 1 remove
// and go on, 2 keep and stop, 3 remove and stop; any other non-zero code stops
// like 2 and is handed back as it is.
public interface Selector
{
    int Select(object element);
}

// Orders two objects: 1 when a belongs after b in ascending order, -1 when
// before, 0 when neither. The game's sort acts on exactly these values.
public interface Comparator
{
    int Compare(object a, object b);
}
