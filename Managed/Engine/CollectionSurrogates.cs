// Serialization surrogates through which the runtime's binary serializer
// handles generic lists and dictionaries. Never use them on network or
// downloaded data: the binary serializer builds whatever types the data names.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace NuvraEngine
{
    public class CollectionSurrogateSelector : ISurrogateSelector
    {
        public void ChainSelector(ISurrogateSelector selector)
        {
            throw new NotSupportedException();
        }

        public ISurrogateSelector GetNextSelector()
        {
            throw new NotSupportedException();
        }

        // Closed generic lists and dictionaries; every other type gets none.
        public ISerializationSurrogate GetSurrogate(Type type, StreamingContext context, out ISurrogateSelector selector)
        {
            if (type.IsGenericType)
            {
                Type definition = type.GetGenericTypeDefinition();
                if (definition == typeof(List<>))
                {
                    selector = this;
                    return ListSurrogate.Default;
                }
                if (definition == typeof(Dictionary<,>))
                {
                    selector = this;
                    Type surrogate = typeof(DictionarySurrogate<,>).MakeGenericType(type.GetGenericArguments());
                    return (ISerializationSurrogate)Activator.CreateInstance(surrogate);
                }
            }
            selector = null;
            return null;
        }
    }

    // A list as its count and its elements in an array of the element type.
    public class ListSurrogate : ISerializationSurrogate
    {
        public static readonly ISerializationSurrogate Default;

        private const string CountName = "count";
        private const string ItemsName = "items";
        private const string VersionName = "version";

        static ListSurrogate()
        {
            Default = new ListSurrogate();
        }

        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            IList list = (IList)obj;
            info.AddValue(CountName, list.Count);
            info.AddValue(ItemsName, ListToArray(list));
            info.AddValue(VersionName, 0);
        }

        // Fewer stored elements than the stored count fail the read.
        public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
        {
            IList list = (IList)Activator.CreateInstance(obj.GetType());
            int count = info.GetInt32(CountName);
            Array items = (Array)info.GetValue(ItemsName, typeof(Array));
            if (items == null || items.Length < count)
                throw new InvalidOperationException("the stored list holds fewer elements than its count");
            for (int i = 0; i < count; i++)
                list.Add(items.GetValue(i));
            return list;
        }

        private static Array ListToArray(IList list)
        {
            Type elementType = list.GetType().GetGenericArguments()[0];
            Array array = Array.CreateInstance(elementType, list.Count);
            list.CopyTo(array, 0);
            return array;
        }
    }

    // A dictionary as the dictionary writes itself: its comparer and its pairs.
    public class DictionarySurrogate<TKey, TValue> : ISerializationSurrogate
    {
        // The member names under which the runtime's dictionary writes them.
        private const string ComparerName = "Comparer";
        private const string PairsName = "KeyValuePairs";

        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            ((Dictionary<TKey, TValue>)obj).GetObjectData(info, context);
        }

        public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
        {
            IEqualityComparer<TKey> comparer =
                (IEqualityComparer<TKey>)info.GetValue(ComparerName, typeof(IEqualityComparer<TKey>));
            Dictionary<TKey, TValue> dictionary = new Dictionary<TKey, TValue>(comparer);
            if (info.MemberCount > 3)
            {
                KeyValuePair<TKey, TValue>[] pairs =
                    (KeyValuePair<TKey, TValue>[])info.GetValue(PairsName, typeof(KeyValuePair<TKey, TValue>[]));
                if (pairs != null)
                {
                    foreach (KeyValuePair<TKey, TValue> pair in pairs)
                        dictionary.Add(pair.Key, pair.Value);
                }
            }
            return dictionary;
        }
    }
}
