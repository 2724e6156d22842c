/*
 * Declares a video network that has one sheet for every placement.
 */
#pragma once

#include "platform/VideoNetwork.h"
#include "platform/local/LocalService.h"

namespace korvel {

/// Test videos, with the same outcomes as `LocalAdNetwork`.
class LocalVideoNetwork : public LocalService, public VideoNetwork {
public:
    void Fields(FieldVisitor& field) override;

    std::string_view Name() const override { return "video"; }
    // Takes effect at once, unlike the delayed answers of the other services; until then `IsReady`
    // is false.
    void Initialize(const std::string& /*gameId*/) override { initialized = true; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, Callback<VideoResult> onResult) override;

private:
    Ref<SystemSheet> video;
    bool initialized = false;
};

}  // namespace korvel
