// A class of the high row, whose callbacks the high row records too.
NUVRA_IMPLEMENT_OBJECT_CLASS(HighThing)

void RecordHighClasses()
{
    RecordClassCallbacks_HighThing();
    RecordClassCallbacks_LowThing();
}
