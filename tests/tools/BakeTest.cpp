/*
 * Builds a throwaway project on disk and runs the command-line tools inside it through the shell.
 * Write() lays down sources, Bake() turns the assets into resources, and Check() reads those
 * resources, so they have to be there before it runs.
 */
#include "tools/BakeTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace korvel {

namespace fs = std::filesystem;

BakeTest::BakeTest() {
    fs::create_directory(PathOf("assets"));
    fs::create_directory(PathOf("src"));
}

fs::path BakeTest::PathOf(const std::string& file) const {
    return fs::path(project.Path()) / file;
}

void BakeTest::Write(const std::string& file, const std::string& text) const {
    // An output stream does not create missing folders.
    fs::create_directories(PathOf(file).parent_path());
    std::ofstream(PathOf(file)) << text;
}

std::string BakeTest::Bake() const {
    return RunTool("korvel-bake assets resources");
}

std::string BakeTest::Check() const {
    return RunTool("korvel-check resources src");
}

std::string BakeTest::Svg(const std::string& content, const std::string& attributes) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" {}>{}</svg>)", attributes,
        content);
}

std::string BakeTest::RunTool(const std::string& command) const {
    const fs::path tools = fs::path(Resources::DefaultFolder()).parent_path();
    const std::string line =
        fmt::format("cd '{0}' && XDG_CACHE_HOME='{0}/cache' '{1}'/{2} 2>faults", project.Path(),
                    tools.native(), command);
    const bool succeeded = std::system(line.c_str()) == 0;
    const std::string faults = ReadFile(PathOf("faults")).value();
    // Success must go with an empty report and failure with a written one, so a silent failure or
    // a complaint with status 0 fails the test.
    EXPECT_EQ(succeeded, faults.empty()) << faults;
    return faults;
}

}  // namespace korvel
