// The main program. Its window is not built yet: it says so and ends with an error
// status instead of pretending to run.
#include <cstdio>

int main()
{
    std::fprintf(stderr,
                 "Kairoscope40: Das Programm hat noch kein Hauptfenster; es gibt noch nichts "
                 "anzuzeigen.\n(The program has no main window yet.)\n");
    return 1;
}
