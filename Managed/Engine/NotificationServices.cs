// Local notifications the scripts schedule, the local and remote
// notifications the application received, and remote registration. Each
// notification object owns a native copy of its notification, freed by its
// finalizer; objects handed out by NotificationServices own copies too, so
// changing one never changes what was scheduled or received.
using System;
using System.Collections;
using System.IO;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Text;

namespace NuvraEngine
{
    public enum CalendarIdentifier
    {
        Gregorian = 0,
        Buddhist = 1,
        Chinese = 2,
        Hebrew = 3,
        Islamic = 4,
        IslamicCivil = 5,
        Japanese = 6,
        RepublicOfChina = 7,
        Persian = 8,
        Indian = 9,
        ISO8601 = 10,
    }

    [Flags]
    public enum CalendarUnit
    {
        Era = 1 << 1,
        Year = 1 << 2,
        Month = 1 << 3,
        Day = 1 << 4,
        Hour = 1 << 5,
        Minute = 1 << 6,
        Second = 1 << 7,
        Week = 1 << 8,
        Weekday = 1 << 9,
        WeekdayOrdinal = 1 << 10,
        Quarter = 1 << 11,
    }

    [Flags]
    public enum RemoteNotificationType
    {
        None = 0,
        Badge = 1 << 0,
        Sound = 1 << 1,
        Alert = 1 << 2,
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class LocalNotification
    {
        private IntPtr notificationWrapper;

        // 2001-01-01 00:00:00 UTC, the platform's reference date.
        private static readonly DateTime referenceDate = new DateTime(631139040000000000L, DateTimeKind.Utc);

        public LocalNotification()
        {
            InitWrapper();
        }

        ~LocalNotification()
        {
            Destroy();
        }

        public DateTime fireDate
        {
            get { return new DateTime(referenceDate.Ticks + (long)(GetFireDate() * 10000000.0), DateTimeKind.Utc); }
            set { SetFireDate((value.ToUniversalTime().Ticks - referenceDate.Ticks) / 10000000.0); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern double GetFireDate();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetFireDate(double seconds);

        public extern string timeZone
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern CalendarUnit repeatInterval
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern CalendarIdentifier repeatCalendar
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string alertBody
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string alertAction
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool hasAction
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string alertLaunchImage
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int applicationIconBadgeNumber
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string soundName
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern string defaultSoundName { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Null when the platform has no local notifications. Setting null
        // removes the user info.
        public IDictionary userInfo
        {
            get
            {
                byte[] encoded = GetUserInfoData();
                return encoded == null ? null : NotificationUserInfo.Decode(encoded);
            }
            set { SetUserInfoData(value == null ? null : NotificationUserInfo.Encode(value)); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern byte[] GetUserInfoData();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetUserInfoData(byte[] encoded);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class RemoteNotification
    {
        private IntPtr notificationRecord;

        private RemoteNotification()
        {
        }

        ~RemoteNotification()
        {
            Destroy();
        }

        public extern string alertBody { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern bool hasAction { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int applicationIconBadgeNumber { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern string soundName { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Every top-level key of the payload but "aps".
        public IDictionary userInfo
        {
            get
            {
                byte[] encoded = GetUserInfoData();
                return encoded == null ? new Hashtable() : NotificationUserInfo.Decode(encoded);
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern byte[] GetUserInfoData();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();
    }

    public static class NotificationServices
    {
        public static extern int localNotificationCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern LocalNotification GetLocalNotification(int index);

        public static LocalNotification[] localNotifications
        {
            get
            {
                LocalNotification[] notifications = new LocalNotification[localNotificationCount];
                for (int i = 0; i < notifications.Length; i++)
                    notifications[i] = GetLocalNotification(i);
                return notifications;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ScheduleLocalNotification(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void PresentLocalNotificationNow(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelLocalNotification(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelAllLocalNotifications();

        public static extern LocalNotification[] scheduledLocalNotifications { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern int remoteNotificationCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern RemoteNotification GetRemoteNotification(int index);

        public static RemoteNotification[] remoteNotifications
        {
            get
            {
                RemoteNotification[] notifications = new RemoteNotification[remoteNotificationCount];
                for (int i = 0; i < notifications.Length; i++)
                    notifications[i] = GetRemoteNotification(i);
                return notifications;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ClearLocalNotifications();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ClearRemoteNotifications();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RegisterForRemoteNotificationTypes(RemoteNotificationType notificationTypes);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnregisterForRemoteNotifications();

        public static extern RemoteNotificationType enabledRemoteNotificationTypes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern byte[] deviceToken { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern string registrationError { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }

    // The user info crosses to the native side as tagged bytes, one tag per
    // value: 'D' dictionary (count, then key text and value pairs), 'A' array
    // (count, values), 'S' UTF-8 text and 'B' bytes (length, then the bytes),
    // 'T' date (double seconds after 2001-01-01 UTC), and the numbers by their
    // width: 'c' boolean, 'i' and 'q' 32- and 64-bit integers, 'f' and 'd'
    // single and double precision. Counts and lengths are 32-bit, all little
    // endian. Dictionaries and arrays nest at most MaxDepth deep, so one that
    // holds itself is refused instead of recursing without end.
    internal static class NotificationUserInfo
    {
        internal const int MaxDepth = 32;
        private const long ReferenceTicks = 631139040000000000L;

        private static NuvraException TooDeep()
        {
            return new NuvraException("User info is nested more than " + MaxDepth + " levels deep.");
        }

        private static NuvraException InvalidType()
        {
            return new NuvraException("Invalid key/value type.");
        }

        internal static byte[] Encode(IDictionary dictionary)
        {
            MemoryStream stream = new MemoryStream();
            BinaryWriter writer = new BinaryWriter(stream);
            Write(writer, dictionary, 1);
            writer.Flush();
            return stream.ToArray();
        }

        // Writes value and answers true; a null value writes nothing and
        // answers false, so the entry holding it is left out.
        private static bool Write(BinaryWriter writer, object value, int depth)
        {
            if (value == null)
                return false;
            IDictionary dictionary = value as IDictionary;
            IList list = value as IList;
            if ((dictionary != null || list != null) && depth > MaxDepth)
                throw TooDeep();
            if (dictionary != null)
            {
                writer.Write((byte)'D');
                long countAt = writer.BaseStream.Position;
                writer.Write(0);
                int count = 0;
                foreach (DictionaryEntry entry in dictionary)
                {
                    string key = entry.Key as string;
                    if (key == null)
                        throw InvalidType();
                    long entryAt = writer.BaseStream.Position;
                    WriteText(writer, key);
                    if (Write(writer, entry.Value, depth + 1))
                        count++;
                    else
                        writer.BaseStream.SetLength(entryAt);
                    writer.BaseStream.Position = writer.BaseStream.Length;
                }
                PatchCount(writer, countAt, count);
                return true;
            }
            if (list != null)
            {
                if (list.Count > 0 && list[0] is byte)
                {
                    writer.Write((byte)'B');
                    writer.Write(list.Count);
                    foreach (object element in list)
                    {
                        if (!(element is byte))
                            throw InvalidType();
                        writer.Write((byte)element);
                    }
                    return true;
                }
                writer.Write((byte)'A');
                long countAt = writer.BaseStream.Position;
                writer.Write(0);
                int count = 0;
                foreach (object element in list)
                    if (Write(writer, element, depth + 1))
                        count++;
                PatchCount(writer, countAt, count);
                return true;
            }
            if (value is string)
            {
                writer.Write((byte)'S');
                WriteText(writer, (string)value);
            }
            else if (value is DateTime)
            {
                writer.Write((byte)'T');
                writer.Write((((DateTime)value).ToUniversalTime().Ticks - ReferenceTicks) / 10000000.0);
            }
            else if (value is int)
            {
                writer.Write((byte)'i');
                writer.Write((int)value);
            }
            else if (value is long)
            {
                writer.Write((byte)'q');
                writer.Write((long)value);
            }
            else if (value is float)
            {
                writer.Write((byte)'f');
                writer.Write((float)value);
            }
            else if (value is double)
            {
                writer.Write((byte)'d');
                writer.Write((double)value);
            }
            else if (value is bool)
            {
                writer.Write((byte)'c');
                writer.Write((bool)value ? (byte)1 : (byte)0);
            }
            else
                throw InvalidType();
            return true;
        }

        private static void WriteText(BinaryWriter writer, string text)
        {
            byte[] bytes = Encoding.UTF8.GetBytes(text);
            writer.Write(bytes.Length);
            writer.Write(bytes);
        }

        private static void PatchCount(BinaryWriter writer, long at, int count)
        {
            long end = writer.BaseStream.Position;
            writer.BaseStream.Position = at;
            writer.Write(count);
            writer.BaseStream.Position = end;
        }

        // The native side writes only dictionaries at the top.
        internal static Hashtable Decode(byte[] encoded)
        {
            BinaryReader reader = new BinaryReader(new MemoryStream(encoded));
            return Read(reader, 1) as Hashtable ?? new Hashtable();
        }

        private static object Read(BinaryReader reader, int depth)
        {
            byte tag = reader.ReadByte();
            if ((tag == 'D' || tag == 'A') && depth > MaxDepth)
                throw TooDeep();
            switch ((char)tag)
            {
                case 'D':
                {
                    int count = reader.ReadInt32();
                    Hashtable table = new Hashtable();
                    for (int i = 0; i < count; i++)
                    {
                        string key = ReadText(reader);
                        table[key] = Read(reader, depth + 1);
                    }
                    return table;
                }
                case 'A':
                {
                    int count = reader.ReadInt32();
                    ArrayList elements = new ArrayList();
                    for (int i = 0; i < count; i++)
                        elements.Add(Read(reader, depth + 1));
                    return elements;
                }
                case 'B':
                {
                    byte[] bytes = reader.ReadBytes(reader.ReadInt32());
                    ArrayList boxed = new ArrayList(bytes.Length);
                    foreach (byte b in bytes)
                        boxed.Add(b);
                    return boxed;
                }
                case 'S': return ReadText(reader);
                case 'T': return new DateTime(ReferenceTicks + (long)(reader.ReadDouble() * 10000000.0), DateTimeKind.Utc);
                case 'c': return reader.ReadByte() != 0;
                case 'i': return reader.ReadInt32();
                case 'q': return reader.ReadInt64();
                case 'f': return reader.ReadSingle();
                case 'd': return reader.ReadDouble();
            }
            throw InvalidType();
        }

        private static string ReadText(BinaryReader reader)
        {
            return Encoding.UTF8.GetString(reader.ReadBytes(reader.ReadInt32()));
        }
    }
}
