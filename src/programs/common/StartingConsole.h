// The console that started a program, for its text output on Windows.
#pragma once

// The statement programs are GUI executables on Windows, so that a clerk
// who starts one from the menu gets no console window beside it; started
// from a console (--format, --help, an error line), they write to that
// console instead of nowhere. Output that the caller redirected to a file
// or a pipe is left where it goes. Standard output and error are UTF-8, as
// on Linux, and the console is told so (all that acctdb, a console
// program, needs). Does nothing elsewhere.
void useStartingConsole();
