#pragma once
// Where the programs find the data files they bring along (symbol font, initial
// databases, tutorial pages), wherever the build or the installation was put.
#include <filesystem>
#include <string>

// KAIROSCOPE_DATA_DIR when set; else the data folder found from the running program
// (see BundledDataFolderOf).
std::string BundledDataFolder();

// The data folder for a program file: "share/kairoscope" of an installation
// (<prefix>/bin/program) or "data-files" of a build tree (build/app/program,
// build/tests/<area>/program), looked for in the program's folder and up to two
// folders above it. When there is none, the installed place beside the program's folder,
// so that a message names where the data were looked for.
std::string BundledDataFolderOf(const std::filesystem::path& program);
