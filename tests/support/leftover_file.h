#pragma once

#include <fstream>
#include <string>

#include "common/recovery/store.h"
#include "tests/support/scripted_desktop.h"

// Lays a record in the program's recovery folder as a program of that process id, started in
// the working directory, leaves it when it is killed: the file and its lock naming the folder.
// Returns the file's path.
inline std::string leaveRecord(const std::string& program, const std::string& kind, long pid,
                               const std::string& bytes) {
    ScriptedDesktop desktop;
    const recovery::Store store(desktop, program);
    store.makeFolder();
    const std::string path =
        store.folder() + "/" + store.namePrefix() + kind + "-" + std::to_string(pid) + ".txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(path + recovery::kLockSuffix, std::ios::binary | std::ios::trunc)
        << store.workingDirectory() << "\n";
    return path;
}
