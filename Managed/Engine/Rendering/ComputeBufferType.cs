// What kind of buffer a compute buffer is; Append and Counter keep an
// element count that CopyCount can copy.
namespace NuvraEngine
{
    public enum ComputeBufferType
    {
        Default = 0,
        Raw = 1,
        Append = 2,
        Counter = 4,
        DrawIndirect = 256,
    }
}
