// Windows that function jumps open: what each was set up with.
using NuvraEngine;

public class HonorWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}
