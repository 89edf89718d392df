// A type the test scripts reference but the test bundle does not ship, so
// signatures naming it cannot be read.
namespace NuvraTestsMissing
{
    public class MissingType
    {
    }
}
