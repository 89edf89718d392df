// The three instance getters of the tables. A failed construction leaves the
// instance null, so the next call loads the table again.
using System;
using System.Reflection;
using System.Runtime.ExceptionServices;

public static class TableGetter
{
    // create is the table's constructor: new T() would wrap its errors.
    public static T Plain<T>(ref T instance, Func<T> create) where T : class
    {
        if (instance == null) instance = create();
        return instance;
    }

    public static T Guarded<T>(ref T instance, ref bool constructLocked, Func<T> create) where T : class
    {
        if (instance == null)
        {
            constructLocked = false;
            try
            {
                instance = create();
            }
            finally
            {
                constructLocked = true;
            }
        }
        return instance;
    }

    // The registry makes the table by reflection; a table that fails to load
    // raises its own error, not the reflection's wrapper.
    public static T Registry<T>() where T : class
    {
        try
        {
            return SingletonRegistry.get_Instance().GetOrCreate(typeof(T).Name) as T;
        }
        catch (TargetInvocationException e) when (e.InnerException != null)
        {
            ExceptionDispatchInfo.Capture(e.InnerException).Throw();
            throw;
        }
    }
}
