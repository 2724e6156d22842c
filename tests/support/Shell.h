#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

namespace korvel {

/// What a command prints when given this input. It must succeed.
inline std::string Shell(const std::string& command, const std::string& input = "") {
    const TemporaryFolder folder;
    const std::string in = folder.Path() + "/in";
    const std::string out = folder.Path() + "/out";
    std::ofstream(in, std::ios::binary) << input;
    EXPECT_EQ(std::system(("(" + command + ") <'" + in + "' >'" + out + "'").c_str()), 0)
        << command;
    return ReadFile(out).value_or("");
}

}  // namespace korvel
