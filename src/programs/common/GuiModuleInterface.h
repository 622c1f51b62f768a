// What a program's executable and the module of the window, the printed
// report and the workbook agree on: one C function found by name, which
// returns the module's entries. The descriptor, the parsed command line and
// the writers' registry cross between them as they are laid out in memory,
// so the executable refuses a module whose magic number or interface
// version is not its own before it calls anything else.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <memory>

class SheetWriters;
struct ProgramOptions;
struct StatementDescriptor;

namespace GuiModuleInterface {
// "JMGU": the first four bytes of the entries of every module of ours.
inline constexpr std::uint32_t magic = 0x4a4d4755;
// Raised whenever a field below, or a type that crosses in one
// (StatementDescriptor, ProgramOptions, SheetWriter), changes.
inline constexpr std::uint32_t version = 3;

inline constexpr char entrySymbol[] = "jaemu_gui_module";
} // namespace GuiModuleInterface

// The first three fields keep their place in every version, so that a
// module of another one can be named and refused.
struct GuiModuleEntries {
    std::uint32_t magic;
    std::uint32_t version;
    const char* build; // JAEMU_VERSION of the module's build

    // Adds xlsx and pdf to `writers`.
    void (*addWriters)(SheetWriters& writers);
    // The application object that drawing a report needs (fonts come with
    // a GUI application); it shows nothing, so no display is needed.
    std::unique_ptr<QCoreApplication> (*makeDrawingApplication)(
        const StatementDescriptor& statement);
    // --reconcile: the three statements of the request, which only the
    // module links, written through `writers`; the exit status.
    int (*reconcile)(const ProgramOptions& options, const StatementDescriptor& statement,
                     const SheetWriters& writers);
    // Opens the statement window and runs it until it is closed; the exit
    // status.
    int (*runWindow)(const ProgramOptions& options, const StatementDescriptor& statement);
};

using GuiModuleEntryFunction = const GuiModuleEntries* (*)();
