#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/TemporaryFolder.h"

namespace korvel {

/// Runs the real tools on a small project of the test's own, with a cache of its own.
class BakeTest : public testing::Test {
protected:
    BakeTest();

    /// Paths begin with "assets/", "src/", "resources/" or "cache/".
    std::filesystem::path PathOf(const std::string& file) const;
    void Write(const std::string& file, const std::string& text) const;

    /// These return the faults, a line each, and expect the exit status to agree.
    std::string Bake() const;
    std::string Check() const;

    /// A drawing of 100 by 100 units.
    static std::string Svg(const std::string& content, const std::string& attributes = "");

private:
    std::string RunTool(const std::string& command) const;

    TemporaryFolder project;
};

}  // namespace korvel
