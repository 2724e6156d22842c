#include <fmt/format.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "game/core/texts/CSVReader.h"

namespace korvel {

/// Lists the columns of a comma-separated file of the data folder in the log, once, at its start.
class ReadText : public Component {
public:
    void Fields(FieldVisitor& field) override { field("file", file); }

private:
    void Start() override {
        const std::optional<std::string> text = ReadFile(DataFolder::PathOf(file));
        if (!text) return Log::Warning("Cannot read {}", DataFolder::PathOf(file));
        for (const auto& [name, values] : CSVReader::ReadPro(*text))
            Log::Info("{}: {}", name, fmt::join(values, ", "));
    }

    std::string file;
};

REGISTER_COMPONENT(ReadText);

}  // namespace korvel
