// Qt's regular expressions without PCRE2's just-in-time compiler on Windows.
#pragma once

// Under Wine the JIT's code crashed most runs of the window (a page fault
// inside PCRE2's compiled code); the interpreter gives the same matches.
// Called first thing in main(), before any expression is compiled: Qt reads
// QT_ENABLE_REGEXP_JIT once. A value the user set is kept, so that the JIT
// can be tried on a Windows desk. Does nothing elsewhere.
void avoidRegexpJitOnWindows();
