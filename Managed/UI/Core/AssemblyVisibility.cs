using System.Runtime.CompilerServices;

// The package's plain tests build rebuild queues of their own, without the
// engine's will-render event.
[assembly: InternalsVisibleTo("UIPackageTests")]
