// Root of every game record that can be duplicated: a member-wise copy of the
// whole object, then a per-class hook that replaces the references the copy
// must not share with its source.
public abstract class CloneableObject
{
    // Never overridden: classes customise copying through CopyTo only.
    public CloneableObject Clone()
    {
        CloneableObject copy = (CloneableObject)MemberwiseClone();
        CopyTo(copy);
        return copy;
    }

    // target is the object Clone has just copied from this one, so it is of
    // the overriding class.
    public virtual void CopyTo(object target)
    {
    }

    // A fresh array holding the same elements; null stays null.
    public static T[] CopyArray<T>(T[] source)
    {
        return source == null ? null : (T[])source.Clone();
    }

    // A fresh array holding a clone of every element; null stays null.
    public static T[] CloneEach<T>(T[] source) where T : CloneableObject
    {
        if (source == null) return null;
        T[] copy = new T[source.Length];
        for (int i = 0; i < source.Length; i++) copy[i] = source[i] == null ? null : (T)source[i].Clone();
        return copy;
    }
}
