// A class of the low row, and a recording of a high row's class, which runs
// up at the symbol level though no include does.
NUVRA_IMPLEMENT_OBJECT_CLASS(LowThing)

void RecordLowClasses()
{
    RecordClassCallbacks_HighThing();
}
