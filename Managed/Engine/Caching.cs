// The scripts' view of the disk cache of downloaded asset bundles that
// WWW.CreateCached reads and fills: its size figures and limit, how long
// unused entries are kept, the caching switch, and the entries by URL and
// version.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Caching
    {
        // The limit minus what the cache occupies.
        public static extern long spaceFree
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern long spaceAvailable
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern long spaceOccupied
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern long spaceUsed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern long maximumAvailableDiskSpace
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Seconds; values above 150 days are logged and held at 150 days.
        public static extern int expirationDelay
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern bool ready
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // False, deleting nothing, while a download holds a file of the cache.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool CleanCache();

        // Deletes the named cache (one plain folder name under the cache
        // root) with everything in it; false, deleting nothing, for any other
        // name or while a file of it is in use.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool CleanNamedCache(string name);

        // The caches on disk in name order; caches whose time has passed are
        // deleted when the list is made.
        public static extern CacheIndex[] index
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool DeleteFromCache(string url);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetVersionFromCache(string url);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool IsVersionCached(string url, int version);

        // Refreshes the entry's last use; false when it is not cached.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool MarkAsUsed(string url, int version);

        // Keeps the entry's files out of device backups, or lets them in again.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetNoBackupFlag(string url, int version);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ResetNoBackupFlag(string url, int version);
    }

    // One cache folder: its name, the bytes it holds and when it expires
    // (seconds since 1970).
    public struct CacheIndex
    {
        public string name;
        public int usedBytes;
        public int expiryTime;
    }
}
